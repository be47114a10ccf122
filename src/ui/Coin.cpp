#include "ui/Coin.h"

#include "ui/ContinuousCorners.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

Coin::Tones Coin::tones(Metal metal)
{
    const auto rgb = [](double r, double g, double b) { return QColor::fromRgbF(float(r), float(g), float(b)); };
    if (metal == Metal::silver)
        return {rgb(0.98, 0.99, 1.0), rgb(0.8, 0.83, 0.87), rgb(0.62, 0.66, 0.71), rgb(0.44, 0.48, 0.54),
                rgb(0.3, 0.34, 0.4)};
    return {rgb(1.0, 0.9, 0.5), rgb(0.98, 0.73, 0.18), rgb(0.86, 0.56, 0.08), rgb(0.62, 0.37, 0.03),
            rgb(0.47, 0.27, 0.02)};
}

void Coin::draw(QPainter& painter, const QRectF& rect, Metal metal)
{
    const Tones tone = tones(metal);
    const qreal d = std::min(rect.width(), rect.height());
    if (d <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF C(rect.center().x() - 0.47 * d, rect.top() + 0.01 * d, 0.94 * d, 0.94 * d);
    const qreal s = C.width();
    const auto at = [&](qreal fx, qreal fy) { return QPointF(C.left() + fx * s, C.top() + fy * s); };

    painter.setBrush(tone.edge);
    painter.drawEllipse(C.translated(0, 0.05 * d));
    painter.setBrush(tone.rim);
    painter.drawEllipse(C);

    const QRectF face = C.adjusted(0.085 * d, 0.085 * d, -0.085 * d, -0.085 * d);
    QLinearGradient gradient(QPointF(face.center().x(), face.top()), QPointF(face.center().x(), face.bottom()));
    gradient.setColorAt(0, tone.light);
    gradient.setColorAt(1, tone.face);
    painter.setBrush(gradient);
    painter.drawEllipse(face);

    QColor ring = tone.rim;
    ring.setAlphaF(0.75f);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ring, std::max(0.7, 0.035 * d)));
    painter.drawEllipse(C.adjusted(0.15 * d, 0.15 * d, -0.15 * d, -0.15 * d));
    painter.setPen(Qt::NoPen);

    if (d >= 20) {
        QColor mark = tone.struck;
        mark.setAlphaF(0.35f);
        const QPointF corner = at(0.4, 0.25);
        painter.fillPath(ContinuousCorners::rect(QRectF(corner, QSizeF(0.2 * s, 0.1 * s)), 0.05 * s), mark);
    }

    painter.setBrush(tone.struck);
    painter.drawEllipse(QRectF(at(0.35, 0.39), QSizeF(0.1 * s, 0.14 * s)));
    painter.drawEllipse(QRectF(at(0.55, 0.39), QSizeF(0.1 * s, 0.14 * s)));

    QPainterPath smile(at(0.37, 0.61));
    smile.quadTo(at(0.5, 0.74), at(0.63, 0.61));
    QPen smilePen(tone.struck, std::max(0.9, 0.065 * s), Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    smilePen.setMiterLimit(10);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(smilePen);
    painter.drawPath(smile);

    // The shine: 198° to 248° measured clockwise from 3 o'clock, the upper left of the face.
    QColor white(Qt::white);
    white.setAlphaF(0.75f);
    painter.setPen(QPen(white, std::max(0.8, 0.055 * d), Qt::SolidLine, Qt::RoundCap));
    const qreal r = 0.335 * d;
    const QRectF shine(C.center() - QPointF(r, r), QSizeF(2 * r, 2 * r));
    painter.drawArc(shine, -198 * 16, -50 * 16);
    painter.restore();
}

Coin::Coin(qreal size, Metal metal, QWidget* parent) : QWidget(parent), m_size(size), m_metal(metal)
{
    setFixedSize(sizeHint());
}

QSize Coin::sizeHint() const
{
    const int side = int(std::ceil(m_size));
    return {side, side};
}

void Coin::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF frame((width() - m_size) / 2, (height() - m_size) / 2, m_size, m_size);
    draw(painter, frame, m_metal);
}
