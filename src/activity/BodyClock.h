#pragma once
#include "activity/SleepWindow.h"

#include <QDateTime>
#include <QTimeZone>

#include <optional>

// Last night's sleep and the body phase of a moment, from the sleep window and the away stretches;
// and today's recent typing against the usual, which the key history measures.
namespace BodyClock {

// Today's recent typing against the usual.
struct Fingers {
    int wpm = 0;
    int usual = 0;
    double fixes = 0;
    double usualFixes = 0;
    bool operator==(const Fingers&) const = default;
};

struct Sleep {
    QDateTime start;  // the end of the last activity before it
    QDateTime end;    // the start of the first activity after it
    bool operator==(const Sleep& o) const { return start == o.start && end == o.end; }

    // Whether this away stretch counts as a night's sleep under the window.
    bool isNight(const SleepWindow& window, const QTimeZone& zone) const;
};

struct Phase {
    enum class Kind { justWoke, awake, late };
    Kind kind = Kind::awake;
    int minutes = 0;  // past the usual bedtime, for `late`
    bool operator==(const Phase&) const = default;
    static Phase justWoke() { return {Kind::justWoke, 0}; }
    static Phase awake() { return {Kind::awake, 0}; }
    static Phase late(int minutes) { return {Kind::late, minutes}; }
};

Phase phase(const SleepWindow& window, const std::optional<Sleep>& lastSleep, const QDateTime& now,
            const QTimeZone& zone);

// Whether a late phase is night by the clock as well. The window is learned from the time away
// from the computer: one left at 17:00 and used again at 09:00 gives a window sixteen hours long,
// whose first hours are the evening, not the night. Only the last twelve hours of a window count.
bool isNight(const SleepWindow& window, const Phase& phase);

// The night that the reading at `now` makes the last sleep, given the away stretches (time order)
// and the one published so far; the published one when nothing changes.
std::optional<Sleep> nextLastSleep(const QList<SleepWindow::Span>& stretches, const SleepWindow& window,
                                   const std::optional<Sleep>& lastSleep, const QDateTime& now,
                                   const QTimeZone& zone);

} // namespace BodyClock
