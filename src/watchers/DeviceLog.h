#pragma once
#include "watchers/CameraUse.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class DayKey;

// The device watcher's log: today and at most 7 earlier days, with the charger stretch and the first
// cycle count read, kept in the user defaults as "deviceDays".
struct DeviceLog {
    // One battery sample: seconds since local midnight, percent, on the charger.
    struct Level {
        int second = 0;
        int percent = 0;
        bool plugged = false;
        bool operator==(const Level&) const = default;
    };
    // One day's device log.
    struct Day {
        QString day;                  // "yyyy-MM-dd"
        QList<CameraUse> cameras;     // uses of at least 10 s, in the order they ended
        int plugIns = 0;
        int unplugs = 0;
        std::optional<int> lowest;    // lowest percent seen on battery
        std::optional<double> hottest;  // hottest battery reading, °C
        QList<Level> levels;          // emptied when the day is archived
        bool operator==(const Day&) const = default;

        int cameraMinutes() const;
        int videoCalls() const;
    };

    static constexpr int keptDays = 7;

    Day today;
    QList<Day> days;  // oldest first
    std::optional<QDateTime> pluggedSince;
    std::optional<QDateTime> unpluggedSince;
    std::optional<int> percentAtSwitch;
    std::optional<int> firstCycles;
    std::optional<QString> firstCyclesDay;
    bool operator==(const DeviceLog&) const = default;

    // A new day log when the local day of `key` differs from today's: an earlier today is archived
    // without its samples, a later one (the clock went back) dropped. True when it rolled.
    bool rollOver(const QString& key);
    // Yesterday's archived log, counted back from today's key (from `now` when that is no date).
    std::optional<Day> yesterday(DayKey& days, const QDateTime& now) const;

    QByteArray encode() const;
    // Nothing, with the reason, when the data is not a whole log.
    static std::optional<DeviceLog> decode(const QByteArray& data, QString* why = nullptr);
};
