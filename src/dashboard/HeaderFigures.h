#pragma once
#include "activity/DayPoint.h"
#include "ui/Color.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Fmt;
class Phrase;

// What the three cards above the dashboard's tabs show, worked out from plain figures so each rule
// can be checked without a window: today against yesterday, the daily goal, the all-time totals,
// and the best-days card under "Today".
namespace HeaderFigures {

using Say = std::function<QString(const Phrase&)>;

inline constexpr qint64 dailyGoal = 10000;

struct Goal {
    double dayProgress = 0;   // today / goal
    double weekProgress = 0;  // week / (7 × goal)
    QString ringLabel;        // the day's whole percent, at most "999%"
    QString todayValue;       // "1 to go", "done ✓"
    QString weekNote;         // the week's presses, compact
    QString weekValue;        // the week's whole percent, unbounded
    QString goalChip;         // "10K"
};
Goal goal(qint64 today, qint64 week, qint64 goal, const Fmt& fmt, const Say& say);

struct AllTime {
    QStringList ringLabels;     // tried in turn until one fits: "12.3K", then "12K"
    std::optional<QString> bestNote;  // the best day's date, when there is one
    QString bestValue;
    QString average;            // "200/day"
    QList<int> bars;            // the last 14 days, oldest first
    std::optional<QString> streakChip;  // "2-day streak", from two days on
};
// `last14` oldest first; the average counts only the days with presses. A best day of another year
// than `thisYear` is dated with its year.
AllTime allTime(const QList<DayPoint>& last14, const std::optional<DayPoint>& best, int streak, qint64 allTime,
                int thisYear, const Fmt& fmt, const Say& say);

struct Summary {
    QString todayValue;
    std::optional<QString> change;   // "+25%" before "vs yesterday" when comparing
    Color changeColor{};             // green for a rise or none, red for a fall
    QString todayDetail;             // "vs yesterday", or "12,345 yesterday"
    bool comparesWithYesterday = false;
    QString rateValue;               // "42"
    QString rateDetail;              // "peak 97/min today"
    QString activeValue;             // "1h 1m"
    QString activeDetail;            // "typing 12m", "no typing yet"
};
// `yesterdaySoFar` is yesterday up to this time of day; `yesterdayTotal` the whole of it.
Summary summary(const DayRecord& today, double yesterdaySoFar, qint64 yesterdayTotal, int keysPerMinute,
                const Fmt& fmt, const Say& say);

struct BestRow {
    QString rank;
    QString date;         // "Today" or the weekday, month and day
    bool isToday = false;
    bool first = false;
    double fraction = 0;  // presses against the best
    QString presses;
};
struct RecordRow {
    QString label, value, date;
};
struct BestDays {
    QList<BestRow> rows;        // at most five
    QList<RecordRow> records;   // peak speed, fastest typing: each only when set
    bool footnote = false;
};
inline constexpr int bestDayCount = 5;
// `history` is every day with presses, in any order; `wpmUnit` the words-a-minute unit ("wpm"). Days
// of another year than `thisYear` are dated with their year.
BestDays bestDays(const QList<DayPoint>& history, const QString& todayKey, int thisYear, bool comparesWithYesterday,
                  const QString& wpmUnit, const Fmt& fmt, const Say& say);
// The shortest bar of the best days, so that a day of a few presses still shows.
inline constexpr double barWidth = 76, barMinimum = 5;
double barLength(double fraction);

} // namespace HeaderFigures
