#pragma once
#include "platform/Clock.h"

namespace motion {

// The time every animation runs on: seconds on a monotonic clock. The engine never reads the
// system's time itself, so tests drive it with a fake clock.
class MediaClock {
public:
    explicit MediaClock(const platform::Clock& clock) : m_clock(clock) {}
    double now() const { return double(m_clock.monotonicMs()) / 1000.0; }

private:
    const platform::Clock& m_clock;
};

} // namespace motion
