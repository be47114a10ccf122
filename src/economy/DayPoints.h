#pragma once
#include "activity/DayFiles.h"
#include "activity/DayRecord.h"

#include <QJsonObject>
#include <QString>

#include <array>

// The points one local day has earned, in six parts, worked out here for display: the server pays
// by its own reckoning from the raw numbers the payouts send.
struct DayPoints {
    qint64 keys = 0;
    qint64 clicks = 0;
    qint64 active = 0;
    qint64 goal = 0;
    qint64 streak = 0;
    qint64 breaks = 0;

    qint64 total() const { return keys + clicks + active + goal + streak + breaks; }
    bool operator==(const DayPoints&) const = default;

    // `goal` in presses, `streak` in days, `breaks` credited that day.
    static DayPoints of(const DayRecord& record, qint64 goal, qint64 streak, qint64 breaks);
};

namespace daypoints {

// The run of stored days with presses that ends on `dayKey` itself; 0 for a key that is no date or
// a day without presses.
int streakEndingOn(const DayMap& days, const QString& dayKey);

// Seconds of use in each local hour, each at most an hour.
std::array<qint64, 24> hourlyUsage(const DayRecord& record);

// The raw numbers of one day as the payouts send them; the hourly lists are cut after `lastHour`
// (today so far), whole when it is 23.
QJsonObject dayEntry(const QString& dayKey, const DayRecord& record, qint64 breaks, int lastHour = 23);

} // namespace daypoints
