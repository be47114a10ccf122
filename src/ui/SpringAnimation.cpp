#include "ui/SpringAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

SpringAnimation::SpringAnimation(qreal response, qreal damping, QObject* parent)
    : QVariantAnimation(parent), m_response(response), m_damping(damping)
{
    setDuration(settleMs(response, damping));
    setStartValue(0.0);
    setEndValue(0.0);
}

qreal SpringAnimation::position(qreal seconds, qreal response, qreal damping)
{
    const qreal omega = 2 * std::numbers::pi / response;
    const qreal decay = damping * omega;
    if (damping >= 1)
        return 1 - std::exp(-omega * seconds) * (1 + omega * seconds);
    const qreal ringing = omega * std::sqrt(1 - damping * damping);
    return 1 - std::exp(-decay * seconds) * (std::cos(ringing * seconds) + decay / ringing * std::sin(ringing * seconds));
}

int SpringAnimation::settleMs(qreal response, qreal damping)
{
    const qreal decay = std::min<qreal>(damping, 1) * 2 * std::numbers::pi / response;
    return int(std::ceil(std::log(1000.0) / decay * 1000));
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
