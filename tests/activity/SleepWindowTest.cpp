#include "app/TestClock.h"
#include "activity/SleepWindow.h"

#include <gtest/gtest.h>

namespace {

const QDate firstDay(2026, 3, 1);

QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(firstDay.addDays(day), QTime(0, 0), utc).addSecs(hour * 3600 + minute * 60);
}

SleepWindow::Day day(int index, QList<std::pair<int, int>> usage)
{
    return {QDateTime(firstDay.addDays(index), QTime(0, 0), utc), std::move(usage)};
}

// `count` days, each used from `wake` to `bed` (seconds of the day): the nights between them.
QList<SleepWindow::Day> regularDays(int count, int wake = 7 * 3600, int bed = 23 * 3600)
{
    QList<SleepWindow::Day> days;
    for (int i = 0; i < count; ++i)
        days.append(day(i, {{wake, bed}}));
    return days;
}

} // namespace

TEST(SleepWindow, NoUsageGivesNoStretchesAndNoWindow)
{
    EXPECT_TRUE(SleepWindow::stretchesAway(regularDays(0), {}).isEmpty());
    EXPECT_TRUE(SleepWindow::stretchesAway({day(0, {}), day(1, {})}, {}).isEmpty());
    EXPECT_FALSE(SleepWindow::learn({day(0, {}), day(1, {})}, utc));
}

TEST(SleepWindow, FourNightsAreNeeded)
{
    EXPECT_FALSE(SleepWindow::learn(regularDays(4), utc));  // three nights
    const auto window = SleepWindow::learn(regularDays(5), utc);
    ASSERT_TRUE(window);
    EXPECT_EQ(*window, (SleepWindow{1380, 420, 4, std::nullopt}));
}

TEST(SleepWindow, NightsOfAtMostEighteenHoursCount)
{
    // Used 06:00 to 12:00 only: the nights last exactly 18 hours; one second more and none count.
    EXPECT_TRUE(SleepWindow::learn(regularDays(5, 6 * 3600, 12 * 3600), utc));
    EXPECT_FALSE(SleepWindow::learn(regularDays(5, 6 * 3600, 12 * 3600 - 1), utc));
}

TEST(SleepWindow, GapsOfTwentyMinutesMakeAStretch)
{
    struct Row {
        int gap;
        qsizetype stretches;
    };
    for (const Row row : {Row{1199, 0}, Row{1200, 1}}) {
        const auto found = SleepWindow::stretchesAway({day(0, {{3600, 7200}, {7200 + row.gap, 9000}})}, {});
        EXPECT_EQ(found.size(), row.stretches) << row.gap;
    }
}

TEST(SleepWindow, ShortActivityInTheNightJoinsTheStretches)
{
    // Active 03:00 for 8 minutes: one stretch from the evening to the morning; 11 minutes: two.
    for (const auto& [minutes, expected] : {std::pair{8, 1}, std::pair{11, 2}}) {
        const auto found = SleepWindow::stretchesAway(
            {day(0, {{20 * 3600, 23 * 3600}}), day(1, {{3 * 3600, 3 * 3600 + minutes * 60}, {7 * 3600, 9 * 3600}})}, {});
        ASSERT_EQ(found.size(), expected) << minutes;
        EXPECT_EQ(found.first().start, at(0, 23));
        EXPECT_EQ(found.last().end, at(1, 7));
    }
}

TEST(SleepWindow, ExtraSpansCloseAStretch)
{
    const auto found = SleepWindow::stretchesAway({day(0, {{20 * 3600, 23 * 3600 + 40 * 60}})},
                                                  {{at(1, 7, 30), at(1, 7, 30)}});
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0], (SleepWindow::Span{at(0, 23, 40), at(1, 7, 30)}));
}

TEST(SleepWindow, MeanIsCircular)
{
    EXPECT_EQ(SleepWindow::circularMean({1420, 10, 1435, 5}).mean, 1438);
    EXPECT_EQ(SleepWindow::circularMean({}).mean, 0);
    EXPECT_DOUBLE_EQ(SleepWindow::circularMean({}).agreement, 0);
    EXPECT_NEAR(SleepWindow::circularMean({600, 600}).agreement, 1.0, 1e-12);
}

TEST(SleepWindow, MinutesPastBedtime)
{
    const SleepWindow window{1380, 420, 5, std::nullopt};
    struct Row {
        int hour, minute;
        std::optional<int> past;
    };
    for (const Row row : {Row{23, 30, 30}, Row{6, 59, 479}, Row{7, 0, std::nullopt}, Row{12, 0, std::nullopt},
                          Row{23, 0, 0}}) {
        EXPECT_EQ(window.minutesPastBedtime(at(0, row.hour, row.minute), utc), row.past) << row.hour << ":" << row.minute;
    }
    EXPECT_FALSE((SleepWindow{600, 600, 4, {}}.minutesPastBedtime(at(0, 10), utc)));
}

TEST(SleepWindow, SpokenToTheQuarterHour)
{
    for (const auto& [minutes, text] : {std::pair{1380, "23:00"}, std::pair{1389, "23:15"}, std::pair{1439, "00:00"},
                                        std::pair{0, "00:00"}, std::pair{457, "07:30"}, std::pair{458, "07:45"}})
        EXPECT_EQ(SleepWindow::spoken(minutes), QLatin1String(text)) << minutes;
}

namespace {

// Eight nights from 23:00 to 07:00, then two later ones starting at the given minutes past
// midnight, the last ending on `lastNightDay`, and the last day point on day 10.
QList<SleepWindow::Day> movedDays(int ninth, int tenth, int lastNightDay = 10)
{
    QList<SleepWindow::Day> days;
    for (int i = 0; i < 8; ++i)
        days.append(day(i, {{7 * 3600, 23 * 3600}}));
    days.append(day(8, {{7 * 3600, 86400}}));
    auto lateNight = [&](int index, int startMinute, bool stayUp) {
        QList<std::pair<int, int>> usage{{0, startMinute * 60}, {7 * 3600, stayUp ? 86400 : 20 * 3600}};
        days.append(day(index, usage));
    };
    lateNight(9, ninth, true);
    lateNight(10, tenth, false);
    for (int i = 11; i <= lastNightDay; ++i)
        days.append(day(i, {}));
    return days;
}

} // namespace

TEST(SleepWindow, TwoLateNightsMoveTheBedtime)
{
    const auto window = SleepWindow::learn(movedDays(90, 100), utc);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->nights, 10);
    EXPECT_EQ(window->bedtime, 95);
    EXPECT_EQ(window->movedFrom, 1410);
    EXPECT_EQ(window->wake, 420);
}

TEST(SleepWindow, TheMoveNeedsTwoCloseConsecutiveRecentNights)
{
    // 80 minutes apart; one of them under 90 minutes from the usual bedtime.
    for (const auto& [ninth, tenth] : {std::pair{90, 170}, std::pair{30, 100}}) {
        const auto window = SleepWindow::learn(movedDays(ninth, tenth), utc);
        ASSERT_TRUE(window) << ninth << " " << tenth;
        EXPECT_FALSE(window->movedFrom) << ninth << " " << tenth;
        EXPECT_LE(SleepWindow::circularDistance(window->bedtime, 1380), 30) << window->bedtime;
    }
    // The later night ended two days before today.
    const auto old = SleepWindow::learn(movedDays(90, 100, 12), utc);
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->movedFrom);
}
