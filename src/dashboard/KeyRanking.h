#pragma once
#include <QHash>
#include <QList>

#include <utility>

// The orderings of the keys tab's lists over a map of code → presses (key codes or shortcut codes):
// busiest or quietest first, equal counts always by ascending code, so the least-used order is not
// the exact reverse of the most-used one. Shares are of every press in the map, never of the rows
// shown.
namespace KeyRanking {

enum class Order { most, least };

using Entry = std::pair<qint64, qint64>;  // code, presses

QList<Entry> ranked(const QHash<qint64, qint64>& counts, Order order, qsizetype limit = -1);

// The sum of all counts, at least 1: the base of every share.
qint64 total(const QHash<qint64, qint64>& counts);
// The largest count among the rows, at least 1: the base of the rows' bars.
qint64 peak(const QList<Entry>& rows);

// The two columns of the keys card: up to `limit` busiest keys, then up to `limit` of the keys left
// over, quietest first, so no key is in both.
struct Extremes {
    QList<Entry> most, least;
};
Extremes extremes(const QHash<qint64, qint64>& counts, qsizetype limit);

// The shown shortcuts cut into rows of `columns` cards; the last row is short and its missing cards
// become fillers, so every row keeps the same card width.
QList<QList<Entry>> gridRows(const QList<Entry>& shown, int columns);

} // namespace KeyRanking
