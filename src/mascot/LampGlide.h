#pragma once
#include <optional>

// The level a lamp's light shows while it glides to a new one: 0.35 s, easing in and out, from
// whatever level shows at the moment of the change, so a change in mid-glide carries on smoothly.
// Going dark (no level) shows at once; coming back from dark grows from level 0, whose light is the
// same faintest one. Times are seconds on a monotonic clock.
class LampGlide {
public:
    static constexpr double duration = 0.35;

    void set(std::optional<double> level, double now);
    // The level to draw at `now`: none while dark and not gliding.
    std::optional<double> level(double now) const;
    bool gliding(double now) const { return m_from && now < m_start + duration; }
    std::optional<double> target() const { return m_to; }

private:
    std::optional<double> m_from;  // where the running glide began; none when none runs
    std::optional<double> m_to;
    double m_start = 0;
};
