#pragma once
#include "activity/DayPoint.h"
#include "activity/DayRecord.h"

#include <QHash>

#include <optional>
#include <vector>

// Sums over a changing set of day records, kept as days come and go, so that the questions about
// the whole history need not walk years of days. Each sum is held exactly, with the number of days
// that hold its key: a day can be taken out again, and a key no day holds any more disappears.
//
// The answers are the capped sums a walk over the days gives. While every value is at least zero
// that is the exact sum held at the 64-bit limit, whatever the order of the days. A negative value
// (only a hand-edited file has one) makes the capped sum depend on that order: then the sum says
// nothing and the caller walks the days.
class HistoryTotals {
public:
    // `listed`: a day the whole-history queries list (a real date with presses), whose keys,
    // shortcuts and apps are summed; every day's presses count toward the total.
    void add(const DayRecord& record, bool listed) { apply(record, listed, 1); }
    void remove(const DayRecord& record, bool listed) { apply(record, listed, -1); }

    std::optional<qint64> presses() const;
    std::optional<QHash<qint64, qint64>> keys() const;
    std::optional<QHash<qint64, qint64>> shortcuts() const;
    std::optional<AppTotals> apps() const;

    using Exact = __int128;

private:
    struct Sum {
        Exact value = 0;
        qint32 days = 0;
    };

    // Sums per key; keys below `flat` (the usual key and shortcut codes) sit in a plain table.
    template <typename Key, size_t flat>
    class Sums {
    public:
        template <typename Counts>
        void apply(const Counts& counts, int sign);
        std::optional<QHash<Key, qint64>> result() const;

    private:
        std::vector<Sum> m_flat = std::vector<Sum>(flat);
        QHash<Key, Sum> m_other;
        qint64 m_negative = 0;   // summed values below zero
    };

    void apply(const DayRecord& record, bool listed, int sign);

    Exact m_presses = 0;
    qint64 m_negativeDays = 0;   // summed days with an hour below zero
    Sums<qint64, 256> m_keys;
    Sums<qint64, 4096> m_shortcuts;   // key codes below 256, four modifier bits
    Sums<QString, 0> m_appPresses;
    Sums<QString, 0> m_appSeconds;
};
