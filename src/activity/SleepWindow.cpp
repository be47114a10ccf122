#include "activity/SleepWindow.h"

#include "activity/DayPoint.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr qint64 gapForStretch = 1200;   // s of no activity that make a stretch
constexpr qint64 joinWithin = 600;       // s of activity between two gaps that still join them
constexpr qint64 shortestNight = 10800;
constexpr qint64 longestNight = 64800;
constexpr qint64 settledNight = 12600;
constexpr int keepWithin = 150;          // minutes from the rough bedtime
constexpr double leastAgreement = 0.85;

qint64 seconds(const SleepWindow::Span& s) { return s.start.secsTo(s.end); }

QDateTime middle(const SleepWindow::Span& s)
{
    return s.start.addMSecs(s.start.msecsTo(s.end) / 2);
}

} // namespace

int SleepWindow::minuteOfDay(const QDateTime& date, const QTimeZone& zone)
{
    const QTime t = date.toTimeZone(zone).time();
    return t.isValid() ? t.hour() * 60 + t.minute() : 0;
}

int SleepWindow::circularDistance(int a, int b)
{
    const int d = std::abs(a - b) % 1440;
    return std::min(d, 1440 - d);
}

QDate SleepWindow::wakeDay(const Span& span, const QTimeZone& zone)
{
    return span.end.toTimeZone(zone).date();
}

SleepWindow::Mean SleepWindow::circularMean(const QList<double>& minutes)
{
    if (minutes.isEmpty())
        return {};
    double s = 0, c = 0;
    for (double v : minutes) {
        const double angle = (v / 1440 + v / 1440) * std::numbers::pi;
        s += std::sin(angle);
        c += std::cos(angle);
    }
    int mean = int(std::round(std::atan2(s, c) / (2 * std::numbers::pi) * 1440));
    mean = ((mean + 1440) % 1440 + 1440) % 1440;
    return {mean, std::hypot(s, c) / double(minutes.size())};
}

std::optional<int> SleepWindow::minutesPastBedtime(const QDateTime& date, const QTimeZone& zone) const
{
    const int x = minuteOfDay(date, zone);
    const bool inside = wake < bedtime ? (x >= bedtime || x < wake) : (bedtime <= x && x < wake);
    if (!inside)
        return std::nullopt;
    return (x - bedtime + 1440) % 1440;
}

QString SleepWindow::spoken(int minutes)
{
    const int q = ((minutes + 7) / 15) * 15;
    const int w = ((q % 1440) + 1440) % 1440;
    return QString::asprintf("%02d:%02d", w / 60, w % 60);
}

QList<SleepWindow::Span> SleepWindow::stretchesAway(const QList<Day>& days, const QList<Span>& extra)
{
    struct Ms {
        qint64 start, end;
    };
    std::vector<Ms> spans;
    spans.reserve(size_t(extra.size()) + 64);
    for (const Span& s : extra)
        spans.push_back({s.start.toMSecsSinceEpoch(), s.end.toMSecsSinceEpoch()});
    for (const Day& day : days) {
        const qint64 base = day.date.toMSecsSinceEpoch();
        for (const auto& [start, end] : day.usage)
            spans.push_back({base + qint64(start) * 1000, base + qint64(end) * 1000});
    }
    std::stable_sort(spans.begin(), spans.end(), [](const Ms& a, const Ms& b) { return a.start < b.start; });

    std::vector<Ms> result;
    std::optional<qint64> last;
    for (const Ms& s : spans) {
        if (last && s.start - *last >= gapForStretch * 1000) {
            if (!result.empty() && result.back().end <= *last && *last - result.back().end <= joinWithin * 1000)
                result.back().end = s.start;
            else
                result.push_back({*last, s.start});
        }
        last = last ? std::max(*last, s.end) : s.end;
    }
    QList<Span> out;
    out.reserve(qsizetype(result.size()));
    for (const Ms& s : result)
        out.append({QDateTime::fromMSecsSinceEpoch(s.start, QTimeZone::utc()),
                    QDateTime::fromMSecsSinceEpoch(s.end, QTimeZone::utc())});
    return out;
}

std::optional<SleepWindow> SleepWindow::learn(const QList<Day>& days, const QTimeZone& zone)
{
    const QList<Span> stretches = stretchesAway(days, {});
    QList<Span> candidates;
    for (const Span& s : stretches)
        if (seconds(s) >= shortestNight && seconds(s) <= longestNight)
            candidates.append(s);

    // The longest stretch of each wake day; an equal one later keeps the first.
    QMap<QDate, Span> first;
    for (const Span& s : candidates) {
        const QDate day = wakeDay(s, zone);
        auto it = first.find(day);
        if (it == first.end())
            first.insert(day, s);
        else if (seconds(s) > seconds(*it))
            *it = s;
    }
    if (first.size() < 4)
        return std::nullopt;

    QList<double> middles;
    for (const Span& s : first)
        middles.append(minuteOfDay(middle(s), zone));
    const int reference = circularMean(middles).mean;

    // Per wake day, the settled night whose middle lies closest to the usual middle.
    QMap<QDate, Span> second;
    for (const Span& s : candidates) {
        if (seconds(s) < settledNight)
            continue;
        const QDate day = wakeDay(s, zone);
        const int distance = circularDistance(minuteOfDay(middle(s), zone), reference);
        auto it = second.find(day);
        if (it == second.end())
            second.insert(day, s);
        else if (distance < circularDistance(minuteOfDay(middle(*it), zone), reference))
            *it = s;
    }

    QList<double> starts;
    for (const Span& s : second)
        starts.append(minuteOfDay(s.start, zone));
    const int rough = circularMean(starts).mean;

    QList<Span> kept;
    for (const Span& s : second)
        if (circularDistance(minuteOfDay(s.start, zone), rough) <= keepWithin)
            kept.append(s);
    if (kept.size() < 4)
        return std::nullopt;

    QList<double> keptStarts, keptEnds;
    for (const Span& s : kept) {
        keptStarts.append(minuteOfDay(s.start, zone));
        keptEnds.append(minuteOfDay(s.end, zone));
    }
    const Mean bed = circularMean(keptStarts);
    if (bed.agreement < leastAgreement)
        return std::nullopt;

    // Have the last two nights moved away from the usual bedtime together?
    bool moved = false;
    Span earlier, later;
    if (second.size() >= 2 && !days.isEmpty()) {
        auto last = std::prev(second.end());
        later = *last;
        earlier = *std::prev(last);
        const QDate laterDay = last.key(), earlierDay = std::prev(last).key();
        const QDate today = days.last().date.toTimeZone(zone).date();
        auto offset = [&](const Span& s) {
            int o = ((minuteOfDay(s.start, zone) - bed.mean) % 1440 + 1440) % 1440;
            return o > 720 ? o - 1440 : o;
        };
        const int a = offset(earlier), b = offset(later);
        moved = laterDay.isValid() && today.isValid() && laterDay.daysTo(today) <= 1
                && earlierDay.daysTo(laterDay) == 1 && std::abs(a) >= 90 && std::abs(b) >= 90
                && ((a > 0) == (b > 0))
                && circularDistance(minuteOfDay(earlier.start, zone), minuteOfDay(later.start, zone)) <= 75;
    }

    SleepWindow window;
    window.nights = int(kept.size());
    if (moved) {
        window.bedtime = circularMean({double(minuteOfDay(earlier.start, zone)), double(minuteOfDay(later.start, zone))}).mean;
        window.wake = circularMean({double(minuteOfDay(earlier.end, zone)), double(minuteOfDay(later.end, zone))}).mean;
        window.movedFrom = bed.mean;
    } else {
        window.bedtime = bed.mean;
        window.wake = circularMean(keptEnds).mean;
    }
    return window;
}

QList<SleepWindow::Day> SleepWindow::usageDays(const QList<DayPoint>& points)
{
    QList<Day> days;
    days.reserve(points.size());
    for (const DayPoint& point : points) {
        Day day{point.date, {}};
        for (const UsageSpan& span : point.record().usage)
            day.usage.append({int(span.start), int(span.end)});
        days.append(std::move(day));
    }
    return days;
}
