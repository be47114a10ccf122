#include "ui/SpringAnimation.h"

#include "ui/Spring.h"

SpringAnimation::SpringAnimation(qreal response, qreal damping, QObject* parent)
    : QVariantAnimation(parent), m_response(response), m_damping(damping)
{
    setDuration(settleMs(response, damping));
    setStartValue(0.0);
    setEndValue(0.0);
}

qreal SpringAnimation::position(qreal seconds, qreal response, qreal damping)
{
    return Spring{response, damping}.at(seconds);
}

int SpringAnimation::settleMs(qreal response, qreal damping)
{
    return Spring{response, damping}.settleMs();
}

void SpringAnimation::run(qreal from, qreal to)
{
    stop();
    setStartValue(from);
    setEndValue(to);
    setCurrentTime(0);
    if (from != to)
        start();
}

QVariant SpringAnimation::interpolated(const QVariant& from, const QVariant& to, qreal progress) const
{
    const qreal a = from.toReal(), b = to.toReal();
    if (progress >= 1)
        return b;
    return a + (b - a) * position(progress * duration() / 1000.0, m_response, m_damping);
}
