#include "SummaryRig.h"

#include "dashboard/TimeFigures.h"

#include <gtest/gtest.h>

namespace {

using TimeFiguresTest = SummaryRig;

QList<DayPoint> daysOf(std::initializer_list<qint64> totals)
{
    QList<DayPoint> points;
    QDate date(2026, 12, 1);
    for (qint64 total : totals) {
        DayRecord record;
        record.hours[23] = total;
        points << DayPoint(QDateTime(date, QTime(0, 0)), date.toString(Qt::ISODate), std::move(record));
        date = date.addDays(1);
    }
    return points;
}

QStringList shown(const QList<TimeFigures::Cell>& cells)
{
    QStringList out;
    for (const auto& cell : cells)
        out << cell.label + u'=' + cell.value + (cell.detail ? u' ' + *cell.detail : QString());
    return out;
}

} // namespace

TEST_F(TimeFiguresTest, NoRecordsReadZeroAndADash)
{
    const auto t = TimeFigures::totals(daysOf({0, 0, 0}));
    EXPECT_FALSE(t.best);
    EXPECT_EQ(shown(TimeFigures::cells(t, 30, 2026, fmt, say)),
              (QStringList{"Total=0", "Average=0 /day", QString::fromUtf8("Best day=\u2014"), "Days typed=0 / 30"}));
    EXPECT_EQ(shown(TimeFigures::cells(TimeFigures::totals({}), 14, 2026, fmt, say)).last(), "Days typed=0 / 14");
}

TEST_F(TimeFiguresTest, FiguresOverTheTypedDaysOnly)
{
    struct Case {
        const char* what;
        QList<DayPoint> points;
        QStringList cells;
    };
    const Case cases[] = {
        // Tied best days: the oldest wins and its date is the detail.
        {"ties", daysOf({5, 900, 0, 900}), {"Total=1.8K", "Average=602 /day", "Best day=900 Dec 2", "Days typed=3 / 30"}},
        {"2.5 rounds up", daysOf({2, 3, 0}), {"Total=5", "Average=3 /day", "Best day=3 Dec 2", "Days typed=2 / 30"}},
        {"2.4 rounds down", daysOf({2, 2, 2, 2, 4}), {"Total=12", "Average=2 /day", "Best day=4 Dec 5", "Days typed=5 / 30"}},
        {"one press is a best day", daysOf({0, 1}), {"Total=1", "Average=1 /day", "Best day=1 Dec 2", "Days typed=1 / 30"}},
        {"compact from 1000", daysOf({999}), {"Total=999", "Average=999 /day", "Best day=999 Dec 1", "Days typed=1 / 30"}},
        {"compact total", daysOf({600, 400}), {"Total=1K", "Average=500 /day", "Best day=600 Dec 1", "Days typed=2 / 30"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(TimeFigures::cells(TimeFigures::totals(c.points), 30, 2026, fmt, say)), c.cells) << c.what;
    EXPECT_TRUE(TimeFigures::cells(TimeFigures::totals(daysOf({1})), 30, 2026, fmt, say)[2].accent);
    // Seen from January, a December best day carries its year.
    EXPECT_EQ(shown(TimeFigures::cells(TimeFigures::totals(daysOf({0, 1})), 30, 2027, fmt, say))[2],
              "Best day=1 Dec 2, 2026");
}

TEST(TimeFigures, TodaysPartialCountCountsInFull)
{
    // The last point is today, a few presses in: it is the best day and a typed day like any other.
    QList<DayPoint> points = daysOf({0, 10, 0});
    DayRecord today;
    today.hours[8] = 30;
    points << DayPoint(QDateTime(QDate(2026, 12, 4), QTime(0, 0)), "2026-12-04", std::move(today));
    const auto t = TimeFigures::totals(points);
    EXPECT_EQ(t.total, 40);
    EXPECT_EQ(t.typedDays, 2);
    EXPECT_DOUBLE_EQ(t.average, 20.0);
    ASSERT_TRUE(t.best);
    EXPECT_EQ(t.best->key, "2026-12-04");
}

TEST(TimeFigures, HeatmapRowsGrowPastTheirMinimum)
{
    EXPECT_DOUBLE_EQ(TimeFigures::heatmapRowHeight(196), 18.0);  // (196 - 70) / 7 = 18
    EXPECT_DOUBLE_EQ(TimeFigures::heatmapRowHeight(100), 18.0);
    EXPECT_DOUBLE_EQ(TimeFigures::heatmapRowHeight(203), 19.0);
}

TEST(TimeFigures, RevealsSwitchTheStateThatShowsTheirNook)
{
    using Nook = HideAndSeek::Nook;
    EXPECT_EQ(TimeFigures::forReveal(Nook::timeWeek).range, 7);
    EXPECT_FALSE(TimeFigures::forReveal(Nook::timeWeek).days);
    EXPECT_EQ(TimeFigures::forReveal(Nook::timeQuarter).days, 90);
    EXPECT_FALSE(TimeFigures::forReveal(Nook::timeQuarter).range);
    for (auto other : {std::optional(Nook::keysMonth), std::optional<Nook>()}) {
        EXPECT_FALSE(TimeFigures::forReveal(other).range);
        EXPECT_FALSE(TimeFigures::forReveal(other).days);
    }
    EXPECT_EQ(TimeFigures::tilesNook(7), Nook::timeWeek);
    for (int range : {-1, 1, 30})
        EXPECT_FALSE(TimeFigures::tilesNook(range));
    EXPECT_EQ(TimeFigures::totalsNook(90), Nook::timeQuarter);
    EXPECT_FALSE(TimeFigures::totalsNook(14));
    EXPECT_FALSE(TimeFigures::totalsNook(30));
}
