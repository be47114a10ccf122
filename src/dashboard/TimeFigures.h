#pragma once
#include "activity/DayPoint.h"
#include "games/HideAndSeek.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Fmt;
class Phrase;

// The figures of the "Time & trends" tab, from the day points it shows: the daily totals' four
// cells, the heatmap's row height and how the tab follows the hide-and-seek game.
namespace TimeFigures {

using Say = std::function<QString(const Phrase&)>;

inline constexpr int initialRange = 1, initialDays = 30;
inline constexpr int gapMinutes = 2;  // gaps shorter than this still count as time at the computer

struct Totals {
    qint64 total = 0;
    double average = 0;              // over the days with presses only
    std::optional<DayPoint> best;    // the oldest of the largest, from one press on
    int typedDays = 0;
};
// Today counts in full, partial as it is.
Totals totals(const QList<DayPoint>& points);

struct Cell {
    QString label;
    QString value;
    std::optional<QString> detail;
    bool accent = false;
};
// "Total", "Average", "Best day" and "Days typed", for `days` days.
QList<Cell> cells(const Totals& totals, int days, int thisYear, const Fmt& fmt, const Say& say);

// The heatmap's rows share the room under its 70 px of labels, never under 18 px each.
double heatmapRowHeight(double readerHeight);
inline constexpr double heatmapMinimumHeight = 196;

// What a reveal in a nook switches: the range to 7 for the week's nook, the days to 90 for the
// quarter's; nothing for any other nook.
struct Switch {
    std::optional<int> range;
    std::optional<int> days;
};
Switch forReveal(std::optional<HideAndSeek::Nook> nook);
// The nooks present in a state of the tab.
std::optional<HideAndSeek::Nook> tilesNook(int range);
std::optional<HideAndSeek::Nook> totalsNook(int days);

} // namespace TimeFigures
