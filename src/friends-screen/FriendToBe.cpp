#include "friends-screen/FriendToBe.h"

#include "ui/ContinuousCorners.h"
#include "ui/Icons.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

FriendToBe::FriendToBe(const Theme& theme, qreal size, QWidget* parent) : ThemedWidget(theme, parent), m_size(size)
{
    setFixedSize(sizeHint());
}

QSize FriendToBe::sizeHint() const
{
    return {int(std::ceil(m_size)), int(std::ceil(m_size))};
}

QRectF FriendToBe::outline() const
{
    const qreal s = m_size, w = s * 0.62, h = s * 0.66;
    return {(s - w) / 2, s - s * 0.1 - h, w, h};
}

void FriendToBe::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = m_size;
    QColor shadow = role(&Palette::text);
    shadow.setAlphaF(0.07);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(QRectF(s * 0.22, s - s * 0.07 - s * 0.09, s * 0.56, s * 0.09));
    // Somebody, not yet anybody: a dashed outline, drawn inside its frame.
    QColor ink = role(&Palette::secondary);
    ink.setAlphaF(0.45);
    QPen pen(ink, 2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setDashPattern({7.0 / 2, 6.0 / 2});  // in pen widths
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRectF frame = outline();
    painter.drawPath(ContinuousCorners::rect(frame.adjusted(1, 1, -1, -1), cornerRadius() - 1));
    QColor mark = role(&Palette::secondary);
    mark.setAlphaF(0.55);
    const qreal side = markSize();
    painter.drawImage(QRectF(frame.center().x() - side / 2, frame.center().y() - side / 2, side, side),
                      Icons::render(QStringLiteral("questionmark"), QSizeF(side, side), mark, devicePixelRatioF()));
}
