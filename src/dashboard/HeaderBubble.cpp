#include "dashboard/HeaderBubble.h"

#include "ui/SpringAnimation.h"

#include <QPainter>

#include <algorithm>

void HeaderBubble::setPresence(qreal presence)
{
    if (presence == m_presence)
        return;
    m_presence = presence;
    update();
}

QTransform HeaderBubble::grown(const QRectF& bubble, qreal smallest, qreal presence)
{
    const qreal scale = smallest + (1 - smallest) * presence;
    const QPointF corner = bubble.bottomLeft();
    return QTransform::fromTranslate(corner.x(), corner.y()).scale(scale, scale).translate(-corner.x(), -corner.y());
}

void HeaderBubble::applyPresence(QPainter& painter) const
{
    painter.setOpacity(std::clamp(m_presence, 0.0, 1.0));
    painter.setTransform(grown(bubbleRect(), m_smallest, m_presence), true);
}

QVariantAnimation* HeaderBubble::comeIn(qreal response, qreal damping)
{
    auto* spring = new SpringAnimation(response, damping, this);
    connect(spring, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) { setPresence(value.toReal()); });
    spring->run(0, 1);
    return spring;
}

QVariantAnimation* HeaderBubble::goOut(int ms)
{
    auto* out = new QVariantAnimation(this);
    out->setStartValue(m_presence);
    out->setEndValue(0.0);
    out->setDuration(ms);
    out->setEasingCurve(Eased::out());
    connect(out, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) { setPresence(value.toReal()); });
    out->start(QAbstractAnimation::DeleteWhenStopped);
    return out;
}

namespace {

QEasingCurve bezier(QPointF first, QPointF second)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(first, second, QPointF(1, 1));
    return curve;
}

} // namespace

QEasingCurve Eased::out()
{
    return bezier({0, 0}, {0.58, 1});
}

QEasingCurve Eased::inOut()
{
    return bezier({0.42, 0}, {0.58, 1});
}
