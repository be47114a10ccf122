#include "dashboard/DayCardFigures.h"

#include <gtest/gtest.h>

namespace {
DayRecord busyHours(std::initializer_list<std::pair<int, qint64>> hours)
{
    DayRecord day;
    for (const auto& [hour, presses] : hours)
        day.hours[hour] = presses;
    return day;
}
} // namespace

TEST(DayCardFigures, AnEmptyDay)
{
    const DayCardFigures figures = DayCardFigures::of(DayRecord(), 10000, 0);
    EXPECT_EQ(figures.total, 0);
    EXPECT_EQ(figures.tallestHour, 1);
    EXPECT_EQ(figures.progress, 0);
    EXPECT_EQ(figures.percent, 0);
    EXPECT_EQ(figures.topKey, std::nullopt);
    EXPECT_EQ(figures.activeMinutes, 0);
    EXPECT_EQ(figures.clicks, 0);
    EXPECT_EQ(figures.peak, 0);
    EXPECT_EQ(figures.barHeight(0), 4);
    EXPECT_TRUE(DayCardFigures::tops(DayRecord(), true, "vantel").isEmpty());
}

TEST(DayCardFigures, FiguresOfABusyDay)
{
    DayRecord day = busyHours({{9, 3000}, {14, 1500}, {22, 1}});
    day.keys = {{0, 900}, {4, 1200}, {49, 1200}};
    day.usage = {{0, 3599}, {7200, 7200 + 90 * 60 + 59}};
    day.leftClicks[9] = 40;
    day.rightClicks[14] = 2;
    day.peakKPM = 212;
    const DayCardFigures figures = DayCardFigures::of(day, 10000, 5);
    EXPECT_EQ(figures.total, 4501);
    EXPECT_EQ(figures.tallestHour, 3000);
    EXPECT_DOUBLE_EQ(figures.progress, 0.4501);
    EXPECT_EQ(figures.percent, 45);
    EXPECT_EQ(figures.topKey, 4);  // the smaller code of two equal counts
    EXPECT_EQ(figures.activeMinutes, 150);  // 59:59 + 1:30:59, the seconds dropped once
    EXPECT_EQ(figures.clicks, 42);
    EXPECT_EQ(figures.peak, 212);
    EXPECT_TRUE(figures.showsStreak());
    EXPECT_EQ(figures.barHeight(3000), 54);
    EXPECT_EQ(figures.barHeight(1500), 27);
    EXPECT_EQ(figures.barHeight(1), 4);
}

TEST(DayCardFigures, ThePercentIsCappedWhileTheRingIsNot)
{
    struct Case {
        qint64 total;
        int goal;
        int percent;
        double progress;
    };
    const Case cases[] = {{9999, 10000, 99, 0.9999},     {10000, 10000, 100, 1.0},   {99'990, 10000, 999, 9.999},
                          {100'000, 10000, 999, 10.0},    {250'000, 10000, 999, 25.0}, {5, 0, 500, 5.0}};
    for (const Case& c : cases) {
        const auto figures = DayCardFigures::of(busyHours({{10, c.total}}), c.goal, 0);
        EXPECT_EQ(figures.percent, c.percent) << c.total;
        EXPECT_DOUBLE_EQ(figures.progress, c.progress) << c.total;
    }
}

TEST(DayCardFigures, TheStreakPillFromTwoDays)
{
    const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {2, true}, {40, true}};
    for (const auto& [streak, shows] : cases)
        EXPECT_EQ(DayCardFigures::of(DayRecord(), 10000, streak).showsStreak(), shows) << streak;
}

TEST(DayCardFigures, TopThreeWithTies)
{
    // Codes compare as numbers (9 before 10), ids as strings ("B" before "a").
    CodeCounts keys{{10, 5}, {9, 5}, {3, 0}, {100, 7}, {2, 1}};
    EXPECT_EQ(DayCardFigures::top3(keys), (QList<std::pair<qint64, qint64>>{{100, 7}, {9, 5}, {10, 5}}));
    AppCounts apps{{"org.b", 4}, {"org.B", 4}, {"org.a", 4}, {"org.c", 9}};
    EXPECT_EQ(DayCardFigures::top3(apps),
              (QList<std::pair<QString, qint64>>{{"org.c", 9}, {"org.B", 4}, {"org.a", 4}}));
    EXPECT_TRUE(DayCardFigures::top3(CodeCounts{{1, 0}, {2, -4}}).isEmpty());
}

TEST(DayCardFigures, TopBlocks)
{
    DayRecord day = busyHours({{9, 100}});
    day.keys = {{0, 60}, {1, 40}};
    day.appPresses = {{"org.mozilla.firefox", 30}, {"vantel", 500}, {"org.gnome.Terminal", 70}};
    day.shortcuts = {{2056, 12}, {2057, 3}};
    auto tops = DayCardFigures::tops(day, true, "vantel");
    EXPECT_EQ(tops.keys.size(), 2);
    EXPECT_EQ(tops.apps, (QList<std::pair<QString, qint64>>{{"org.gnome.Terminal", 70}, {"org.mozilla.firefox", 30}}));
    EXPECT_EQ(tops.shortcuts.first().first, 2056);
    // Apps not counted: no apps block, whatever the record holds.
    EXPECT_TRUE(DayCardFigures::tops(day, false, "vantel").apps.isEmpty());
    // Without an id of our own nothing is dropped.
    EXPECT_EQ(DayCardFigures::tops(day, true, QString()).apps.first().first, "vantel");
    // Shortcuts and apps without a key press: no blocks at all.
    DayRecord noKeys;
    noKeys.appPresses = {{"org.a", 3}};
    noKeys.shortcuts = {{2056, 1}};
    EXPECT_TRUE(DayCardFigures::tops(noKeys, true, "vantel").isEmpty());
}
