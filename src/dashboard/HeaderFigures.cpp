#include "dashboard/HeaderFigures.h"

#include "text/Fmt.h"
#include "text/Phrase.h"
#include "ui/Palette.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace HeaderFigures {

namespace {
// A whole percent with the fraction dropped, kept inside what a whole number holds.
qint64 wholePercent(double progress)
{
    return static_cast<qint64>(std::clamp(std::floor(progress * 100.0), 0.0, 9.2e18));
}

// The later day first among equals.
const DayPoint* latestBest(const QList<DayPoint>& days, qint64 (*value)(const DayRecord&))
{
    const DayPoint* best = nullptr;
    for (const DayPoint& day : days) {
        const qint64 v = value(day.record());
        if (!best || v > value(best->record()) || (v == value(best->record()) && day.key > best->key))
            best = &day;
    }
    return best && value(best->record()) >= 1 ? best : nullptr;
}
} // namespace

Goal goal(qint64 today, qint64 week, qint64 goal, const Fmt& fmt, const Say& say)
{
    goal = std::max<qint64>(goal, 1);
    Goal g;
    g.dayProgress = double(today) / double(goal);
    g.weekProgress = double(week) / double(goal * 7);
    g.ringLabel = fmt.percent(std::min<qint64>(wholePercent(g.dayProgress), 999));
    g.todayValue = today < goal ? say(Phrase::of(fmt.integer(goal - today), " to go"))
                                : say("done \u2713");
    g.weekNote = fmt.compact(week);
    g.weekValue = fmt.percent(wholePercent(g.weekProgress));
    g.goalChip = fmt.compact(goal);
    return g;
}

AllTime allTime(const QList<DayPoint>& last14, const std::optional<DayPoint>& best, int streak, qint64 allTime,
                int thisYear, const Fmt& fmt, const Say& say)
{
    AllTime a;
    a.ringLabels = {fmt.compact(allTime), fmt.whole(allTime)};
    if (best)
        a.bestNote = fmt.shortDay(best->date, thisYear);
    a.bestValue = fmt.integer(best ? best->total() : 0);
    qint64 sum = 0, typed = 0;
    for (const DayPoint& day : last14) {
        const qint64 total = day.total();
        a.bars << int(std::min<qint64>(total, std::numeric_limits<int>::max()));
        if (total > 0) {
            sum += total;
            ++typed;
        }
    }
    a.average = say(Phrase::of(fmt.integer(typed ? sum / typed : 0), "/day"));
    if (streak >= 2)
        a.streakChip = say(Phrase::of(QString::number(streak), "-day streak"));
    return a;
}

Summary summary(const DayRecord& today, double yesterdaySoFar, qint64 yesterdayTotal, int keysPerMinute,
                const Fmt& fmt, const Say& say)
{
    Summary s;
    const qint64 presses = today.total();
    s.todayValue = fmt.integer(presses);
    s.comparesWithYesterday = yesterdaySoFar >= 1;
    if (s.comparesWithYesterday) {
        const double change = double(presses) / yesterdaySoFar - 1.0;
        s.change = fmt.delta(change);
        s.changeColor = change >= 0 ? FixedColors::green : FixedColors::red;
        s.todayDetail = say("vs yesterday");
    } else {
        s.todayDetail = say(Phrase::of(fmt.integer(yesterdayTotal), " yesterday"));
    }
    s.rateValue = QString::number(keysPerMinute);
    s.rateDetail = say(Phrase::of("peak ", QString::number(today.peakKPM), "/min today"));
    s.activeValue = fmt.duration(today.usageSeconds() / 60);
    s.activeDetail = today.activeMinutes < 1 ? say("no typing yet")
                                             : say(Phrase::of("typing ", fmt.duration(today.activeMinutes)));
    return s;
}

double barLength(double fraction)
{
    return std::max(barMinimum, barWidth * std::clamp(fraction, 0.0, 1.0));
}

BestDays bestDays(const QList<DayPoint>& history, const QString& todayKey, int thisYear, bool comparesWithYesterday,
                  const QString& wpmUnit, const Fmt& fmt, const Say& say)
{
    BestDays b;
    QList<DayPoint> top;
    for (const DayPoint& day : history)
        if (day.total() > 0)
            top << day;
    std::sort(top.begin(), top.end(), [](const DayPoint& one, const DayPoint& other) {
        const qint64 ta = one.total(), tb = other.total();
        return ta != tb ? ta > tb : one.key > other.key;
    });
    top = top.mid(0, bestDayCount);
    const double scale = top.isEmpty() ? 1.0 : double(std::max<qint64>(top.first().total(), 1));
    auto dateOf = [&](const DayPoint& day, bool shortDate) {
        if (day.key == todayKey)
            return say("Today");
        return shortDate ? fmt.shortDay(day.date, thisYear) : fmt.day(day.date, thisYear);
    };
    for (qsizetype i = 0; i < top.size(); ++i) {
        const DayPoint& day = top[i];
        b.rows.append({QString::number(i + 1), dateOf(day, false), day.key == todayKey, i == 0,
                       double(day.total()) / scale, fmt.integer(day.total())});
    }
    const DayPoint* peak = latestBest(history, [](const DayRecord& r) { return r.peakKPM; });
    const DayPoint* fastest = latestBest(history, [](const DayRecord& r) { return r.fastestWPM; });
    if (peak)
        b.records.append({say("Peak speed"), QString::number(peak->record().peakKPM) + say("/min"),
                          dateOf(*peak, true)});
    if (fastest)
        b.records.append({say("Fastest typing"), QString::number(fastest->record().fastestWPM) + u' ' + wpmUnit,
                          dateOf(*fastest, true)});
    b.footnote = comparesWithYesterday;
    return b;
}

} // namespace HeaderFigures
