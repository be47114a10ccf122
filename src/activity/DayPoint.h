#pragma once
#include "activity/DayRecord.h"

#include <QDateTime>
#include <QList>
#include <QString>

// A day as the queries hand it out: its start, its key and its record (empty when not stored).
// The record is shared with the store as it was when the point was made: the store copies a
// record before changing one that a point still holds, so long lists of points cost no copies.
struct DayPoint {
    DayPoint() = default;
    DayPoint(QDateTime date_, QString key_, std::shared_ptr<const DayRecord> record_)
        : date(std::move(date_)), key(std::move(key_)), data(record_ ? std::move(record_) : DayRecord::empty()) {}
    DayPoint(QDateTime date_, QString key_, DayRecord record_)
        : date(std::move(date_)), key(std::move(key_)), data(std::make_shared<const DayRecord>(std::move(record_))) {}

    QDateTime date;
    QString key;
    std::shared_ptr<const DayRecord> data = DayRecord::empty();   // never null

    const DayRecord& record() const { return *data; }
    qint64 total() const { return data->total(); }
};

// Means by weekday (0 Monday ... 6 Sunday) and hour over the counted days of a range.
struct WeeklyRhythm {
    std::array<std::array<double, 24>, 7> presses{};
    std::array<std::array<double, 24>, 7> active{};   // seconds at the computer
    std::array<int, 7> days{};
};

// Per app identifier, the presses and seconds of a list of days.
struct AppTotals {
    QHash<QString, qint64> presses;
    QHash<QString, qint64> seconds;
};

// Time at the computer over a list of days, in the caller's order.
class UsageSummary {
public:
    explicit UsageSummary(QList<DayPoint> days) : m_days(std::move(days)) {}

    struct Longest {
        DayPoint day;
        UsageSpan span;
    };
    struct AverageDay {
        qint64 start = 0;
        qint64 end = 0;
    };

    const QList<DayPoint>& days() const { return m_days; }
    qint64 total() const;
    std::optional<Longest> longest() const;
    QList<DayPoint> activeDays() const;
    qint64 breaks() const;
    qint64 away() const;
    std::optional<AverageDay> averageDay() const;

private:
    QList<DayPoint> m_days;
};
