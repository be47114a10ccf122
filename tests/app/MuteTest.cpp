#include "app/Mute.h"
#include "TestClock.h"
#include "platform/ReferenceDate.h"
#include "platform/Defaults.h"

#include <gtest/gtest.h>

namespace {
QDateTime minutes(double m) { return nine.addMSecs(qint64(m * 60000)); }
} // namespace

TEST(Mute, SulkLevelAfterAMute)
{
    struct Row {
        int minutes, level, sulkSeconds;
    };
    for (const Row row : {Row{0, 0, 0}, Row{19, 0, 0}, Row{20, 1, 45}, Row{89, 1, 45}, Row{90, 2, 120}, Row{179, 2, 120},
                          Row{180, 3, 240}}) {
        Mute mute;
        mute.mute(std::nullopt, nine, utc);
        const auto ended = mute.end(minutes(row.minutes));
        EXPECT_EQ(ended.minutes, row.minutes);
        EXPECT_EQ(ended.level, row.level) << row.minutes;
        if (row.level == 0) {
            EXPECT_FALSE(mute.sulk());
        } else {
            ASSERT_TRUE(mute.sulk());
            EXPECT_EQ(mute.sulk()->until, minutes(row.minutes).addSecs(row.sulkSeconds));
        }
    }
}

TEST(Mute, RestOfTheDayEndsAtMidnight)
{
    Mute mute;
    const QDateTime late(QDate(2026, 3, 2), QTime(23, 59), utc);
    mute.mute(std::nullopt, late, utc);
    EXPECT_EQ(mute.until(), QDateTime(QDate(2026, 3, 3), QTime(0, 0), utc));
    const auto ended = mute.end(late.addSecs(61));
    EXPECT_EQ(ended.minutes, 1);
    EXPECT_EQ(ended.level, 0);
}

TEST(Mute, MutingAgainKeepsTheStart)
{
    Mute mute;
    mute.mute(60, nine, utc);
    mute.mute(30, minutes(50), utc);
    EXPECT_EQ(mute.since(), nine);
    EXPECT_EQ(mute.until(), minutes(80));
    const auto ended = mute.end(minutes(80));
    EXPECT_EQ(ended.minutes, 80);
    EXPECT_EQ(ended.level, 1);
    EXPECT_EQ(mute.sulk()->until, minutes(80).addSecs(45));
}

TEST(Mute, SulkWhileMutedAndAfter)
{
    Mute mute;
    mute.mute(std::nullopt, nine, utc);
    struct Row {
        double minute;
        int level;
    };
    for (const Row row : {Row{0, 0}, Row{3, 0}, Row{3.01, 1}, Row{90, 1}, Row{90.01, 2}})
        EXPECT_EQ(mute.sulkLevel(minutes(row.minute), minutes(row.minute)), row.level) << row.minute;

    mute.end(minutes(95));
    EXPECT_EQ(mute.sulkLevel(minutes(95) .addSecs(119), minutes(95)), 2);
    EXPECT_EQ(mute.sulkLevel(minutes(95).addSecs(120), minutes(95)), 0);
    mute.mute(10, minutes(96), utc);  // a new mute clears the sulk
    EXPECT_FALSE(mute.sulk());
}

TEST(Mute, TheEndIsToldOnceAndOnlyWhileFresh)
{
    Mute mute;
    mute.mute(19, nine, utc);
    mute.end(minutes(19));
    const auto told = mute.takeUnmuted(minutes(19).addSecs(10));
    ASSERT_TRUE(told);
    EXPECT_EQ(told->minutes, 19);
    EXPECT_EQ(told->level, 0);
    EXPECT_FALSE(mute.takeUnmuted(minutes(19).addSecs(11)));

    mute.mute(5, nine, utc);
    mute.end(minutes(5));
    EXPECT_FALSE(mute.takeUnmuted(minutes(5).addSecs(600)));
    EXPECT_FALSE(mute.takeUnmuted(minutes(5).addSecs(1)));
}

TEST(Mute, SurvivesARestartAndCountsToItsPlannedEnd)
{
    platform::Defaults defaults;
    Mute before;
    before.mute(60, nine, utc);
    before.persist(defaults);
    EXPECT_EQ(defaults.number(QStringLiteral("mutedUntil")), ReferenceDate::seconds(minutes(60)));
    EXPECT_EQ(defaults.number(QStringLiteral("mutedSince")), ReferenceDate::seconds(nine));

    Mute after;
    after.restore(defaults);
    EXPECT_EQ(after.until(), minutes(60));
    EXPECT_EQ(after.since(), nine);
    // Back only three hours later: the mute lasted its planned hour.
    const auto ended = after.end(minutes(180));
    EXPECT_EQ(ended.minutes, 60);
    after.persist(defaults);
    EXPECT_FALSE(defaults.contains(QStringLiteral("mutedUntil")));
    EXPECT_FALSE(defaults.contains(QStringLiteral("mutedSince")));
}

TEST(Mute, MalformedStoredValues)
{
    platform::Defaults defaults;
    defaults.set(QStringLiteral("mutedUntil"), QStringLiteral("soon"));
    Mute none;
    none.restore(defaults);
    EXPECT_FALSE(none.until());

    defaults.set(QStringLiteral("mutedUntil"), ReferenceDate::seconds(minutes(30)));
    defaults.set(QStringLiteral("mutedSince"), QStringLiteral("earlier"));
    Mute noStart;
    noStart.restore(defaults);
    EXPECT_TRUE(noStart.inForce(nine));
    EXPECT_FALSE(noStart.since());
    const auto ended = noStart.end(minutes(30));
    EXPECT_EQ(ended.minutes, 0);
    EXPECT_EQ(ended.level, 0);
}
