#include "dashboard/ActivityTabLook.h"

#include "text/Fmt.h"

#include <algorithm>
#include <cmath>

namespace ActivityTabLook {

Phrase title(int range)
{
    switch (range) {
    case 1: return Phrase("Your day");
    case -1: return Phrase("Yesterday");
    case 365: return Phrase("Your year");
    default: return Phrase::of("Last ", qint64(range), " days");
    }
}

Phrase subtitle()
{
    return Phrase::of("Keys, clicks (\u00D7", qint64(3),
                      ") and mouse movement above, time at the computer below \u00B7 hover a bar for its numbers");
}

namespace {

// Whole steps of `step` seconds that hold `largest`, at least one.
qint64 steps(qint64 largest, qint64 step)
{
    if (largest <= 0)
        return step;
    return std::max<qint64>(1, (largest + step - 1) / step) * step;
}

} // namespace

qint64 activeScale(int range, const QList<DayPoint>& days, const QList<ActivityBucket>& buckets)
{
    if (range == 1 || range == -1)
        return 3600;
    if (range == 365) {
        qint64 largest = 0;
        for (const ActivityBucket& bucket : buckets)
            largest = std::max(largest, bucket.active);
        return steps(largest, 36000);
    }
    qint64 largest = 0;
    for (const DayPoint& day : days)
        largest = std::max(largest, day.record().usageSeconds());
    return steps(largest, 7200);
}

Chart chart(int range, const QList<DayPoint>& days, const DayRecord& day, int hour, const Fmt& fmt,
            const ActivityBuckets::Say& say)
{
    Chart chart;
    switch (range) {
    case -1:
        chart.buckets = ActivityBuckets::hourBuckets(day, std::nullopt, say);
        chart.title = days.isEmpty() ? say("Yesterday") : fmt.day(days.first().date);
        break;
    case 1:
        chart.buckets = ActivityBuckets::hourBuckets(day, hour, say);
        chart.title = say("Today so far");
        chart.currentIndex = hour;
        break;
    case 365:
        chart.buckets = ActivityBuckets::monthBuckets(days, fmt);
        chart.title = say("Last 12 months");
        break;
    default:
        chart.buckets = ActivityBuckets::dayBuckets(days, fmt, say);
        chart.title = say(title(range));
        break;
    }
    if (range != 1 && range != -1 && !chart.buckets.isEmpty())
        chart.currentIndex = int(chart.buckets.size() - 1);
    chart.activeScale = activeScale(range, days, chart.buckets);
    return chart;
}

Typing typing(std::optional<int> wpm, qint64 fastest, const QString& wpmUnit, const ActivityBuckets::Say& say)
{
    if (!wpm)
        return {QStringLiteral("\u2014"), std::nullopt};
    return {QString::number(*wpm), fastest < 1 ? wpmUnit : say(Phrase::of("wpm \u00B7 best ", fastest))};
}

QList<Cell> pressStats(const StatsInput& input, const QString& wpmUnit, const Fmt& fmt,
                       const ActivityBuckets::Say& say)
{
    const QString dash = QStringLiteral("\u2014");
    const auto cell = [&say](const char* label, QString value, std::optional<QString> detail,
                             Color Palette::*color = &Palette::text) {
        return Cell{Cell::Kind::plain, say(label), std::move(value), std::move(detail), color};
    };
    const auto typingCell = [&](std::optional<int> wpm, qint64 fastest) {
        const Typing t = typing(wpm, fastest, wpmUnit, say);
        return Cell{Cell::Kind::typing, say("Typing speed"), t.value, t.unit, &Palette::text};
    };
    QList<Cell> cells;

    if (input.range == 1 || input.range == -1) {
        static const DayRecord none;
        const DayRecord& r = input.day ? *input.day : none;
        const qint64 total = r.total();
        cells.append(cell("Presses", fmt.integer(total), std::nullopt, &Palette::accent));
        if (const auto peak = r.peakHour())
            cells.append(cell("Busiest hour", QStringLiteral("%1:00").arg(*peak, 2, 10, QLatin1Char('0')),
                              fmt.integer(r.hours[*peak])));
        else
            cells.append(cell("Busiest hour", dash, std::nullopt));
        cells.append(cell("Peak speed", QString::number(r.peakKPM), say("/min")));
        cells.append(typingCell(r.wpm(), r.fastestWPM));
        if (input.tracksApps)
            cells.append(Cell{Cell::Kind::favouriteApp, {}, {}, std::nullopt, &Palette::text});
        const double average = input.dailyAverage;
        if (!(average > 0)) {
            cells.append(cell("Daily average", dash, std::nullopt));
        } else {
            const QString percent = fmt.percent(qint64(std::trunc(double(total) / average * 100)));
            const Phrase detail = input.range == 1 ? Phrase::of(percent, " so far") : Phrase::of(percent, " of it");
            cells.append(cell("Daily average", fmt.integer(qint64(std::llround(average))), say(detail)));
        }
        return cells;
    }

    static const QList<DayPoint> noDays;
    const QList<DayPoint>& days = input.days ? *input.days : noDays;
    qint64 sum = 0, activeDays = 0, peakKPM = 0, fastest = 0;
    const DayPoint* busiest = nullptr;
    for (const DayPoint& day : days) {
        const qint64 total = day.total();
        peakKPM = std::max(peakKPM, day.record().peakKPM);
        fastest = std::max(fastest, day.record().fastestWPM);
        if (total <= 0)
            continue;
        ++activeDays;
        sum = addCapped(sum, total);
        if (!busiest || total > busiest->total())  // the earlier of equal days
            busiest = &day;
    }
    const bool year = input.range == 365;
    cells.append(cell("Presses", year ? fmt.compact(sum) : fmt.integer(sum), std::nullopt, &Palette::accent));
    if (year) {
        const QList<ActivityBucket> months = ActivityBuckets::monthBuckets(days, fmt);
        const ActivityBucket* top = nullptr;
        for (const ActivityBucket& month : months)
            if (month.presses >= 1 && (!top || month.presses > top->presses))
                top = &month;
        cells.append(top ? cell("Busiest month", fmt.compact(top->presses), top->title)
                         : cell("Busiest month", dash, std::nullopt));
    } else {
        cells.append(busiest ? cell("Busiest day", fmt.integer(busiest->total()), fmt.shortDay(busiest->date, input.thisYear))
                             : cell("Busiest day", dash, std::nullopt));
    }
    cells.append(cell("Peak speed", QString::number(peakKPM), say("/min")));
    cells.append(typingCell(input.rangeWpm, fastest));
    const QString average = activeDays == 0 ? dash : fmt.integer(sum / activeDays);
    const Phrase detail = year ? Phrase::of(activeDays, " days typed")
                               : Phrase::of(activeDays, " of ", qint64(input.range), " days");
    cells.append(cell("Daily average", average, say(detail)));
    return cells;
}

} // namespace ActivityTabLook
