#pragma once
#include "activity/KeyMonitor.h"

#include <optional>

// Turns presses into typing stretches without keeping what was typed: only counts, and the
// running sums of the gaps between presses. A finished stretch is judged typed (human typing,
// it counts towards speed) or robotic (too steady or too fast for hands), or dropped as too short.
class TypingMeter {
public:
    struct Stretch {
        qint64 start = 0;      // ms since 1970 of the first counted press
        qint64 last = 0;       // ms since 1970 of the latest counted press
        qint64 characters = 0;
        qint64 fixes = 0;
        qint64 gaps = 0;       // always characters + fixes - 1
        double sum = 0;        // seconds
        double squares = 0;    // seconds squared
        double wpm() const;
        double spanSeconds() const { return double(last - start) / 1000.0; }
    };
    struct Finished {
        enum class Kind { typed, robotic };
        Kind kind;
        Stretch stretch;
    };

    static constexpr double longestGap = 2.0;

    // One press in capture order; gives the stretch this press ended, once judged.
    std::optional<Finished> add(const KeyMonitor::Press& press);
    static std::optional<Finished> finish(const Stretch& stretch);

    const std::optional<Stretch>& stretch() const { return m_stretch; }
    // Removes the open stretch when its last press lies more than the longest gap before `nowMs`.
    std::optional<Stretch> takeIdle(qint64 nowMs);

    static bool isCharacter(qint64 keyCode);
    static bool isFix(qint64 keyCode) { return keyCode == 51 || keyCode == 117; }

private:
    std::optional<Stretch> m_stretch;
};
