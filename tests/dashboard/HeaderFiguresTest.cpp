#include "SummaryRig.h"

#include "dashboard/HeaderFigures.h"
#include "ui/Palette.h"

#include <gtest/gtest.h>

namespace {

using HeaderFiguresTest = SummaryRig;

DayPoint pointOn(const QString& key, qint64 presses, qint64 peakKPM = 0, qint64 fastestWPM = 0)
{
    DayRecord record;
    record.hours[10] = presses;
    record.peakKPM = peakKPM;
    record.fastestWPM = fastestWPM;
    return DayPoint(QDateTime(QDate::fromString(key, Qt::ISODate), QTime(0, 0)), key, std::move(record));
}

} // namespace

TEST_F(HeaderFiguresTest, GoalAndWeekAgainstTheGoal)
{
    struct Case {
        qint64 today, week;
        const char* ring;
        const char* todayValue;
        const char* weekNote;
        const char* weekValue;
    };
    const Case cases[] = {
        {0, 0, "0%", "10,000 to go", "0", "0%"},
        {9999, 9999, "99%", "1 to go", "10K", "14%"},  // the fraction dropped, not rounded
        {10000, 10000, "100%", "done \u2713", "10K", "14%"},
        {150000, 150000, "999%", "done \u2713", "150K", "214%"},
        {150000, 1400000, "999%", "done \u2713", "1.4M", "2000%"},  // no upper limit for the week
        {3500, 3500, "35%", "6,500 to go", "3.5K", "5%"},  // a Monday: 3,500 of 70,000
    };
    for (const Case& c : cases) {
        const auto g = HeaderFigures::goal(c.today, c.week, HeaderFigures::dailyGoal, fmt, say);
        EXPECT_EQ(g.ringLabel, QString::fromUtf8(c.ring)) << c.today;
        EXPECT_EQ(g.todayValue, QString::fromUtf8(c.todayValue)) << c.today;
        EXPECT_EQ(g.weekNote, QString::fromUtf8(c.weekNote)) << c.week;
        EXPECT_EQ(g.weekValue, QString::fromUtf8(c.weekValue)) << c.week;
    }
    const auto g = HeaderFigures::goal(5000, 7000, HeaderFigures::dailyGoal, fmt, say);
    EXPECT_DOUBLE_EQ(g.dayProgress, 0.5);
    EXPECT_DOUBLE_EQ(g.weekProgress, 0.1);
    EXPECT_EQ(g.goalChip, "10K");
    // A goal below 1 is taken as 1: never a division by zero.
    EXPECT_EQ(HeaderFigures::goal(0, 0, 0, fmt, say).todayValue, "1 to go");
}

TEST_F(HeaderFiguresTest, AllTimeAveragesOnlyTheDaysWithPresses)
{
    QList<DayPoint> days;
    for (int i = 0; i < 14; ++i)
        days << pointOn(QDate(2026, 12, 1).addDays(i).toString(Qt::ISODate), i == 2 ? 100 : i == 7 ? 200 : i == 13 ? 301 : 0);
    const auto best = days[13];
    const auto a = HeaderFigures::allTime(days, best, 1, 12345, 2026, fmt, say);
    EXPECT_EQ(a.average, "200/day");  // 601 / 3, not 601 / 14
    EXPECT_EQ(a.bars.size(), 14);
    EXPECT_EQ(a.bars[2], 100);
    EXPECT_EQ(a.bars.last(), 301);
    EXPECT_EQ(a.bestNote, "Dec 14");
    EXPECT_EQ(a.bestValue, "301");
    EXPECT_EQ(a.ringLabels, (QStringList{"12.3K", "12K"}));
    EXPECT_FALSE(a.streakChip);  // a streak of one day is no streak
    // Seen from the next year, the best day carries its year.
    EXPECT_EQ(HeaderFigures::allTime(days, best, 1, 12345, 2027, fmt, say).bestNote, "Dec 14, 2026");

    QList<DayPoint> empty;
    for (int i = 0; i < 14; ++i)
        empty << pointOn(QDate(2026, 12, 1).addDays(i).toString(Qt::ISODate), 0);
    const auto none = HeaderFigures::allTime(empty, std::nullopt, 0, 0, 2026, fmt, say);
    EXPECT_EQ(none.average, "0/day");
    EXPECT_EQ(none.bestValue, "0");
    EXPECT_FALSE(none.bestNote);
    EXPECT_EQ(none.ringLabels, (QStringList{"0", "0"}));
    EXPECT_EQ(none.bars, QList<int>(14, 0));

    EXPECT_EQ(HeaderFigures::allTime(empty, std::nullopt, 2, 999, 2026, fmt, say).streakChip, "2-day streak");
    EXPECT_EQ(HeaderFigures::allTime(empty, std::nullopt, 2, 999, 2026, fmt, say).ringLabels, (QStringList{"999", "999"}));
}

TEST_F(HeaderFiguresTest, SummaryAgainstYesterdaySoFar)
{
    struct Case {
        const char* what;
        qint64 today;
        double soFar;
        qint64 yesterday;
        std::optional<QString> change;
        Color color;
        QString detail;
    };
    const Case cases[] = {
        {"fresh install", 0, 0, 0, std::nullopt, {}, "0 yesterday"},
        {"yesterday so far below 1", 40, 0.5, 12345, std::nullopt, {}, "12,345 yesterday"},
        {"equal", 500, 500, 900, "+0%", FixedColors::green, "vs yesterday"},
        {"none today", 0, 300, 900, QString::fromUtf8("\u2212100%"), FixedColors::red, "vs yesterday"},
        {"three times", 900, 300, 900, QString::fromUtf8("3.0\u00D7"), FixedColors::green, "vs yesterday"},
        {"a quarter more", 1250, 1000, 2000, "+25%", FixedColors::green, "vs yesterday"},
    };
    for (const Case& c : cases) {
        DayRecord today;
        today.hours[9] = c.today;
        const auto s = HeaderFigures::summary(today, c.soFar, c.yesterday, 0, fmt, say);
        EXPECT_EQ(s.change, c.change) << c.what;
        EXPECT_EQ(s.comparesWithYesterday, c.change.has_value()) << c.what;
        if (c.change) {
            EXPECT_EQ(s.changeColor, c.color) << c.what;
        }
        EXPECT_EQ(s.todayDetail, c.detail) << c.what;
    }
}

TEST_F(HeaderFiguresTest, SummaryRateAndActiveTime)
{
    struct Case {
        qint64 usageSeconds, activeMinutes;
        const char* value;
        const char* detail;
    };
    const Case cases[] = {
        {0, 0, "0m", "no typing yet"},
        {59 * 60, 1, "59m", "typing 1m"},
        {61 * 60, 61, "1h 1m", "typing 1h 1m"},
        {119, 0, "1m", "no typing yet"},
    };
    for (const Case& c : cases) {
        DayRecord today;
        if (c.usageSeconds)
            today.usage.append({3600, 3600 + c.usageSeconds});
        today.activeMinutes = c.activeMinutes;
        today.peakKPM = 1234;
        const auto s = HeaderFigures::summary(today, 0, 0, 42, fmt, say);
        EXPECT_EQ(s.activeValue, c.value);
        EXPECT_EQ(s.activeDetail, c.detail);
        EXPECT_EQ(s.rateValue, "42");
        EXPECT_EQ(s.rateDetail, "peak 1234/min today");  // plain digits, no grouping
    }
}

TEST_F(HeaderFiguresTest, BestDaysRankTheLaterDayFirstAmongEquals)
{
    const QList<DayPoint> history{pointOn("2026-12-15", 30000, 80, 0), pointOn("2026-12-14", 1),
                                  pointOn("2026-12-13", 20000, 95, 71),  pointOn("2026-12-12", 20000, 95, 0),
                                  pointOn("2026-12-11", 5000),         pointOn("2026-12-10", 4000),
                                  pointOn("2026-12-09", 4000, 0, 71)};
    const auto b = HeaderFigures::bestDays(history, "2026-12-15", 2026, true, "wpm", fmt, say);
    ASSERT_EQ(b.rows.size(), 5);
    EXPECT_EQ(b.rows[0].date, "Today");
    EXPECT_TRUE(b.rows[0].isToday);
    EXPECT_TRUE(b.rows[0].first);
    EXPECT_EQ(b.rows[1].date, "Sun, Dec 13");  // the later of two equal days first
    EXPECT_EQ(b.rows[2].date, "Sat, Dec 12");
    EXPECT_EQ(b.rows[4].date, "Thu, Dec 10");  // Dec 9 ties with Dec 10 and is left out
    EXPECT_EQ(b.rows[0].presses, "30,000");
    EXPECT_DOUBLE_EQ(b.rows[0].fraction, 1.0);
    ASSERT_EQ(b.records.size(), 2);
    EXPECT_EQ(b.records[0].label, "Peak speed");
    EXPECT_EQ(b.records[0].value, "95/min");
    EXPECT_EQ(b.records[0].date, "Dec 13");
    EXPECT_EQ(b.records[1].value, "71 wpm");
    EXPECT_EQ(b.records[1].date, "Dec 13");
    EXPECT_TRUE(b.footnote);

    // Today lower down still reads "Today"; a day of one press still has a bar of 5 px.
    const auto low = HeaderFigures::bestDays({pointOn("2026-12-14", 40000), pointOn("2026-12-15", 1)}, "2026-12-15",
                                             2026, false, "wpm", fmt, say);
    ASSERT_EQ(low.rows.size(), 2);
    EXPECT_EQ(low.rows[1].date, "Today");
    EXPECT_FALSE(low.rows[1].first);
    EXPECT_DOUBLE_EQ(HeaderFigures::barLength(low.rows[1].fraction), HeaderFigures::barMinimum);
    EXPECT_DOUBLE_EQ(HeaderFigures::barLength(low.rows[0].fraction), HeaderFigures::barWidth);
    EXPECT_TRUE(low.records.isEmpty());  // no rate and no speed: no records grid
    EXPECT_FALSE(low.footnote);

    // A peak day without a fastest day gives the one row.
    const auto peakOnly = HeaderFigures::bestDays({pointOn("2026-12-14", 40, 12)}, "2026-12-15", 2026, false, "wpm", fmt, say);
    ASSERT_EQ(peakOnly.records.size(), 1);
    EXPECT_EQ(peakOnly.records[0].label, "Peak speed");

    // Early in January, the December days carry their year and the January ones do not.
    const auto newYear = HeaderFigures::bestDays({pointOn("2027-01-02", 500), pointOn("2026-12-30", 900, 90)},
                                                 "2027-01-03", 2027, false, "wpm", fmt, say);
    ASSERT_EQ(newYear.rows.size(), 2);
    EXPECT_EQ(newYear.rows[0].date, "Wed, Dec 30, 2026");
    EXPECT_EQ(newYear.rows[1].date, "Sat, Jan 2");
    ASSERT_EQ(newYear.records.size(), 1);
    EXPECT_EQ(newYear.records[0].date, "Dec 30, 2026");
}
