#include "activity/HistoryTotals.h"

namespace {

qint64 held(HistoryTotals::Exact value)
{
    if (value > std::numeric_limits<qint64>::max())
        return std::numeric_limits<qint64>::max();
    return qint64(value);   // never below zero: sums with a negative value are not asked
}

} // namespace

template <typename Key, size_t flat>
template <typename Counts>
void HistoryTotals::Sums<Key, flat>::apply(const Counts& counts, int sign)
{
    for (const auto& [key, count] : counts) {
        if (count < 0)
            m_negative += sign;
        if constexpr (flat > 0) {
            if (key >= 0 && key < qint64(flat)) {
                Sum& sum = m_flat[size_t(key)];
                sum.value += sign * Exact(count);
                sum.days += sign;
                continue;
            }
        }
        auto it = m_other.find(key);
        if (it == m_other.end())
            it = m_other.insert(key, Sum{});
        it->value += sign * Exact(count);
        it->days += sign;
        if (it->days == 0)
            m_other.erase(it);
    }
}

template <typename Key, size_t flat>
std::optional<QHash<Key, qint64>> HistoryTotals::Sums<Key, flat>::result() const
{
    if (m_negative > 0)
        return std::nullopt;
    QHash<Key, qint64> sums;
    sums.reserve(m_other.size() + 64);
    for (auto it = m_other.begin(); it != m_other.end(); ++it)
        sums.insert(it.key(), held(it->value));
    if constexpr (flat > 0) {
        for (size_t key = 0; key < flat; ++key)
            if (m_flat[key].days > 0)
                sums.insert(Key(key), held(m_flat[key].value));
    }
    return sums;
}

void HistoryTotals::apply(const DayRecord& record, bool listed, int sign)
{
    Exact presses = 0;
    bool negative = false;
    for (qint64 count : record.hours) {
        presses += count;
        negative = negative || count < 0;
    }
    m_presses += sign * presses;
    if (negative)
        m_negativeDays += sign;
    if (!listed)
        return;
    m_keys.apply(record.keys, sign);
    m_shortcuts.apply(record.shortcuts, sign);
    m_appPresses.apply(record.appPresses, sign);
    m_appSeconds.apply(record.appSeconds, sign);
}

std::optional<qint64> HistoryTotals::presses() const
{
    if (m_negativeDays > 0)
        return std::nullopt;
    return held(m_presses);
}

std::optional<QHash<qint64, qint64>> HistoryTotals::keys() const
{
    return m_keys.result();
}

std::optional<QHash<qint64, qint64>> HistoryTotals::shortcuts() const
{
    return m_shortcuts.result();
}

std::optional<AppTotals> HistoryTotals::apps() const
{
    std::optional<QHash<QString, qint64>> presses = m_appPresses.result();
    std::optional<QHash<QString, qint64>> seconds = m_appSeconds.result();
    if (!presses || !seconds)
        return std::nullopt;
    return AppTotals{std::move(*presses), std::move(*seconds)};
}
