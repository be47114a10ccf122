#include "platform/ReferenceDate.h"
#include "TestClock.h"
#include "app/Reminders.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeRandom.h"

#include <gtest/gtest.h>

namespace {


struct RemindersFixture : ::testing::Test {
    platform::Defaults defaults;
    Reminders reminders{defaults};

    std::optional<Nudge> breakAt(double level, const QDateTime& at, double idle = 0, bool enabled = true)
    {
        return reminders.breakRule(level, idle, at, utc, enabled, 50);
    }
};

} // namespace

TEST_F(RemindersFixture, BreakLadderThroughABusyDay)
{
    // The level climbs from 0.9 to 2.4 over the day, checked every minute.
    QList<std::pair<QDateTime, double>> sent;
    for (int minute = 0; minute <= 600; ++minute) {
        const double level = 0.9 + 1.5 * minute / 600;
        if (const auto nudge = breakAt(level, nine.addSecs(minute * 60)))
            sent.append({nine.addSecs(minute * 60), nudge->as<Nudge::BreakDue>()->fatigue});
    }
    ASSERT_EQ(sent.size(), 3);
    EXPECT_GE(sent[0].second, 1.0);
    EXPECT_GE(sent[1].second, 1.5);
    EXPECT_GE(sent[2].second, 2.0);
    EXPECT_GE(sent[0].first.secsTo(sent[1].first), 1800);
    EXPECT_GE(sent[1].first.secsTo(sent[2].first), 1800);
}

TEST_F(RemindersFixture, BreakNeedsTheSettingIdleUnderFiveAndARise)
{
    EXPECT_FALSE(breakAt(1.2, nine, 0, false));
    EXPECT_FALSE(reminders.lastBreakReminder());
    EXPECT_FALSE(breakAt(1.2, nine, 5));
    const auto nudge = breakAt(1.2, nine.addSecs(1));
    ASSERT_TRUE(nudge);
    EXPECT_EQ(nudge->as<Nudge::BreakDue>()->minutes, 60);
    EXPECT_FALSE(breakAt(1.6, nine.addSecs(1799)));           // too soon
    EXPECT_FALSE(breakAt(1.6, nine.addSecs(1801)));           // not 0.5 higher
    EXPECT_TRUE(breakAt(1.7, nine.addSecs(1801)));
    // A rest below 0.5 resets the ladder.
    EXPECT_FALSE(breakAt(0.4, nine.addSecs(2000)));
    EXPECT_FALSE(reminders.lastBreakReminder());
    EXPECT_FALSE(defaults.contains(QStringLiteral("lastBreakReminderLevel")));
    EXPECT_TRUE(breakAt(1.0, nine.addSecs(4000)));
}

TEST_F(RemindersFixture, AtMostFourADayAndYesterdaysArePruned)
{
    QVariantList yesterday;
    for (int i = 0; i < 5; ++i)
        yesterday.append(ReferenceDate::seconds(nine.addDays(-1).addSecs(i * 3600)));
    defaults.set(QStringLiteral("breakRemindersSent"), yesterday);
    defaults.set(QStringLiteral("lastBreakReminderLevel"), 2.0);
    reminders.restore();
    EXPECT_EQ(reminders.breakRemindersSent().size(), 5);
    EXPECT_FALSE(breakAt(2.4, nine));  // the ladder still stands at 2.0
    EXPECT_TRUE(reminders.breakRemindersSent().isEmpty());
    breakAt(0.1, nine.addSecs(1));
    int count = 0;
    for (int i = 0; i < 6; ++i) {
        breakAt(0.1, nine.addSecs(i * 7200 + 100));  // reset
        if (breakAt(1.0, nine.addSecs(i * 7200 + 200)))
            ++count;
    }
    EXPECT_EQ(count, 4);
}

TEST_F(RemindersFixture, MalformedStoredRemindersReadAsAbsent)
{
    defaults.set(QStringLiteral("breakRemindersSent"), QVariantList{1.0, QStringLiteral("x")});
    defaults.set(QStringLiteral("lastBreakReminderLevel"), QStringLiteral("high"));
    defaults.set(QStringLiteral("lastBedtimeNudge"), 12.0);
    reminders.restore();
    EXPECT_TRUE(reminders.breakRemindersSent().isEmpty());
    EXPECT_FALSE(reminders.lastBreakReminder());
    EXPECT_FALSE(reminders.lastBedtimeNudge());
}

TEST_F(RemindersFixture, Bedtime)
{
    const QDateTime late(QDate(2026, 3, 2), QTime(23, 45), utc);
    auto past = [](int m) { return [m] { return std::optional<int>(m); }; };
    EXPECT_FALSE(reminders.bedtimeRule(0.74, 0, late, true, past(45), 1380));
    EXPECT_FALSE(reminders.bedtimeRule(0.8, 0, late, true, past(29), 1380));
    EXPECT_FALSE(reminders.bedtimeRule(0.8, 0, late, false, past(45), 1380));
    EXPECT_FALSE(reminders.bedtimeRule(0.8, 5, late, true, past(45), 1380));
    EXPECT_FALSE(reminders.bedtimeRule(0.8, 0, late, true, [] { return std::optional<int>(); }, 1380));

    // Not in the 15 minutes after a break reminder.
    ASSERT_TRUE(reminders.breakRule(1.0, 0, late.addSecs(-899), utc, true, 50));
    EXPECT_FALSE(reminders.bedtimeRule(1.0, 0, late, true, past(45), 1380));
    const auto nudge = reminders.bedtimeRule(1.0, 0, late.addSecs(1), true, past(46), std::nullopt);
    ASSERT_TRUE(nudge);
    EXPECT_FALSE(nudge->as<Nudge::Bedtime>()->usual);
    EXPECT_EQ(defaults.date(QStringLiteral("lastBedtimeNudge")), late.addSecs(1));
    EXPECT_FALSE(reminders.bedtimeRule(1.0, 0, late.addSecs(43200), true, past(46), 1380));
    EXPECT_TRUE(reminders.bedtimeRule(1.0, 0, late.addSecs(43201), true, past(46), 1380));
}

TEST_F(RemindersFixture, EyesOnlyWhenAskedForEveryTwentyMinutesByChance)
{
    platform::fake::FakeRandom random({0.1}, 0.9);
    auto mood = [] { return MascotState::Mood::tired; };
    EXPECT_FALSE(reminders.eyeRule(nine.addSecs(3600), nine, random, mood));
    EXPECT_FALSE(reminders.lastEyeReminder());  // never asked for: the check never falls due

    defaults.set(QStringLiteral("eyeReminders"), true);
    EXPECT_FALSE(reminders.eyeRule(nine.addSecs(1199), nine, random, mood));
    const auto nudge = reminders.eyeRule(nine.addSecs(1200), nine, random, mood);
    ASSERT_TRUE(nudge);
    EXPECT_EQ(nudge->as<Nudge::Eyes>()->mood, MascotState::Mood::tired);
    // Due again 20 minutes later, but the draw of 0.9 says no; the check still moves on.
    EXPECT_FALSE(reminders.eyeRule(nine.addSecs(2400), nine, random, mood));
    EXPECT_EQ(reminders.lastEyeReminder(), nine.addSecs(2400));
}

TEST_F(RemindersFixture, NoEyesRightAfterABreakReminder)
{
    defaults.set(QStringLiteral("eyeReminders"), true);
    platform::fake::FakeRandom random({}, 0.0);
    ASSERT_TRUE(reminders.breakRule(1.0, 0, nine.addSecs(900), utc, true, 50));
    EXPECT_FALSE(reminders.eyeRule(nine.addSecs(1200), nine, random, nullptr));
    EXPECT_EQ(reminders.lastEyeReminder(), nine.addSecs(1200));
    EXPECT_TRUE(reminders.eyeRule(nine.addSecs(2400), nine, random, nullptr));
    reminders.sessionEnded();
    EXPECT_FALSE(reminders.lastEyeReminder());
}
