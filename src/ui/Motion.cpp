#include "ui/Motion.h"

#include "ui/SpringAnimation.h"

#include <QEasingCurve>
#include <QPointF>

#include <algorithm>
#include <cmath>

namespace {

QEasingCurve bezier(qreal x1, qreal y1, qreal x2, qreal y2)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return curve;
}

} // namespace

int Motion::durationMs() const
{
    switch (curve) {
    case Curve::instant:
        return 0;
    case Curve::spring:
        return SpringAnimation::settleMs(response, damping);
    case Curve::easeOut:
    case Curve::easeInOut:
        return int(std::lround(seconds * 1000));
    }
    return 0;
}

qreal Motion::progress(qreal at) const
{
    const int ms = durationMs();
    if (ms <= 0 || at * 1000 >= ms)
        return 1;
    if (at <= 0)
        return 0;
    switch (curve) {
    case Curve::instant:
        return 1;
    case Curve::spring:
        return SpringAnimation::position(at, response, damping);
    case Curve::easeOut: {
        static const QEasingCurve out = bezier(0, 0, 0.58, 1);
        return out.valueForProgress(at / seconds);
    }
    case Curve::easeInOut: {
        static const QEasingCurve inOut = bezier(0.42, 0, 0.58, 1);
        return inOut.valueForProgress(at / seconds);
    }
    }
    return 1;
}

QColor blended(const QColor& from, const QColor& to, qreal t)
{
    t = std::clamp<qreal>(t, 0, 1);
    const auto mix = [t](float a, float b) { return float(a + (b - a) * t); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                            mix(from.alphaF(), to.alphaF()));
}

// ---- MovingValue

MovingValue::MovingValue(qreal value, std::function<void()> changed, QObject* parent)
    : QVariantAnimation(parent), m_target(value)
{
    setStartValue(value);
    setEndValue(value);
    setDuration(1);
    setCurrentTime(0);
    connect(this, &QVariantAnimation::valueChanged, this, [step = std::move(changed)] {
        if (step)
            step();
    });
}

void MovingValue::moveTo(qreal target, const Motion& motion)
{
    const qreal from = value();
    m_motion = motion;
    m_target = target;
    stop();
    const bool moves = motion.curve != Motion::Curve::instant && motion.durationMs() > 0 && from != target;
    setDuration(moves ? motion.durationMs() : 1);
    setStartValue(moves ? from : target);
    setEndValue(target);
    setCurrentTime(0);
    if (moves)
        start();
}

QVariant MovingValue::interpolated(const QVariant& from, const QVariant& to, qreal progress) const
{
    const qreal a = from.toReal(), b = to.toReal();
    if (progress >= 1)
        return b;
    return a + (b - a) * m_motion.progress(progress * duration() / 1000.0);
}
