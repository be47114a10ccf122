#pragma once
#include "activity/DayPoint.h"
#include "platform/AppAliases.h"
#include "text/Phrase.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Fmt;

// One bar of the activity chart: the counts of an hour, a day or a calendar month, with the apps
// that were in front during it.
struct ActivityBucket {
    // One app's share of a bucket, by desktop-file id.
    struct AppSlice {
        QString id;
        qint64 presses = 0;
        qint64 clicks = 0;
        qint64 seconds = 0;
        bool operator==(const AppSlice&) const = default;
    };

    int id = 0;              // the hour for hour bars, else the position from 0
    QString label;           // under the bar
    bool showsLabel = false;
    QString title;           // the tooltip's heading
    qint64 presses = 0;
    qint64 leftClicks = 0;
    qint64 rightClicks = 0;
    qint64 active = 0;       // seconds at the computer
    qint64 pointer = 0;      // seconds the pointer moved
    std::optional<double> brightness;  // 0...1, none when nothing was sampled
    QList<AppSlice> apps;

    bool operator==(const ActivityBucket&) const = default;
};

// Turns day records into the activity chart's bars. Pure: they read only what they are given and
// the calendar of the dates.
namespace ActivityBuckets {

using Say = std::function<QString(const Phrase&)>;

// A bucket's apps for its tooltip: those with any presses, clicks or seconds, never our own,
// the most presses first, then the most seconds, then by id (capitals before small letters).
// An empty `ownAppId` drops nothing.
QList<ActivityBucket::AppSlice> apps(QList<ActivityBucket::AppSlice> entries,
                                     const QString& ownAppId = platform::ownAppId());

// The 24 hours of one day; the current hour's title ends in "now".
QList<ActivityBucket> hourBuckets(const DayRecord& record, std::optional<int> currentHour, const Say& say);
// One bar per day, oldest first; the last is "Today".
QList<ActivityBucket> dayBuckets(const QList<DayPoint>& days, const Fmt& fmt, const Say& say);
// One bar per run of days of one calendar month, in the order given.
QList<ActivityBucket> monthBuckets(const QList<DayPoint>& days, const Fmt& fmt);

} // namespace ActivityBuckets
