#pragma once
#include "dashboard/ActivityBucket.h"
#include "ui/Palette.h"

#include <optional>

// What the activity tab shows for a range of days (-1 yesterday, 1 today, 7, 30, 365 the last
// twelve months): its titles, the chart's bars and scale, and the statistic cells under it.
namespace ActivityTabLook {

Phrase title(int range);     // "Your day", "Yesterday", "Last 7 days", "Your year"
Phrase subtitle();

// What the chart gets for a range.
struct Chart {
    QList<ActivityBucket> buckets;
    QString title;
    std::optional<int> currentIndex;
    qint64 activeScale = 3600;
};
// `day` is today's or yesterday's record for the single-day ranges; `hour` the current hour.
Chart chart(int range, const QList<DayPoint>& days, const DayRecord& day, int hour, const Fmt& fmt,
            const ActivityBuckets::Say& say);
// The seconds that fill the active half: one hour for hours; for days and months the busiest
// one's time rounded up to steps of 2 h (days) or 10 h (months), at least one step.
qint64 activeScale(int range, const QList<DayPoint>& days, const QList<ActivityBucket>& buckets);

// One cell of the statistic row.
struct Cell {
    enum class Kind { plain, typing, favouriteApp };
    Kind kind = Kind::plain;
    QString label;
    QString value;
    std::optional<QString> detail;
    Color Palette::*color = &Palette::text;
};

// The typing-speed cell's figure and unit: "—" without a speed; "wpm", or "wpm · best 87".
struct Typing {
    QString value;
    std::optional<QString> unit;
};
Typing typing(std::optional<int> wpm, qint64 fastest, const QString& wpmUnit, const ActivityBuckets::Say& say);

// What the statistic row reads besides the days.
struct StatsInput {
    int range = 1;
    const QList<DayPoint>* days = nullptr;
    const DayRecord* day = nullptr;  // today or yesterday, for single days
    double dailyAverage = 0;
    std::optional<int> rangeWpm;     // KeyHistory::wpm of the days, for several days
    bool tracksApps = true;
    int thisYear = 0;                // a busiest day of another year is dated with its year
};
// The cells, in order; the typing cell and the favourite-app cell carry only their kind (and
// the typing cell its figures in value and detail).
QList<Cell> pressStats(const StatsInput& input, const QString& wpmUnit, const Fmt& fmt,
                       const ActivityBuckets::Say& say);

} // namespace ActivityTabLook
