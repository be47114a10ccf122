#include "app/Tiredness.h"
#include "platform/Defaults.h"
#include "platform/ReferenceDate.h"
#include "watchers/ScreenBrightness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QDateTime start(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc());

// One-second working ticks with every factor 1.
void work(Tiredness& t, int seconds, int breakMinutes = 50, QDateTime from = start)
{
    for (int i = 1; i <= seconds; ++i)
        t.update(false, 0, 1, 1, from.addSecs(i - 1), from.addSecs(i), [] { return 1.0; }, breakMinutes);
}

// Idle ticks from `from`, the last input at `from`.
std::optional<double> rest(Tiredness& t, const QDateTime& from, int seconds)
{
    std::optional<double> ended;
    for (int i = 5; i <= seconds; ++i)
        t.update(true, i, 1, 1, from.addSecs(i - 1), from.addSecs(i), nullptr, 50);
    return ended;
}

} // namespace

TEST(Tiredness, RisesWithWork)
{
    struct Row {
        int minutes;
        int breakMinutes;
        double level;
    };
    for (const Row row : {Row{50, 50, 1.0}, Row{100, 50, 1.6}, Row{1, 1, 1.0}, Row{1, 0, 1.0}, Row{25, 25, 1.0}}) {
        Tiredness t;
        work(t, row.minutes * 60, row.breakMinutes);
        EXPECT_NEAR(t.level(), row.level, 1e-9) << row.minutes << " min at " << row.breakMinutes;
    }
    Tiredness t;
    work(t, 10 * 3600);
    EXPECT_LT(t.level(), Tiredness::ceiling);
}

TEST(Tiredness, FallsWithRest)
{
    struct Row {
        int seconds;
        double level;
    };
    for (const Row row : {Row{600, 0.6}, Row{1200, 1.2 * std::exp2(-std::pow(2.0, 1.6))}}) {
        Tiredness t;
        t.setLevel(1.2);
        rest(t, start, row.seconds);
        ASSERT_TRUE(t.restStart());
        EXPECT_EQ(*t.restStart(), start);  // the rest began at the last input
        EXPECT_NEAR(t.level(), row.level, 1e-9) << row.seconds;
    }
    EXPECT_NEAR(1.2 * std::exp2(-std::pow(2.0, 1.6)), 0.147, 0.001);
}

TEST(Tiredness, WorkAfterRestEndsIt)
{
    Tiredness t;
    t.setLevel(1.0);
    rest(t, start, 400);
    const auto ended = t.update(false, 0, 1, 1, start.addSecs(400), start.addSecs(401), [] { return 1.0; }, 50);
    ASSERT_TRUE(ended);
    EXPECT_DOUBLE_EQ(*ended, 401);
    EXPECT_FALSE(t.restStart());
    EXPECT_FALSE(t.levelBeforeRest());
}

TEST(Tiredness, ALongGapIsARest)
{
    // Two hours asleep, typing at the first tick after: decayed over the whole gap, no work added.
    Tiredness t;
    t.setLevel(1.5);
    const QDateTime woke = start.addSecs(7200);
    bool asked = false;
    const auto ended = t.update(false, 0, 3600, 7200, start, woke, [&] { asked = true; return 1.0; }, 50);
    ASSERT_TRUE(ended);
    EXPECT_DOUBLE_EQ(*ended, 7200);
    EXPECT_FALSE(asked);
    EXPECT_NEAR(t.level(), Tiredness::rested(1.5, 7200), 1e-12);
    EXPECT_EQ(Tiredness::freshnessAfter(7200), 0.25);
}

TEST(Tiredness, FreshnessAfterLongRests)
{
    struct Row {
        double seconds;
        std::optional<double> freshness;
    };
    for (const Row row : {Row{7199, std::nullopt}, Row{7200, 0.25}, Row{14400, 0.625}, Row{21600, 1.0}, Row{40000, 1.0}})
        EXPECT_EQ(Tiredness::freshnessAfter(row.seconds), row.freshness) << row.seconds;
}

TEST(Tiredness, FreshnessFadesWithWorkThenDropsToZero)
{
    Tiredness t;
    t.setFreshness(0.06);
    work(t, 23 * 60);
    EXPECT_GT(t.freshness(), 0.05);
    work(t, 60, 50, start.addSecs(23 * 60));
    EXPECT_DOUBLE_EQ(t.freshness(), 0);
}

TEST(Tiredness, FreshnessSlowsTiring)
{
    Tiredness fresh, tired;
    fresh.setFreshness(1.0);
    work(fresh, 600);
    work(tired, 600);
    EXPECT_LT(fresh.level(), tired.level());
}

TEST(Tiredness, ARestIsCreditedOnceWhenItBeganTired)
{
    platform::Defaults defaults;
    Tiredness t;
    t.setLevel(0.7);
    rest(t, start, 3600);
    EXPECT_FALSE(t.creditRest(3600, start.addSecs(3600), defaults));

    Tiredness tired;
    tired.setLevel(0.8);
    rest(tired, start, 299);
    EXPECT_FALSE(tired.creditRest(299, start.addSecs(299), defaults));
    rest(tired, start, 300);
    EXPECT_TRUE(tired.creditRest(300, start.addSecs(300), defaults));
    EXPECT_EQ(defaults.number(QStringLiteral("creditedRest")), ReferenceDate::seconds(start));
    rest(tired, start, 600);
    EXPECT_FALSE(tired.creditRest(600, start.addSecs(600), defaults));
}

TEST(Tiredness, SurvivesARestart)
{
    platform::Defaults defaults;
    Tiredness before;
    work(before, 50 * 60);
    before.setFreshness(0.4);
    const QDateTime quit = start.addSecs(50 * 60);
    before.persist(defaults, quit);
    EXPECT_FALSE(defaults.contains(QStringLiteral("restStart")));
    EXPECT_EQ(defaults.number(QStringLiteral("fatigueSaved")), ReferenceDate::seconds(quit));

    // An hour later: the time away was rest from the save.
    Tiredness after;
    after.restore(defaults, quit.addSecs(3600));
    EXPECT_NEAR(after.level(), before.level() * std::exp2(-std::pow(6.0, 1.6)), 1e-12);
    EXPECT_EQ(after.restStart(), quit);
    EXPECT_DOUBLE_EQ(after.freshness(), 0.4);

    // A rest in progress at quit goes on from its own start.
    Tiredness resting;
    resting.setLevel(1.2);
    rest(resting, start, 120);
    resting.persist(defaults, start.addSecs(120));
    Tiredness back;
    back.restore(defaults, start.addSecs(600));
    EXPECT_EQ(back.restStart(), start);
    EXPECT_NEAR(back.level(), 0.6, 1e-9);
}

TEST(Tiredness, NeverSavedOrMalformedStateStartsAtZero)
{
    platform::Defaults defaults;
    Tiredness t;
    t.restore(defaults, start);
    EXPECT_EQ(t.level(), 0);
    defaults.set(QStringLiteral("fatigueSaved"), QStringLiteral("yesterday"));
    defaults.set(QStringLiteral("fatigue"), 2.0);
    t.restore(defaults, start);
    EXPECT_EQ(t.level(), 0);
    EXPECT_FALSE(t.restStart());
}

TEST(Tiredness, WorkFactors)
{
    EXPECT_DOUBLE_EQ(Tiredness::brightnessFactor(std::nullopt, 0.3), 1);
    EXPECT_DOUBLE_EQ(Tiredness::brightnessFactor(0.2, 0.3), 1);
    EXPECT_DOUBLE_EQ(Tiredness::brightnessFactor(0.5, 0.3), 1.075);
    EXPECT_DOUBLE_EQ(Tiredness::brightnessFactor(1.0, 0.3), 1.15);

    EXPECT_FALSE(Tiredness::typicalPace({{3000, 60}, {4000, 60}, {100, 29}}));
    // Rates 50, 60, 70, 80: the upper middle.
    EXPECT_EQ(Tiredness::typicalPace({{4800, 60}, {3000, 60}, {4200, 60}, {3600, 60}, {9999, 10}}), 70);
    EXPECT_DOUBLE_EQ(Tiredness::paceFactor(std::nullopt, 200), 1);
    EXPECT_DOUBLE_EQ(Tiredness::paceFactor(50, 50), 1);
    EXPECT_DOUBLE_EQ(Tiredness::paceFactor(50, 75), 1.1);
    EXPECT_DOUBLE_EQ(Tiredness::paceFactor(50, 500), 1.2);
    EXPECT_DOUBLE_EQ(Tiredness::paceFactor(50, 0), 0.85);

    EXPECT_DOUBLE_EQ(Tiredness::loadFactor(0), 0.6);
    EXPECT_DOUBLE_EQ(Tiredness::loadFactor(75 * 60), 0.875);
    EXPECT_DOUBLE_EQ(Tiredness::loadFactor(150 * 60), 1.15);
    EXPECT_DOUBLE_EQ(Tiredness::loadFactor(500 * 60), 1.15);

    // Yesterday 22:00-23:30 and today 00:30-01:00, looked at from 01:00 over three hours.
    const QDateTime today(QDate(2026, 3, 2), QTime(0, 0), QTimeZone::utc());
    const QList<SleepWindow::Day> days{{today.addDays(-1), {{22 * 3600, 23 * 3600 + 1800}}}, {today, {{1800, 3600}}}};
    EXPECT_DOUBLE_EQ(Tiredness::usedSeconds(days, today.addSecs(3600 - 10800), today.addSecs(3600)), 90 * 60 + 1800);
}

TEST(ScreenBrightness, ComfortableByTimeOfDay)
{
    struct Row {
        int hour, minute;
        double level;
    };
    for (const Row row : {Row{0, 0, 0.30}, Row{7, 0, 0.475}, Row{8, 0, 0.60}, Row{12, 0, 0.75}, Row{19, 30, 0.4875},
                          Row{21, 0, 0.40}, Row{23, 59, 0.30 + 0.05 / 120}}) {
        const QDateTime at(QDate(2026, 3, 2), QTime(row.hour, row.minute), QTimeZone::utc());
        EXPECT_NEAR(ScreenBrightness::comfortable(at, QTimeZone::utc()), row.level, 1e-9) << row.hour << ":" << row.minute;
    }
}
