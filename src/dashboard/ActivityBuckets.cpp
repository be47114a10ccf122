#include "dashboard/ActivityBucket.h"

#include "text/Fmt.h"
#include "ui/ChartLooks.h"

#include <QTimeZone>

#include <algorithm>

namespace ActivityBuckets {

QList<ActivityBucket::AppSlice> apps(QList<ActivityBucket::AppSlice> entries, const QString& ownAppId)
{
    const auto dropped = [&ownAppId](const ActivityBucket::AppSlice& entry) {
        const bool active = entry.presses >= 1 || entry.clicks >= 1 || entry.seconds >= 1;
        return !active || (!ownAppId.isEmpty() && entry.id == ownAppId);
    };
    entries.erase(std::remove_if(entries.begin(), entries.end(), dropped), entries.end());
    // Clicks take no part in the order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ActivityBucket::AppSlice& a, const ActivityBucket::AppSlice& b) {
                         if (a.presses != b.presses)
                             return a.presses > b.presses;
                         if (a.seconds != b.seconds)
                             return a.seconds > b.seconds;
                         return a.id < b.id;
                     });
    return entries;
}

namespace {

qint64 sumOf(const HourSlots& values)
{
    qint64 total = 0;
    for (const qint64 v : values)
        total = addCapped(total, v);
    return total;
}

// Running sums of a day or a month.
struct Totals {
    qint64 presses = 0, left = 0, right = 0, active = 0, pointer = 0, brightness = 0, sampled = 0;

    void add(const DayRecord& record)
    {
        presses = addCapped(presses, sumOf(record.hours));
        left = addCapped(left, sumOf(record.leftClicks));
        right = addCapped(right, sumOf(record.rightClicks));
        pointer = addCapped(pointer, sumOf(record.pointerSeconds));
        active = addCapped(active, record.usageSeconds());
        brightness = addCapped(brightness, sumOf(record.brightness));
        sampled = addCapped(sampled, sumOf(record.brightnessSeconds));
    }
    void fill(ActivityBucket& bucket) const
    {
        bucket.presses = presses;
        bucket.leftClicks = left;
        bucket.rightClicks = right;
        bucket.active = active;
        bucket.pointer = pointer;
        if (sampled >= 1)
            bucket.brightness = double(brightness) / double(sampled) / 100.0;
    }
};

// A day's apps, added into `into`: every id of the presses or the seconds (both kept sorted, so
// one merge walk), with the clicks of its hours; an id found only among the hours gets nothing.
void addApps(const DayRecord& record, QHash<QString, ActivityBucket::AppSlice>& into)
{
    auto p = record.appPresses.begin(), pEnd = record.appPresses.end();
    auto s = record.appSeconds.begin(), sEnd = record.appSeconds.end();
    while (p != pEnd || s != sEnd) {
        QString id;
        qint64 presses = 0, seconds = 0;
        if (s == sEnd || (p != pEnd && p->first < s->first)) {
            id = p->first;
            presses = p->second;
            ++p;
        } else if (p == pEnd || s->first < p->first) {
            id = s->first;
            seconds = s->second;
            ++s;
        } else {
            id = p->first;
            presses = p->second;
            seconds = s->second;
            ++p;
            ++s;
        }
        auto& slice = into[id];
        slice.id = id;
        slice.presses = addCapped(slice.presses, presses);
        slice.seconds = addCapped(slice.seconds, seconds);
        if (record.appHours.contains(id))
            slice.clicks = addCapped(slice.clicks, sumOf(record.appHours.value(id).clicks));
    }
}

QList<ActivityBucket::AppSlice> listed(const QHash<QString, ActivityBucket::AppSlice>& slices)
{
    return apps(QList<ActivityBucket::AppSlice>(slices.cbegin(), slices.cend()));
}

} // namespace

QList<ActivityBucket> hourBuckets(const DayRecord& record, std::optional<int> currentHour, const Say& say)
{
    const HourSlots usage = record.usageByHour();
    QList<ActivityBucket> buckets;
    buckets.reserve(24);
    for (int h = 0; h < 24; ++h) {
        ActivityBucket bucket;
        bucket.id = h;
        bucket.label = ChartHours::label(h);
        bucket.showsLabel = h % 3 == 0;
        bucket.title = currentHour == h ? ChartHours::clock(h) + QStringLiteral(" \u2013 ") + say("now")
                                        : ChartHours::span(h);
        bucket.presses = record.hours[h];
        bucket.leftClicks = record.leftClicks[h];
        bucket.rightClicks = record.rightClicks[h];
        bucket.pointer = record.pointerSeconds[h];
        bucket.active = usage[h];
        bucket.brightness = record.averageBrightness(h);
        QList<ActivityBucket::AppSlice> slices;
        slices.reserve(record.appHours.size());
        for (const auto& [id, hours] : record.appHours)
            slices.append({id, hours.presses[h], hours.clicks[h], hours.seconds[h]});
        bucket.apps = apps(std::move(slices));
        buckets.append(std::move(bucket));
    }
    return buckets;
}

QList<ActivityBucket> dayBuckets(const QList<DayPoint>& days, const Fmt& fmt, const Say& say)
{
    QList<ActivityBucket> buckets;
    const qsizetype n = days.size();
    buckets.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const DayPoint& day = days[i];
        ActivityBucket bucket;
        bucket.id = int(i);
        if (n < 8) {
            bucket.label = fmt.weekday(day.date);
            bucket.showsLabel = true;
        } else {
            bucket.label = QString::number(day.date.date().day());
            bucket.showsLabel = (n - 1 - i) % 5 == 0;
        }
        bucket.title = i == n - 1 ? say("Today") : fmt.day(day.date);
        Totals totals;
        totals.add(day.record());
        totals.fill(bucket);
        QHash<QString, ActivityBucket::AppSlice> slices;
        addApps(day.record(), slices);
        bucket.apps = listed(slices);
        buckets.append(std::move(bucket));
    }
    return buckets;
}

QList<ActivityBucket> monthBuckets(const QList<DayPoint>& days, const Fmt& fmt)
{
    // The start of the month a day falls in, or the day's own date when the calendar gives none.
    const auto monthOf = [](const QDateTime& date) {
        const QDate day = date.date();
        return day.isValid() ? QDateTime(QDate(day.year(), day.month(), 1), QTime(0, 0), date.timeZone()) : date;
    };
    QList<ActivityBucket> buckets;
    qsizetype i = 0;
    while (i < days.size()) {
        // A run of days of one month: only the last group is compared, as the store lists in order.
        const QDateTime monthStart = monthOf(days[i].date);
        Totals totals;
        QHash<QString, ActivityBucket::AppSlice> slices;
        do {
            totals.add(days[i].record());
            addApps(days[i].record(), slices);
            ++i;
        } while (i < days.size() && monthOf(days[i].date) == monthStart);
        ActivityBucket bucket;
        bucket.id = int(buckets.size());
        bucket.label = fmt.month(monthStart);
        bucket.showsLabel = true;
        bucket.title = fmt.monthYear(monthStart);
        totals.fill(bucket);
        bucket.apps = listed(slices);
        buckets.append(std::move(bucket));
    }
    return buckets;
}

} // namespace ActivityBuckets
