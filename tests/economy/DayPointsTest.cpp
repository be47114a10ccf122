#include "economy/DayPoints.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace daypointstest {

DayRecord typed(std::initializer_list<std::pair<int, qint64>> hours)
{
    DayRecord record;
    for (const auto& [hour, presses] : hours)
        record.hours[hour] = presses;
    return record;
}

TEST(DayPoints, WorkedDays)
{
    // A full day: 20,000 presses over two hours, 2,000 clicks, 350 minutes at the keys, the goal
    // met on the twelfth day in a row.
    DayRecord full = typed({{9, 10000}, {10, 10000}});
    full.leftClicks[9] = 1500;
    full.rightClicks[10] = 500;
    full.usage = {{9 * 3600, 9 * 3600 + 21000}};
    EXPECT_EQ(DayPoints::of(full, 10000, 12, 0), (DayPoints{200, 50, 35, 30, 50, 0}));
    EXPECT_EQ(DayPoints::of(full, 10000, 12, 0).total(), 365);

    // An hour past the cap and robotic presses: 25,000 in one hour count 20,000, less 500
    // robotic, while the goal counts all of them.
    DayRecord capped = typed({{14, 25000}});
    capped.robotic = 500;
    capped.leftClicks[14] = 40;
    capped.usage = {{0, 7199}};
    EXPECT_EQ(DayPoints::of(capped, 10000, 1, 0), (DayPoints{195, 1, 11, 30, 5, 0}));
    EXPECT_EQ(DayPoints::of(capped, 10000, 1, 0).total(), 242);

    // A short day without the goal: 6,000 presses, 1,999 clicks, three breaks.
    DayRecord light = typed({{20, 6000}});
    light.leftClicks[20] = 1999;
    light.usage = {{72000, 72599}, {80000, 80601}};
    EXPECT_EQ(DayPoints::of(light, 10000, 3, 3), (DayPoints{60, 49, 2, 0, 15, 30}));
    EXPECT_EQ(DayPoints::of(light, 10000, 3, 3).total(), 156);
    // However long the run and however many breaks, each part has its ceiling.
    EXPECT_EQ(DayPoints::of(light, 10000, 30, 9).streak + DayPoints::of(light, 10000, 30, 9).breaks, 90);
}

TEST(DayPoints, KeyPointsByTier)
{
    const std::pair<qint64, qint64> rows[] = {{19999, 199}, {20000, 200}, {20199, 200}, {20200, 201},
                                              {40000, 300}, {50000, 300}};
    for (const auto& [presses, points] : rows) {
        DayRecord record;
        for (int h = 0; presses - 10000 * h > 0; ++h)
            record.hours[h] = std::min<qint64>(10000, presses - 10000 * h);
        EXPECT_EQ(DayPoints::of(record, 10000, 0, 0).keys, points) << presses;
    }
    // A goal of nothing still leaves two presses a tier: nothing earns.
    EXPECT_EQ(DayPoints::of(typed({{3, 50000}}), 0, 0, 0).keys, 0);
    // More robotic presses than real ones: no key points, and the goal is missed.
    DayRecord robotic = typed({{3, 500}});
    robotic.robotic = 900;
    EXPECT_EQ(DayPoints::of(robotic, 1, 0, 0), (DayPoints{0, 0, 0, 0, 0, 0}));
    // An empty day earns only its breaks.
    EXPECT_EQ(DayPoints::of(DayRecord(), 10000, 12, 2), (DayPoints{0, 0, 0, 0, 0, 20}));
}

TEST(DayPoints, TheRunEndsOnTheDayItself)
{
    DayMap days;
    const auto put = [&](const char* key, qint64 presses) {
        days[QString::fromLatin1(key)] = std::make_shared<const DayRecord>(typed({{9, presses}}));
    };
    put("2026-02-27", 10);
    put("2026-02-28", 10);
    put("2026-03-01", 10);
    put("2026-03-02", 0);
    EXPECT_EQ(daypoints::streakEndingOn(days, QStringLiteral("2026-03-01")), 3);
    EXPECT_EQ(daypoints::streakEndingOn(days, QStringLiteral("2026-02-27")), 1);
    EXPECT_EQ(daypoints::streakEndingOn(days, QStringLiteral("2026-03-02")), 0);  // no presses that day
    EXPECT_EQ(daypoints::streakEndingOn(days, QStringLiteral("2026-03-05")), 0);  // not stored
    EXPECT_EQ(daypoints::streakEndingOn(days, QStringLiteral("yesterday")), 0);
}

TEST(DayPoints, HourlyUsageClipsAndCaps)
{
    DayRecord record;
    record.usage = {{3500, 3700}, {-50, 30}, {7200, 9000}, {8000, 10800}, {86000, 90000}};
    const std::array<qint64, 24> seconds = daypoints::hourlyUsage(record);
    EXPECT_EQ(seconds[0], 100 + 30);
    EXPECT_EQ(seconds[1], 100);
    EXPECT_EQ(seconds[2], 3600);  // two spans that overlap within the hour
    EXPECT_EQ(seconds[23], 400);
}

TEST(DayPoints, TheHourPayoutSendsTodaySoFar)
{
    DayRecord record = typed({{9, 300}, {14, 200}, {15, 999}});
    record.leftClicks[14] = 4;
    record.rightClicks[14] = 1;
    record.usage = {{14 * 3600, 16 * 3600}};
    record.peakKPM = 80;
    const QJsonObject entry = daypoints::dayEntry(QStringLiteral("2026-03-02"), record, 2, 14);
    EXPECT_EQ(entry.value(u"keys")[9].toInteger(), 300);
    EXPECT_EQ(entry.value(u"keys")[14].toInteger(), 200);
    EXPECT_EQ(entry.value(u"keys")[15].toInteger(), 0);
    EXPECT_EQ(entry.value(u"clicks")[14].toInteger(), 5);
    EXPECT_EQ(entry.value(u"active")[14].toInteger(), 3600);
    EXPECT_EQ(entry.value(u"active")[15].toInteger(), 0);
    EXPECT_EQ(entry.value(u"peak").toInteger(), 80);
    EXPECT_EQ(entry.value(u"breaks").toInteger(), 2);
}

} // namespace daypointstest
