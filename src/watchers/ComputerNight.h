#pragma once
#include "platform/PowerLogReading.h"

#include <QJsonObject>
#include <QStringList>

#include <utility>

// One long stretch during which the computer was away from the user: asleep, or at least with its
// displays off, with what the power log says about it.
struct ComputerNight {
    QDateTime left;
    QDateTime back;
    std::optional<QDateTime> slept;
    std::optional<PowerLog::Event::Why> why;
    qint64 asleep = 0;
    qint64 longest = 0;
    std::optional<int> darkWakes;  // absent when no log could see them
    int lidSleeps = 0;
    std::optional<PowerLog::Event::Waker> wokenBy;
    QStringList keptUp;
    bool isNight = false;
    bool restarted = false;

    bool operator==(const ComputerNight&) const = default;

    // Minutes after local midnight: (bedtime, wake); bedtime at or past wake runs over midnight.
    using Window = std::pair<int, int>;
    using Stretch = std::pair<QDateTime, QDateTime>;

    bool neverSlept() const { return !slept && !restarted; }

    static QList<Stretch> stretches(const QList<PowerLog::Event>& events, const QDateTime& until);
    static ComputerNight make(const QDateTime& left, const QDateTime& back, const QList<PowerLog::Event>& events,
                         const QList<PowerLog::Holder>& holders, const QDateTime& readAt, Window window,
                         const QTimeZone& zone = QTimeZone::systemTimeZone());
    static bool overlaps(const QDateTime& left, const QDateTime& back, Window window,
                         const QTimeZone& zone = QTimeZone::systemTimeZone());

    QJsonObject toJson() const;
    static std::optional<ComputerNight> fromJson(const QJsonValue& value);
};
