#pragma once
#include <QHash>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

// Counts add up without wrapping around: a hand-edited file may hold values near the 64-bit limit,
// and a wrapped sum would turn a busy day negative. Capped at the limit instead.
inline qint64 addCapped(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

// One local day's counts. Every hourly field holds exactly 24 slots (index = local hour); a file
// that says otherwise is padded or cut when it is read, so nothing can index past the end.
using HourSlots = std::array<qint64, 24>;

// Seconds after the local midnight of the record's day.
struct UsageSpan {
    qint64 start = 0;
    qint64 end = 0;
    qint64 length() const
    {
        qint64 n = 0;
        if (__builtin_sub_overflow(end, start, &n))
            return end > start ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
        return n;
    }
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

// Counts per key or shortcut code, or per app, kept sorted. A day holds a few dozen of them, so
// a count is found by a short binary search, and sums over years of days read memory straight
// through instead of walking hash tables.
template <typename Key>
class SortedCounts {
public:
    using Entry = std::pair<Key, qint64>;   // what is counted, count

    SortedCounts() = default;
    SortedCounts(std::initializer_list<Entry> entries)
    {
        for (const Entry& entry : entries)
            insert(entry.first, entry.second);
    }

    qint64& operator[](const Key& key)      // a new key starts at 0
    {
        auto it = find(key);
        if (it == m_entries.end() || it->first != key)
            it = m_entries.insert(it, Entry{key, 0});
        return it->second;
    }
    qint64 value(const Key& key) const      // 0 for a key never counted
    {
        const auto it = const_cast<SortedCounts*>(this)->find(key);
        return it != m_entries.end() && it->first == key ? it->second : 0;
    }
    void insert(const Key& key, qint64 count) { (*this)[key] = count; }
    bool isEmpty() const { return m_entries.empty(); }
    qsizetype size() const { return qsizetype(m_entries.size()); }
    typename std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return m_entries.end(); }
    bool operator==(const SortedCounts&) const = default;

private:
    typename std::vector<Entry>::iterator find(const Key& key)
    {
        return std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                [](const Entry& entry, const Key& k) { return entry.first < k; });
    }
    std::vector<Entry> m_entries;
};

using CodeCounts = SortedCounts<qint64>;
using AppCounts = SortedCounts<QString>;

class JsonReader;

struct DayRecord {
    HourSlots hours{};                    // counted key presses per hour (never made-up ones)
    qint64 activeMinutes = 0;
    qint64 peakKPM = 0;
    CodeCounts keys;                      // key code -> presses
    QList<UsageSpan> usage;               // in the order they began
    HourSlots leftClicks{};
    HourSlots rightClicks{};
    HourSlots pointerSeconds{};
    CodeCounts shortcuts;                 // key code | modifiers << 8 -> presses
    AppCounts appPresses;                 // app id (desktop-file id) -> presses
    AppCounts appSeconds;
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
