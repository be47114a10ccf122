#pragma once
#include <QColor>
#include <QObject>
#include <QVariantAnimation>

#include <functional>

// How a change of look moves: at once, with a spring (`response` the period of the undamped
// spring in seconds, `damping` the fraction of critical damping), or eased over `seconds`.
struct Motion {
    enum class Curve { instant, spring, easeOut, easeInOut };
    Curve curve = Curve::instant;
    qreal response = 0;
    qreal damping = 1;
    qreal seconds = 0;

    static Motion instant() { return {}; }
    static Motion spring(qreal response, qreal damping) { return {Curve::spring, response, damping, 0}; }
    static Motion easeOut(qreal seconds) { return {Curve::easeOut, 0, 1, seconds}; }
    static Motion easeInOut(qreal seconds) { return {Curve::easeInOut, 0, 1, seconds}; }

    // How long the move lasts, in milliseconds (a spring: until it has settled).
    int durationMs() const;
    // How far the move is `seconds` after it began, from 0 to 1 (a lively spring passes 1 on the way).
    qreal progress(qreal seconds) const;
    bool operator==(const Motion&) const = default;
};

// The colour `t` of the way from `from` to `to` (t clamped to 0 ... 1), alpha included.
QColor blended(const QColor& from, const QColor& to, qreal t);

// A number that moves to each new target the way it is told, calling `changed` at every step; it
// ends exactly on its target. Tests drive it with setCurrentTime.
class MovingValue final : public QVariantAnimation {
public:
    MovingValue(qreal value, std::function<void()> changed, QObject* parent);

    // Moves from where the value stands now; an instant motion jumps.
    void moveTo(qreal target, const Motion& motion);
    qreal value() const { return currentValue().toReal(); }
    qreal target() const { return m_target; }
    // The motion of the latest move.
    const Motion& motion() const { return m_motion; }

protected:
    QVariant interpolated(const QVariant& from, const QVariant& to, qreal progress) const override;

private:
    Motion m_motion;
    qreal m_target;
};
