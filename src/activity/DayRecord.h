#pragma once
#include <QHash>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <optional>

// One local day's counts. Every hourly field holds exactly 24 slots (index = local hour); a file
// that says otherwise is padded or cut when it is read, so nothing can index past the end.
using HourSlots = std::array<qint64, 24>;

// Seconds after the local midnight of the record's day.
struct UsageSpan {
    qint64 start = 0;
    qint64 end = 0;
    qint64 length() const { return end - start; }
    bool operator==(const UsageSpan&) const = default;
};

// One app's presses, clicks and seconds in front, per hour.
struct AppHours {
    HourSlots presses{};
    HourSlots clicks{};
    HourSlots seconds{};
    void add(const AppHours& other);
    bool operator==(const AppHours&) const = default;
};

class JsonReader;

struct DayRecord {
    HourSlots hours{};                    // counted key presses per hour (never made-up ones)
    qint64 activeMinutes = 0;
    qint64 peakKPM = 0;
    QHash<qint64, qint64> keys;           // key code -> presses
    QList<UsageSpan> usage;               // in the order they began
    HourSlots leftClicks{};
    HourSlots rightClicks{};
    HourSlots pointerSeconds{};
    QHash<qint64, qint64> shortcuts;      // key code | modifiers << 8 -> presses
    QHash<QString, qint64> appPresses;    // app id (desktop-file id) -> presses
    QHash<QString, qint64> appSeconds;
    QHash<QString, AppHours> appHours;
    HourSlots brightness{};               // per hour, sum of percent x sample seconds
    HourSlots brightnessSeconds{};
    HourSlots brightSeconds{};
    HourSlots typedChars{};
    HourSlots typedMillis{};
    qint64 typedFixes = 0;
    qint64 fastestWPM = 0;
    qint64 madeUp = 0;                    // presses another program posted; counted nowhere else
    qint64 robotic = 0;

    bool operator==(const DayRecord&) const = default;

    // One shared empty record, for days that have none.
    static const std::shared_ptr<const DayRecord>& empty();

    qint64 total() const;                 // the day's counted presses
    qint64 usageSeconds() const;
    HourSlots usageByHour() const;
    std::optional<double> averageBrightness(std::optional<int> hour = std::nullopt) const;
    std::optional<int> peakHour() const;
    std::optional<int> wpm() const;       // the day's typing speed, from at least 150 characters
    std::optional<double> accuracy() const;

    // The day file's JSON, members in their fixed order, compact, appended to `out`.
    void writeJson(QByteArray& out) const;
    QByteArray toJson() const;
    // Nothing when a required member is missing or any member has the wrong type.
    static std::optional<DayRecord> fromJson(QByteArrayView json);
};

// Reads one day record object where the reader stands.
bool readDayRecord(JsonReader& in, DayRecord& record);

// Clicks, pointer seconds and brightness of one day waiting to be folded into its record.
struct PointerTally {
    HourSlots left{};
    HourSlots right{};
    HourSlots seconds{};
    HourSlots brightness{};
    HourSlots brightnessSeconds{};
    HourSlots brightSeconds{};
};

// One day's per-app counts waiting to be folded into its record.
struct AppTally {
    QHash<QString, AppHours> hours;
};

namespace json {
// Helpers shared by the day files: JSON text written by hand so member order stays fixed.
void appendString(QByteArray& out, const QString& text);
void appendInt(QByteArray& out, qint64 value);
}
