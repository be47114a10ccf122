#pragma once
#include "motion/Timing.h"

#include <QtGlobal>

#include <optional>

namespace motion {

// A number eased out towards a target over a time, read at any millisecond of a monotonic clock.
// A new target starts from where the number stands, so a change of mind halfway turns back
// smoothly. Without a run it simply holds its target.
struct Fade {
    double from = 0;
    double to = 0;
    std::optional<qint64> since;
    double ms = 1;

    // Already at `value`, with nothing running.
    static Fade holding(double value) { return {value, value, std::nullopt, 1}; }
    double at(qint64 t) const
    {
        if (!since)
            return to;
        static const Timing curve = Timing::easeOut();
        return from + (to - from) * curve(double(t - *since) / ms);
    }
    bool running(qint64 t) const { return since && double(t - *since) < ms; }
    // Sets off towards `target`; nothing changes when it is already the target.
    void go(double target, qint64 now, double duration)
    {
        if (target == to)
            return;
        from = at(now);
        to = target;
        since = now;
        ms = duration;
    }
};

} // namespace motion
