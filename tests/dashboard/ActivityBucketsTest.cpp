#include "ActivityRig.h"
#include "dashboard/ActivityBucket.h"

#include <gtest/gtest.h>

using Slice = ActivityBucket::AppSlice;

namespace {

struct ActivityBuckets_ : ActivityRig {};

QStringList idsOf(const QList<Slice>& slices)
{
    QStringList ids;
    for (const Slice& slice : slices)
        ids.append(slice.id);
    return ids;
}

} // namespace

TEST_F(ActivityBuckets_, HourBarsTitlesLabelsAndCounts)
{
    DayRecord day;
    day.hours[23] = 40;
    day.leftClicks[23] = 3;
    day.pointerSeconds[23] = 70;
    day.usage = {{23 * 3600 + 600, 24 * 3600}};
    const auto bars = ActivityBuckets::hourBuckets(day, std::nullopt, say);
    ASSERT_EQ(bars.size(), 24);
    for (int h = 0; h < 23; ++h) {
        EXPECT_EQ(bars[h].presses, 0) << h;
        EXPECT_FALSE(bars[h].title.endsWith(QStringLiteral("now")));
    }
    EXPECT_EQ(bars[23].title, QStringLiteral("23:00 \u2013 00:00"));
    EXPECT_EQ(bars[23].label, QStringLiteral("23"));
    EXPECT_FALSE(bars[23].showsLabel);
    EXPECT_TRUE(bars[21].showsLabel);
    EXPECT_EQ(bars[23].presses, 40);
    EXPECT_EQ(bars[23].leftClicks, 3);
    EXPECT_EQ(bars[23].pointer, 70);
    EXPECT_EQ(bars[23].active, 3000);

    const auto today = ActivityBuckets::hourBuckets(day, 14, say);
    EXPECT_EQ(today[14].title, QStringLiteral("14:00 \u2013 now"));
    EXPECT_EQ(today[13].title, QStringLiteral("13:00 \u2013 14:00"));
}

TEST_F(ActivityBuckets_, BrightnessIsTheTimeWeightedMean)
{
    DayRecord day;
    day.brightness[10] = 60 * 30 + 80 * 90;
    day.brightnessSeconds[10] = 120;
    const auto bars = ActivityBuckets::hourBuckets(day, std::nullopt, say);
    EXPECT_DOUBLE_EQ(*bars[10].brightness, 0.75);
    EXPECT_FALSE(bars[11].brightness);

    // A month whose only samples are on one day takes that day's mean; one without has none.
    DayRecord sampled = day;
    const QList<DayPoint> days = {point(QDate(2026, 2, 27), DayRecord()), point(QDate(2026, 2, 28), sampled),
                                  point(QDate(2026, 3, 1), DayRecord())};
    const auto months = ActivityBuckets::monthBuckets(days, fmt);
    ASSERT_EQ(months.size(), 2);
    EXPECT_DOUBLE_EQ(*months[0].brightness, 0.75);
    EXPECT_FALSE(months[1].brightness);
}

TEST_F(ActivityBuckets_, AppSlicesAreOrderedAndDropped)
{
    const QList<Slice> entries = {{"org.idle", 0, 0, 0},       {"org.viewer", 0, 0, 12}, {"vantel", 50, 0, 0},
                                  {"org.b", 10, 1, 300},       {"org.a", 10, 0, 300},    {"org.c", 10, 5, 900},
                                  {"org.Z", 10, 0, 300}};
    EXPECT_EQ(idsOf(ActivityBuckets::apps(entries)),
              (QStringList{"org.c", "org.Z", "org.a", "org.b", "org.viewer"}));
    // Hour bars take the apps of that hour only.
    DayRecord day;
    day.appHours["org.editor"].presses[9] = 30;
    day.appHours["org.editor"].clicks[9] = 2;
    day.appHours["org.mail"].seconds[10] = 60;
    const auto bars = ActivityBuckets::hourBuckets(day, std::nullopt, say);
    EXPECT_EQ(bars[9].apps, (QList<Slice>{{"org.editor", 30, 2, 0}}));
    EXPECT_EQ(bars[10].apps, (QList<Slice>{{"org.mail", 0, 0, 60}}));
    EXPECT_TRUE(bars[11].apps.isEmpty());
}

TEST_F(ActivityBuckets_, DayBarsLabelsTitlesAndApps)
{
    QList<DayPoint> week;
    for (int i = 0; i < 7; ++i)
        week.append(point(QDate(2026, 2, 24).addDays(i), presses(10 * i)));
    const auto bars = ActivityBuckets::dayBuckets(week, fmt, say);
    ASSERT_EQ(bars.size(), 7);
    EXPECT_EQ(bars[0].label, QStringLiteral("Tue"));
    for (const auto& bar : bars)
        EXPECT_TRUE(bar.showsLabel);
    EXPECT_EQ(bars[6].title, QStringLiteral("Today"));
    EXPECT_EQ(bars[5].title, QStringLiteral("Sun, Mar 1"));
    EXPECT_EQ(bars[5].presses, 50);

    QList<DayPoint> month;
    for (int i = 0; i < 30; ++i)
        month.append(point(QDate(2026, 2, 1).addDays(i), DayRecord()));
    const auto thirty = ActivityBuckets::dayBuckets(month, fmt, say);
    QList<int> shown;
    for (const auto& bar : thirty)
        if (bar.showsLabel)
            shown.append(bar.id);
    EXPECT_EQ(shown, (QList<int>{4, 9, 14, 19, 24, 29}));
    EXPECT_EQ(thirty[29].label, QStringLiteral("2"));  // 2 March, the day of the month
    EXPECT_TRUE(ActivityBuckets::dayBuckets({}, fmt, say).isEmpty());

    // Apps are the union of presses and seconds; clicks come from the hours; an app found only in
    // the hours gets nothing.
    DayRecord day;
    day.appPresses["org.editor"] = 500;
    day.appSeconds["org.editor"] = 3600;
    day.appSeconds["org.viewer"] = 120;
    day.appHours["org.editor"].clicks[9] = 4;
    day.appHours["org.editor"].clicks[15] = 6;
    day.appHours["org.ghost"].presses[9] = 99;
    const auto one = ActivityBuckets::dayBuckets({point(QDate(2026, 3, 2), day)}, fmt, say);
    EXPECT_EQ(one[0].apps, (QList<Slice>{{"org.editor", 500, 10, 3600}, {"org.viewer", 0, 0, 120}}));
}

TEST_F(ActivityBuckets_, TheYearRangeGroupsByMonth)
{
    std::map<QString, DayRecord> days;
    for (int d = 0; d < 400; ++d) {
        DayRecord record = presses(100);
        record.usage = {{9 * 3600, 10 * 3600}};
        record.appPresses["org.editor"] = 60;
        record.appSeconds["org.editor"] = 1800;
        days[daysAgo(d)] = record;
    }
    keep(days);
    const QList<DayPoint> year = history->yearByMonth(clock.now());
    const auto months = ActivityBuckets::monthBuckets(year, fmt);
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months[0].title, QStringLiteral("April 2025"));
    EXPECT_EQ(months[0].label, QStringLiteral("Apr"));
    EXPECT_EQ(months[0].presses, 30 * 100);
    EXPECT_EQ(months[0].active, 30 * 3600);
    EXPECT_EQ(months[10].presses, 28 * 100);  // February
    EXPECT_EQ(months[11].title, QStringLiteral("March 2026"));
    EXPECT_EQ(months[11].presses, 2 * 100);   // the current month, partial
    EXPECT_EQ(months[11].apps, (QList<Slice>{{"org.editor", 120, 0, 3600}}));
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(months[i].id, i);
        EXPECT_TRUE(months[i].showsLabel);
    }
    EXPECT_TRUE(ActivityBuckets::monthBuckets({}, fmt).isEmpty());
}
