#include "dashboard/KeyRanking.h"

#include <QSet>

#include <algorithm>

namespace KeyRanking {

QList<Entry> ranked(const QHash<qint64, qint64>& counts, Order order, qsizetype limit)
{
    QList<Entry> rows;
    rows.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        rows.append({it.key(), it.value()});
    std::sort(rows.begin(), rows.end(), [order](const Entry& a, const Entry& b) {
        if (a.second != b.second)
            return order == Order::most ? a.second > b.second : a.second < b.second;
        return a.first < b.first;
    });
    if (limit >= 0 && rows.size() > limit)
        rows.resize(limit);
    return rows;
}

qint64 total(const QHash<qint64, qint64>& counts)
{
    qint64 sum = 0;
    for (qint64 v : counts)
        sum += v;
    return std::max<qint64>(1, sum);
}

qint64 peak(const QList<Entry>& rows)
{
    qint64 top = 1;
    for (const Entry& row : rows)
        top = std::max(top, row.second);
    return top;
}

Extremes extremes(const QHash<qint64, qint64>& counts, qsizetype limit)
{
    Extremes out;
    out.most = ranked(counts, Order::most, std::max<qsizetype>(0, limit));
    QSet<qint64> taken;
    for (const Entry& row : out.most)
        taken.insert(row.first);
    for (const Entry& row : ranked(counts, Order::least)) {
        if (out.least.size() >= limit)
            break;
        if (!taken.contains(row.first))
            out.least.append(row);
    }
    return out;
}

QList<QList<Entry>> gridRows(const QList<Entry>& shown, int columns)
{
    columns = std::max(1, columns);
    QList<QList<Entry>> rows;
    for (qsizetype i = 0; i < shown.size(); i += columns)
        rows.append(shown.mid(i, columns));
    return rows;
}

} // namespace KeyRanking
