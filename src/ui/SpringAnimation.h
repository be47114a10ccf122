#pragma once
#include <QVariantAnimation>

// A value moving to its target like a damped spring: `response` is the period of the undamped
// spring in seconds, `damping` the fraction of critical damping (1 = no overshoot). The animation
// lasts until the motion has settled within a thousandth of the distance, and then sits exactly on
// the target.
class SpringAnimation final : public QVariantAnimation {
public:
    SpringAnimation(qreal response, qreal damping, QObject* parent = nullptr);

    // The spring's position at `seconds` after release, from 0 towards 1.
    static qreal position(qreal seconds, qreal response, qreal damping);
    // How long the spring takes to settle, in milliseconds.
    static int settleMs(qreal response, qreal damping);

    // Moves from where the value is now to `to`, keeping a motion under way.
    void moveTo(qreal to) { run(value(), to); }
    // Moves from `from` to `to`.
    void run(qreal from, qreal to);
    qreal value() const { return currentValue().toReal(); }

protected:
    QVariant interpolated(const QVariant& from, const QVariant& to, qreal progress) const override;

private:
    qreal m_response;
    qreal m_damping;
};
