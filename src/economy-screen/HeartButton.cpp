#include "economy-screen/HeartButton.h"

#include "ui/Icons.h"
#include "ui/KitButton.h"
#include "ui/MotionViews.h"
#include "ui/Palette.h"

#include <QPainter>
#include <QPainterPath>

HeartButton::HeartButton(const Theme& theme, QWidget* parent)
    : QAbstractButton(parent), m_theme(theme), m_press(new PressMotion(this))
{
    setFixedSize(26, 22);
    setCursor(Qt::PointingHandCursor);
    kitButton(this, m_silent);
}

void HeartButton::setFavorite(bool favorite)
{
    m_favorite = favorite;
    update();
}

bool HeartButton::hitButton(const QPoint& pos) const { return QRectF(0, 0, 22, 22).contains(pos); }

void HeartButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_press->apply(painter, rect());
    const QColor colour = m_favorite ? m_theme.color(FixedColors::red) : m_theme.color(m_theme.palette().tertiary);
    const QImage icon = Icons::render(m_favorite ? QStringLiteral("heart.fill") : QStringLiteral("heart"),
                                      QSizeF(12, 12), colour, devicePixelRatioF());
    if (m_favorite) {
        // The filled heart: the outline's shape filled in.
        QPainterPath heart;
        const QRectF b(5, 5, 12, 12);
        heart.moveTo(b.center().x(), b.bottom() - 1);
        heart.cubicTo(b.left() - 2, b.top() + 6, b.left() + 2, b.top() - 1, b.center().x(), b.top() + 3);
        heart.cubicTo(b.right() - 2, b.top() - 1, b.right() + 2, b.top() + 6, b.center().x(), b.bottom() - 1);
        painter.fillPath(heart, colour);
    }
    painter.drawImage(QRectF(5, 5, 12, 12), icon);
}
