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

// One local day's 24 hourly counts (index = local hour); a file that says otherwise is padded or
// cut when it is read, so nothing can index past the end. Real counts fit 32 bits by far (an hour
// has 3.6 million milliseconds), so the slots are kept that narrow and only a hand-edited file
// with larger numbers pays for a second, 64-bit copy: ten years of history stay small.
class HourSlots {
public:
    using value_type = qint64;

    // A writable slot: reads as its count, widens the slots when a value needs it.
    class Ref {
    public:
        Ref(HourSlots& owner, int hour) : m_slots(owner), m_hour(hour) {}
        operator qint64() const { return m_slots.at(m_hour); }
        Ref& operator=(qint64 value)
        {
            m_slots.set(m_hour, value);
            return *this;
        }
        Ref& operator=(const Ref& other) { return *this = qint64(other); }
        Ref& operator+=(qint64 value) { return *this = qint64(*this) + value; }
        Ref& operator-=(qint64 value) { return *this = qint64(*this) - value; }
        Ref& operator++() { return *this += 1; }

    private:
        HourSlots& m_slots;
        int m_hour;
    };

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = qint64;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = qint64;
        const_iterator(const HourSlots* owner, int hour) : m_slots(owner), m_hour(hour) {}
        qint64 operator*() const { return m_slots->at(m_hour); }
        const_iterator& operator++()
        {
            ++m_hour;
            return *this;
        }
        difference_type operator-(const const_iterator& other) const { return m_hour - other.m_hour; }
        bool operator==(const const_iterator&) const = default;

    private:
        const HourSlots* m_slots;
        int m_hour;
    };

    HourSlots() = default;
    HourSlots(std::initializer_list<qint64> values)
    {
        int h = 0;
        for (qint64 v : values)
            if (h < 24)
                set(h++, v);
    }
    HourSlots(const HourSlots& other) : m_narrow(other.m_narrow)
    {
        if (other.m_wide)
            m_wide = std::make_unique<Wide>(*other.m_wide);
    }
    HourSlots(HourSlots&&) noexcept = default;
    HourSlots& operator=(const HourSlots& other)
    {
        if (this != &other)
            *this = HourSlots(other);
        return *this;
    }
    HourSlots& operator=(HourSlots&&) noexcept = default;

    static constexpr std::size_t size() { return 24; }
    qint64 operator[](int hour) const { return at(hour); }
    Ref operator[](int hour) { return Ref(*this, hour); }
    qint64 at(int hour) const { return m_wide ? (*m_wide)[hour] : m_narrow[hour]; }
    void set(int hour, qint64 value)
    {
        if (m_wide) {
            (*m_wide)[hour] = value;
        } else if (value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max()) {
            m_narrow[hour] = qint32(value);
        } else {
            widen();
            (*m_wide)[hour] = value;
        }
    }
    void fill(qint64 value)
    {
        m_wide.reset();
        for (int h = 0; h < 24; ++h)
            set(h, value);
    }
    // The sum of the slots, held at the 64-bit limits rather than wrapping; 24 narrow slots
    // cannot reach them, so the usual case is a plain add.
    qint64 sum() const
    {
        qint64 total = 0;
        if (!m_wide) {
            for (qint32 v : m_narrow)
                total += v;
            return total;
        }
        for (qint64 v : *m_wide)
            total = addCapped(total, v);
        return total;
    }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, 24}; }
    bool operator==(const HourSlots& other) const
    {
        if (!m_wide && !other.m_wide)
            return m_narrow == other.m_narrow;
        return std::equal(begin(), end(), other.begin());
    }

private:
    using Wide = std::array<qint64, 24>;
    void widen()
    {
        m_wide = std::make_unique<Wide>();
        std::copy(m_narrow.begin(), m_narrow.end(), m_wide->begin());
    }
    std::array<qint32, 24> m_narrow{};
    std::unique_ptr<Wide> m_wide;   // only when a value does not fit 32 bits
};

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

// Values per key or shortcut code, or per app, kept sorted. A day holds a few dozen of them, so
// one is found by a short binary search, sums over years of days read memory straight through,
// and a day costs one small array instead of a hash table's reserve.
template <typename Key, typename Value>
class SortedMap {
public:
    using Entry = std::pair<Key, Value>;

    SortedMap() = default;
    SortedMap(std::initializer_list<Entry> entries)
    {
        for (const Entry& entry : entries)
            insert(entry.first, entry.second);
    }

    Value& operator[](const Key& key)       // a new key starts at its empty value
    {
        auto it = find(key);
        if (it == m_entries.end() || it->first != key)
            it = m_entries.insert(it, Entry{key, Value{}});
        return it->second;
    }
    Value value(const Key& key) const       // the empty value for a key never counted
    {
        const auto it = const_cast<SortedMap*>(this)->find(key);
        return it != m_entries.end() && it->first == key ? it->second : Value{};
    }
    bool contains(const Key& key) const
    {
        const auto it = const_cast<SortedMap*>(this)->find(key);
        return it != m_entries.end() && it->first == key;
    }
    void insert(const Key& key, Value value)
    {
        // Files list their members in order: appending is the common case.
        if (m_entries.empty() || m_entries.back().first < key)
            m_entries.emplace_back(key, std::move(value));
        else
            (*this)[key] = std::move(value);
    }
    // Takes over what `built` holds in one allocation of the exact size, leaving `built` empty for
    // reuse: a stored day carries no growth room, and days read one after another lie in memory
    // in the order the queries walk them.
    void takeFrom(SortedMap& built)
    {
        m_entries.assign(std::make_move_iterator(built.m_entries.begin()),
                         std::make_move_iterator(built.m_entries.end()));
        built.m_entries.clear();
    }
    void clear() { m_entries.clear(); }
    bool isEmpty() const { return m_entries.empty(); }
    qsizetype size() const { return qsizetype(m_entries.size()); }
    typename std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return m_entries.end(); }
    bool operator==(const SortedMap&) const = default;

private:
    typename std::vector<Entry>::iterator find(const Key& key)
    {
        return std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                [](const Entry& entry, const Key& k) { return entry.first < k; });
    }
    std::vector<Entry> m_entries;
};

template <typename Key>
using SortedCounts = SortedMap<Key, qint64>;

using CodeCounts = SortedCounts<qint64>;
using AppCounts = SortedCounts<QString>;
using AppHoursMap = SortedMap<QString, AppHours>;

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
    AppHoursMap appHours;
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

// An integer where the reader stands; one outside 64 bits fails the read.
bool readStoredNumber(JsonReader& in, qint64& out);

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
