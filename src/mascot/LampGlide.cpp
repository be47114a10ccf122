#include "mascot/LampGlide.h"

#include "motion/Timing.h"

#include <algorithm>

void LampGlide::set(std::optional<double> level, double now)
{
    if (level == m_to)
        return;
    if (!level) {
        m_from.reset();
        m_to.reset();
        return;
    }
    // From the level showing now; the dark light is the light of level 0.
    m_from = this->level(now).value_or(0.0);
    m_to = level;
    m_start = now;
}

std::optional<double> LampGlide::level(double now) const
{
    if (!m_to || !gliding(now))
        return m_to;
    const double f = std::clamp((now - m_start) / duration, 0.0, 1.0);
    const double eased = motion::Timing::easeInOut()(f);
    return *m_from + (*m_to - *m_from) * eased;
}
