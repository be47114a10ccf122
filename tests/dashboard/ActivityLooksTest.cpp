#include "ActivityRig.h"
#include "dashboard/ActivityChartLook.h"
#include "dashboard/ActivityTabLook.h"

#include <gtest/gtest.h>

namespace Look = ActivityChartLook;
using Cell = ActivityTabLook::Cell;

namespace {

struct ActivityLooks : ActivityRig {
    QList<Cell> stats(int range, const QList<DayPoint>& days, const DayRecord& day, double average,
                      bool tracksApps = true, std::optional<int> wpm = std::nullopt, int thisYear = 2026)
    {
        ActivityTabLook::StatsInput input;
        input.range = range;
        input.days = &days;
        input.day = &day;
        input.dailyAverage = average;
        input.rangeWpm = wpm;
        input.tracksApps = tracksApps;
        input.thisYear = thisYear;
        return ActivityTabLook::pressStats(input, QStringLiteral("wpm"), fmt, say);
    }
    static const Cell& named(const QList<Cell>& cells, const QString& label)
    {
        for (const Cell& cell : cells)
            if (cell.label == label)
                return cell;
        static const Cell none;
        ADD_FAILURE() << "no cell " << label.toStdString();
        return none;
    }
    static DayRecord active(qint64 seconds)
    {
        DayRecord record;
        record.usage = {{0, seconds}};
        return record;
    }
};

ActivityBucket bucket(qint64 presses, qint64 left = 0, qint64 right = 0, qint64 pointer = 0, qint64 active = 0)
{
    ActivityBucket b;
    b.presses = presses;
    b.leftClicks = left;
    b.rightClicks = right;
    b.pointer = pointer;
    b.active = active;
    return b;
}

} // namespace

TEST(ActivityChartLook, NiceCeilingAndActiveLabels)
{
    const std::pair<double, double> nice[] = {{0, 10},  {7, 10},   {12, 20},     {20, 20},    {21, 25},
                                              {26, 50}, {51, 100}, {1234, 2000}, {2600, 5000}};
    for (const auto& [x, expected] : nice)
        EXPECT_DOUBLE_EQ(Look::niceCeiling(x), expected) << x;
    const std::pair<qint64, const char*> labels[] = {
        {1800, "30m"}, {3600, "60m"}, {5400, "1h"}, {7200, "2h"}, {18000, "5h"}, {36000, "10h"}};
    for (const auto& [seconds, text] : labels)
        EXPECT_EQ(Look::activeLabel(seconds).written(), QString::fromUtf8(text)) << seconds;
    EXPECT_EQ(Look::activeLabel(1800).key(), QStringLiteral("{0}m"));
    EXPECT_EQ(Look::activeLabel(7200).key(), QStringLiteral("{0}h"));
}

TEST(ActivityChartLook, ScalesSegmentsAndBars)
{
    EXPECT_DOUBLE_EQ(Look::pressScale({}), 10);
    EXPECT_DOUBLE_EQ(Look::pressScale({bucket(0), bucket(0)}), 10);
    EXPECT_DOUBLE_EQ(Look::pressScale({bucket(6, 2, 1, 0)}), 20);    // 6 + 3 × 3 = 15
    EXPECT_DOUBLE_EQ(Look::pressScale({bucket(21)}), 25);

    // A canvas whose press region is 200 high: (H − 42) × 0.58 = 200.
    const auto g = Look::geometry(QSizeF(640, 42 + 200 / 0.58), 24);
    EXPECT_DOUBLE_EQ(g.slot, 25);
    EXPECT_DOUBLE_EQ(g.bar, 15.5);
    EXPECT_NEAR(g.pressHeight, 200, 1e-9);
    EXPECT_NEAR(g.activeTop, 8 + 200 + 26, 1e-9);

    const auto tiny = Look::segments(bucket(2), g, 0, 1000);
    ASSERT_EQ(tiny.size(), 1);
    EXPECT_DOUBLE_EQ(tiny[0].rect.height(), 1.5);  // not 0.4

    // Only pointer seconds: one hatched segment on the baseline, round on top.
    const auto moved = Look::segments(bucket(0, 0, 0, 120), g, 3, 1000);
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(moved[0].fill, Look::Fill::pointer);
    EXPECT_TRUE(moved[0].roundedTop);
    EXPECT_NEAR(moved[0].rect.bottom(), g.baseline, 1e-9);

    // Stacked from the bottom, 2 apart, clicks three times, only the top one round.
    const auto stack = Look::segments(bucket(100, 10, 0, 50), g, 1, 1000);
    ASSERT_EQ(stack.size(), 3);
    EXPECT_EQ(stack[1].fill, Look::Fill::leftClicks);
    EXPECT_NEAR(stack[1].rect.height(), 200 * 30 / 1000.0, 1e-9);
    EXPECT_NEAR(stack[0].rect.top() - stack[1].rect.bottom(), 2, 1e-9);
    EXPECT_FALSE(stack[0].roundedTop);
    EXPECT_TRUE(stack[2].roundedTop);

    EXPECT_FALSE(Look::activeBar(bucket(0), g, 0, 3600));
    EXPECT_NEAR(Look::activeBar(bucket(0, 0, 0, 0, 9000), g, 0, 3600)->height(), g.activeHeight, 1e-9);
    EXPECT_DOUBLE_EQ(Look::activeBar(bucket(0, 0, 0, 0, 1), g, 0, 3600)->height(), 2);

    const auto lines = Look::gridlines(g, 25, 3600);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].presses, 12);
    EXPECT_EQ(lines[1].presses, 25);
    EXPECT_EQ(lines[0].seconds, 1800);

    EXPECT_DOUBLE_EQ(Look::opacity(3, std::nullopt), 1);
    EXPECT_DOUBLE_EQ(Look::opacity(3, 3), 1);
    EXPECT_DOUBLE_EQ(Look::opacity(2, 3), 0.65);
}

// The chart's hit tests and where its card opens, as one table.
TEST(ActivityChartLook, HoverAndCardSide)
{
    const auto g24 = Look::geometry(QSizeF(640, 300), 24);
    const auto g7 = Look::geometry(QSizeF(640, 300), 7);
    struct Case {
        const Look::Geometry* g;
        qsizetype n;
        double x;
        std::optional<int> expected;
    };
    const Case cases[] = {{&g24, 24, 39, std::nullopt}, {&g24, 24, 40, 0},  {&g24, 24, 639, 23},
                          {&g24, 24, 2000, 23},         {&g7, 7, 126, 1},   {&g7, 0, 300, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(Look::hovered(c.x, *c.g, c.n), c.expected) << c.x << " of " << c.n;
    EXPECT_FALSE(Look::hovered(100, Look::geometry(QSizeF(640, 300), 0), 0));
    EXPECT_EQ(Look::geometry(QSizeF(640, 300), 0).slot, 0);  // no NaN without buckets

    const QSizeF card(260, 180);
    EXPECT_DOUBLE_EQ(Look::cardCorner(11, 24, g24, card).x(), 40 + 12 * 25 + 6);
    EXPECT_DOUBLE_EQ(Look::cardCorner(12, 24, g24, card).x(), 40 + 12 * 25 - 6 - 260);
    EXPECT_DOUBLE_EQ(Look::cardCorner(2, 7, g7, card).x(), 40 + 3 * g7.slot + 6);
    EXPECT_DOUBLE_EQ(Look::cardCorner(3, 7, g7, card).x(), 40 + 3 * g7.slot - 6 - 260);
    EXPECT_DOUBLE_EQ(Look::cardCorner(3, 7, g7, card).y(), 8);
}

// Labels up to 32 wide keep the 40 of the label column; a longer one ("10 тыс.") widens it, and
// the columns, the hit test and the card move along with the plot.
TEST(ActivityChartLook, ALongerAxisLabelWidensTheLabelColumn)
{
    EXPECT_DOUBLE_EQ(Look::axisWidth(0), 40);
    EXPECT_DOUBLE_EQ(Look::axisWidth(32), 40);
    EXPECT_DOUBLE_EQ(Look::axisWidth(41.2), 50);
    const auto g = Look::geometry(QSizeF(650, 300), 24, 50);
    EXPECT_DOUBLE_EQ(g.slot, 25);
    EXPECT_DOUBLE_EQ(g.barLeft(0), 50 + (25 - g.bar) / 2);
    EXPECT_FALSE(Look::hovered(49, g, 24));
    EXPECT_EQ(Look::hovered(50, g, 24), 0);
    EXPECT_DOUBLE_EQ(Look::cardCorner(0, 24, g, QSizeF(260, 180)).x(), 50 + 25 + 6);
}

TEST_F(ActivityLooks, ActiveScaleSteps)
{
    const auto scale = [](const QList<DayRecord>& records) {
        QList<DayPoint> days;
        for (const auto& record : records)
            days.append(point(QDate(2026, 3, 2), record));
        return ActivityTabLook::activeScale(30, days, {});
    };
    EXPECT_EQ(scale({active(5 * 3600 + 60), active(100)}), 21600);
    EXPECT_EQ(scale({active(4 * 3600)}), 14400);
    EXPECT_EQ(scale({DayRecord()}), 7200);
    EXPECT_EQ(scale({}), 7200);
    EXPECT_EQ(ActivityTabLook::activeScale(1, {}, {}), 3600);
    EXPECT_EQ(ActivityTabLook::activeScale(365, {}, {}), 36000);
    EXPECT_EQ(ActivityTabLook::activeScale(365, {}, {bucket(0, 0, 0, 0, 36000)}), 36000);
    EXPECT_EQ(ActivityTabLook::activeScale(365, {}, {bucket(0, 0, 0, 0, 36001), bucket(0)}), 72000);
}

TEST_F(ActivityLooks, ChartInputsPerRange)
{
    const QList<DayPoint> none;
    const auto today = ActivityTabLook::chart(1, {point(QDate(2026, 3, 2), DayRecord())}, DayRecord(), 0, fmt, say);
    EXPECT_EQ(today.title, QStringLiteral("Today so far"));
    EXPECT_EQ(today.currentIndex, 0);
    EXPECT_EQ(today.buckets.size(), 24);
    EXPECT_EQ(today.buckets[0].title, QStringLiteral("00:00 \u2013 now"));

    const auto yesterday = ActivityTabLook::chart(-1, {point(QDate(2026, 3, 1), DayRecord())}, DayRecord(), 9, fmt, say);
    EXPECT_EQ(yesterday.title, QStringLiteral("Sun, Mar 1"));
    EXPECT_FALSE(yesterday.currentIndex);
    EXPECT_EQ(ActivityTabLook::chart(-1, none, DayRecord(), 9, fmt, say).title, QStringLiteral("Yesterday"));

    QList<DayPoint> week;
    for (int i = 0; i < 7; ++i)
        week.append(point(QDate(2026, 2, 24).addDays(i), DayRecord()));
    const auto seven = ActivityTabLook::chart(7, week, DayRecord(), 9, fmt, say);
    EXPECT_EQ(seven.title, QStringLiteral("Last 7 days"));
    EXPECT_EQ(seven.currentIndex, 6);
    EXPECT_EQ(seven.activeScale, 7200);
    const auto year = ActivityTabLook::chart(365, week, DayRecord(), 9, fmt, say);
    EXPECT_EQ(year.title, QStringLiteral("Last 12 months"));
    EXPECT_EQ(year.buckets.size(), 2);
    EXPECT_EQ(year.currentIndex, 1);

    EXPECT_EQ(ActivityTabLook::title(1).written(), QStringLiteral("Your day"));
    EXPECT_EQ(ActivityTabLook::title(30).key(), QStringLiteral("Last {0} days"));
    EXPECT_EQ(ActivityTabLook::title(365).written(), QStringLiteral("Your year"));
    EXPECT_EQ(ActivityTabLook::subtitle().key(),
              QStringLiteral("Keys, clicks (\u00D7{0}) and mouse movement above, time at the computer below \u00B7 "
                             "hover a bar for its numbers"));
}

TEST_F(ActivityLooks, SingleDayStatistics)
{
    DayRecord day = presses(1234, 14);
    day.peakKPM = 312;
    const auto cells = stats(1, {}, day, 2000.4);
    ASSERT_EQ(cells.size(), 6);
    EXPECT_EQ(cells[0].label, QStringLiteral("Presses"));
    EXPECT_EQ(cells[0].value, QStringLiteral("1,234"));
    EXPECT_EQ(cells[0].color, &Palette::accent);
    EXPECT_EQ(named(cells, "Busiest hour").value, QStringLiteral("14:00"));
    EXPECT_EQ(named(cells, "Busiest hour").detail, QStringLiteral("1,234"));
    EXPECT_EQ(named(cells, "Peak speed").value, QStringLiteral("312"));
    EXPECT_EQ(named(cells, "Peak speed").detail, QStringLiteral("/min"));
    EXPECT_EQ(cells[3].kind, Cell::Kind::typing);
    EXPECT_EQ(cells[4].kind, Cell::Kind::favouriteApp);
    EXPECT_EQ(named(cells, "Daily average").value, QStringLiteral("2,000"));
    EXPECT_EQ(named(cells, "Daily average").detail, QStringLiteral("61% so far"));
    EXPECT_EQ(named(stats(-1, {}, day, 2000.4), "Daily average").detail, QStringLiteral("61% of it"));
    EXPECT_EQ(named(stats(1, {}, day, 1500.5), "Daily average").value, QStringLiteral("1,501"));

    // Nothing typed, no average: dashes, never a division by zero; five cells without per-app counting.
    const auto empty = stats(1, {}, DayRecord(), 0, false);
    ASSERT_EQ(empty.size(), 5);
    EXPECT_EQ(named(empty, "Busiest hour").value, QStringLiteral("\u2014"));
    EXPECT_FALSE(named(empty, "Busiest hour").detail);
    EXPECT_EQ(named(empty, "Daily average").value, QStringLiteral("\u2014"));
    EXPECT_FALSE(named(empty, "Daily average").detail);
    EXPECT_EQ(empty[3].value, QStringLiteral("\u2014"));
    EXPECT_FALSE(empty[3].detail);
}

TEST_F(ActivityLooks, TypingCell)
{
    EXPECT_EQ(ActivityTabLook::typing(64, 87, "wpm", say).unit, QStringLiteral("wpm \u00B7 best 87"));
    EXPECT_EQ(ActivityTabLook::typing(64, 0, "wpm", say).unit, QStringLiteral("wpm"));
    EXPECT_EQ(ActivityTabLook::typing(64, 0, "wpm", say).value, QStringLiteral("64"));
    EXPECT_EQ(ActivityTabLook::typing(std::nullopt, 87, "wpm", say).value, QStringLiteral("\u2014"));
    EXPECT_FALSE(ActivityTabLook::typing(std::nullopt, 87, "wpm", say).unit);
}

TEST_F(ActivityLooks, RangeStatistics)
{
    QList<DayPoint> week;
    const qint64 each[] = {1000, 0, 2000, 0, 2000, 1000, 1000};
    for (int i = 0; i < 7; ++i) {
        DayRecord record = presses(each[i]);
        record.peakKPM = 100 + i;
        record.fastestWPM = i == 2 ? 87 : 40;
        week.append(point(QDate(2026, 2, 24).addDays(i), record));
    }
    const auto cells = stats(7, week, DayRecord(), 0, true, 64);
    ASSERT_EQ(cells.size(), 5);  // no favourite app for several days
    EXPECT_EQ(cells[0].value, QStringLiteral("7,000"));
    EXPECT_EQ(named(cells, "Busiest day").value, QStringLiteral("2,000"));
    EXPECT_EQ(named(cells, "Busiest day").detail, QStringLiteral("Feb 26"));  // the earlier of two
    EXPECT_EQ(named(stats(7, week, DayRecord(), 0, true, 64, 2027), "Busiest day").detail, QStringLiteral("Feb 26, 2026"));
    EXPECT_EQ(named(cells, "Peak speed").value, QStringLiteral("106"));
    EXPECT_EQ(cells[3].detail, QStringLiteral("wpm \u00B7 best 87"));
    EXPECT_EQ(named(cells, "Daily average").value, QStringLiteral("1,400"));
    EXPECT_EQ(named(cells, "Daily average").detail, QStringLiteral("5 of 7 days"));

    QList<DayPoint> month;
    for (int i = 0; i < 30; ++i)
        month.append(point(QDate(2026, 2, 1).addDays(i), presses(i == 12 ? 10 : 0)));
    const auto thirty = stats(30, month, DayRecord(), 0);
    EXPECT_EQ(named(thirty, "Daily average").value, QStringLiteral("10"));
    EXPECT_EQ(named(thirty, "Daily average").detail, QStringLiteral("1 of 30 days"));
    const auto nothing = stats(30, {}, DayRecord(), 0);
    EXPECT_EQ(named(nothing, "Busiest day").value, QStringLiteral("\u2014"));
    EXPECT_EQ(named(nothing, "Daily average").value, QStringLiteral("\u2014"));
    EXPECT_EQ(named(nothing, "Peak speed").value, QStringLiteral("0"));
}

TEST_F(ActivityLooks, YearStatistics)
{
    // Two months tie: the earlier is the busiest.
    const QList<DayPoint> tie = {point(QDate(2026, 1, 10), presses(500)), point(QDate(2026, 2, 10), presses(499)),
                                 point(QDate(2026, 2, 11), presses(1)), point(QDate(2026, 3, 1), presses(0))};
    const auto cells = stats(365, tie, DayRecord(), 0);
    ASSERT_EQ(cells.size(), 5);
    EXPECT_EQ(named(cells, "Busiest month").value, QStringLiteral("500"));
    EXPECT_EQ(named(cells, "Busiest month").detail, QStringLiteral("January 2026"));
    EXPECT_EQ(named(cells, "Daily average").value, QStringLiteral("333"));
    EXPECT_EQ(named(cells, "Daily average").detail, QStringLiteral("3 days typed"));
    EXPECT_EQ(cells[0].value, fmt.compact(1000));

    EXPECT_EQ(stats(365, {point(QDate(2026, 3, 1), presses(999))}, DayRecord(), 0)[0].value, QStringLiteral("999"));
    const auto big = stats(365, {point(QDate(2026, 3, 1), presses(1'250'000))}, DayRecord(), 0);
    EXPECT_EQ(big[0].value, fmt.compact(1'250'000));
    EXPECT_FALSE(big[0].value.contains(QLatin1Char(',')));
    EXPECT_EQ(named(stats(365, {point(QDate(2026, 3, 1), presses(0))}, DayRecord(), 0), "Busiest month").value,
              QStringLiteral("\u2014"));
}
