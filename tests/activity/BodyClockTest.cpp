#include "app/TestClock.h"
#include "activity/BodyClock.h"

#include <gtest/gtest.h>

using BodyClock::Phase;
using BodyClock::Sleep;

namespace {


QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, 1).addDays(day), QTime(0, 0), utc).addSecs(hour * 3600 + minute * 60);
}

const SleepWindow elevenToSeven{1380, 420, 6, std::nullopt};

} // namespace

TEST(BodyClock, Phase)
{
    struct Row {
        const char* what;
        SleepWindow window;
        std::optional<Sleep> lastSleep;
        QDateTime now;
        Phase expected;
    };
    const Row rows[] = {
        {"half an hour after waking", elevenToSeven, Sleep{at(0, 1), at(0, 12)}, at(0, 12, 30), Phase::justWoke()},
        {"late after a long nap", elevenToSeven, Sleep{at(0, 11), at(0, 15)}, at(0, 23, 30), Phase::awake()},
        {"late after a night", elevenToSeven, Sleep{at(-1, 23), at(0, 7)}, at(0, 23, 30), Phase::late(30)},
        {"no sleep known", SleepWindow::fallback(), std::nullopt, at(1, 1), Phase::late(60)},
        {"the window's end", SleepWindow::fallback(), std::nullopt, at(1, 7), Phase::awake()},
        {"daytime", elevenToSeven, std::nullopt, at(0, 14), Phase::awake()},
    };
    for (const Row& row : rows)
        EXPECT_EQ(BodyClock::phase(row.window, row.lastSleep, row.now, utc), row.expected) << row.what;
}

TEST(BodyClock, AWindowLongerThanANightIsNightOnlyInItsLastTwelveHours)
{
    // A computer left at 17:00 and used again at 09:00: 17:05 is evening, 21:00 is night.
    const SleepWindow officeHours{1020, 540, 10, std::nullopt};
    struct Row {
        SleepWindow window;
        QDateTime now;
        bool night;
    };
    const Row rows[] = {
        {officeHours, at(0, 17, 5), false}, {officeHours, at(0, 20, 59), false}, {officeHours, at(0, 21), true},
        {officeHours, at(1, 8, 59), true},  {officeHours, at(1, 12), false},     {elevenToSeven, at(0, 23, 5), true},
        {SleepWindow::fallback(), at(1, 0, 30), true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(BodyClock::isNight(row.window, BodyClock::phase(row.window, std::nullopt, row.now, utc)), row.night)
            << row.now.toString(Qt::ISODate).toStdString();
}

TEST(BodyClock, NightsLieNearTheWindowOrCoverTheSmallHours)
{
    EXPECT_TRUE((Sleep{at(0, 21), at(1, 2)}.isNight(elevenToSeven, utc)));
    EXPECT_FALSE((Sleep{at(0, 13), at(0, 17)}.isNight(elevenToSeven, utc)));
    EXPECT_FALSE((Sleep{at(0, 23), at(1, 2)}.isNight(elevenToSeven, utc)));  // under 3.5 hours
    // Far from a 12:00-to-20:00 window but from 02:00 to 09:00: still a night.
    EXPECT_TRUE((Sleep{at(0, 2), at(0, 9)}.isNight(SleepWindow{720, 1200, 4, {}}, utc)));
}

TEST(BodyClock, LastSleepFollowsTheNewestNight)
{
    const QList<SleepWindow::Span> nights{{at(0, 23, 40), at(1, 7, 30)}, {at(1, 13), at(1, 17)}};
    const auto found = BodyClock::nextLastSleep(nights, elevenToSeven, std::nullopt, at(1, 18), utc);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, (Sleep{at(0, 23, 40), at(1, 7, 30)}));  // the afternoon is no night

    // A night ending more than two minutes before the published one is not taken; less is.
    const Sleep published{at(0, 23), at(1, 7, 30)};
    const QList<SleepWindow::Span> earlier{{at(0, 23), at(1, 7, 27)}};
    EXPECT_EQ(BodyClock::nextLastSleep(earlier, elevenToSeven, published, at(1, 9), utc), published);
    const QList<SleepWindow::Span> slightly{{at(0, 23), at(1, 7, 29)}};
    EXPECT_EQ(BodyClock::nextLastSleep(slightly, elevenToSeven, published, at(1, 9), utc),
              (Sleep{at(0, 23), at(1, 7, 29)}));
}

TEST(BodyClock, LastSleepIsForgottenAfterThirtySixHours)
{
    const Sleep night{at(0, 23), at(1, 7)};
    EXPECT_EQ(BodyClock::nextLastSleep({}, elevenToSeven, night, at(2, 18, 59), utc), night);
    EXPECT_EQ(BodyClock::nextLastSleep({}, elevenToSeven, night, at(2, 19), utc), std::nullopt);
}
