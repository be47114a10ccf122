#include "dashboard/KeyRanking.h"

#include <gtest/gtest.h>

using KeyRanking::Entry;
using KeyRanking::Order;

TEST(KeyRanking, TiesByAscendingCodeInBothOrders)
{
    const QHash<qint64, qint64> counts{{9, 5}, {3, 5}, {7, 1}, {1, 8}};
    EXPECT_EQ(KeyRanking::ranked(counts, Order::most), (QList<Entry>{{1, 8}, {3, 5}, {9, 5}, {7, 1}}));
    EXPECT_EQ(KeyRanking::ranked(counts, Order::least), (QList<Entry>{{7, 1}, {3, 5}, {9, 5}, {1, 8}}));
    EXPECT_EQ(KeyRanking::ranked(counts, Order::most, 2), (QList<Entry>{{1, 8}, {3, 5}}));
    EXPECT_TRUE(KeyRanking::ranked(counts, Order::most, 0).isEmpty());
    // Shortcuts: a Super shortcut before a Ctrl one of the same count, Ctrl+C before Ctrl+V.
    const QHash<qint64, qint64> shortcuts{{2057, 4}, {2056, 4}, {264, 4}};
    EXPECT_EQ(KeyRanking::ranked(shortcuts, Order::most), (QList<Entry>{{264, 4}, {2056, 4}, {2057, 4}}));
}

TEST(KeyRanking, SharesOfAllPressesAndBarsOfTheRowsShown)
{
    const QHash<qint64, qint64> counts{{1, 100}, {2, 50}, {3, 20}, {4, 10}, {5, 20}};
    EXPECT_EQ(KeyRanking::total(counts), 200);
    EXPECT_EQ(KeyRanking::total({}), 1);
    // Least used, cut to 2 rows: bars measured against the busiest of the rows shown (20).
    const QList<Entry> quiet = KeyRanking::ranked(counts, Order::least, 2);
    EXPECT_EQ(quiet, (QList<Entry>{{4, 10}, {3, 20}}));
    EXPECT_EQ(KeyRanking::peak(quiet), 20);
    EXPECT_EQ(KeyRanking::peak({}), 1);
}

TEST(KeyRanking, ExtremesNeverOverlap)
{
    const QHash<qint64, qint64> three{{0, 30}, {1, 20}, {2, 10}};
    const auto two = KeyRanking::extremes(three, 2);
    EXPECT_EQ(two.most, (QList<Entry>{{0, 30}, {1, 20}}));
    EXPECT_EQ(two.least, (QList<Entry>{{2, 10}}));
    const auto all = KeyRanking::extremes(three, 3);
    EXPECT_EQ(all.most.size(), 3);
    EXPECT_TRUE(all.least.isEmpty());
    const auto single = KeyRanking::extremes({{5, 1}}, 4);
    EXPECT_EQ(single.most, (QList<Entry>{{5, 1}}));
    EXPECT_TRUE(single.least.isEmpty());
    const auto empty = KeyRanking::extremes({}, 4);
    EXPECT_TRUE(empty.most.isEmpty() && empty.least.isEmpty());
}

TEST(KeyRanking, GridRowsKeepTheirColumns)
{
    const QList<Entry> four{{1, 4}, {2, 3}, {3, 2}, {4, 1}};
    const auto rows = KeyRanking::gridRows(four, 3);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].size(), 3);
    EXPECT_EQ(rows[1], (QList<Entry>{{4, 1}}));
    EXPECT_EQ(KeyRanking::gridRows(four, 0).size(), 4);  // at least one column
    EXPECT_TRUE(KeyRanking::gridRows({}, 3).isEmpty());
}
