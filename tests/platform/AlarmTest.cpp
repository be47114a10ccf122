#include "platform/fake/FakeAlarm.h"
#include "platform/linux/BootAlarm.h"
#include "support/WaitUntil.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(BootAlarm, FiresOnceAfterItsWait)
{
    platform::native::BootAlarm alarm;
    int fired = 0;
    QObject::connect(&alarm, &platform::Alarm::fired, [&] { ++fired; });
    QElapsedTimer took;
    took.start();
    alarm.start(50ms);
    EXPECT_TRUE(alarm.isActive());
    ASSERT_TRUE(testsupport::waitUntil([&] { return fired > 0; }));
    EXPECT_GE(took.elapsed(), 50);
    EXPECT_FALSE(alarm.isActive());
    EXPECT_FALSE(testsupport::waitUntil([&] { return fired > 1; }, 150ms));
}

TEST(BootAlarm, AStopOrARestartReplacesTheWait)
{
    platform::native::BootAlarm alarm;
    int fired = 0;
    QObject::connect(&alarm, &platform::Alarm::fired, [&] { ++fired; });
    alarm.start(30ms);
    alarm.stop();
    EXPECT_FALSE(testsupport::waitUntil([&] { return fired > 0; }, 150ms));

    alarm.start(20ms);
    alarm.start(400ms);  // the later wait stands
    EXPECT_FALSE(testsupport::waitUntil([&] { return fired > 0; }, 150ms));
    EXPECT_TRUE(testsupport::waitUntil([&] { return fired > 0; }));
    EXPECT_EQ(fired, 1);

    alarm.start(0ms);  // no wait at all still fires, on the next turn of the loop
    EXPECT_TRUE(testsupport::waitUntil([&] { return fired > 1; }));
}

TEST(FakeAlarm, FiresInOrderAsTheClockPassesAndAtOnceAfterAJump)
{
    platform::fake::FakeClock clock;
    platform::fake::FakeAlarms alarms{clock};
    QObject owner;
    QStringList log;
    auto* late = alarms.make(&owner);
    auto* early = alarms.make(&owner);
    QObject::connect(late, &platform::Alarm::fired, [&] { log << QStringLiteral("late ") + clock.now().toString(u"mm:ss"); });
    QObject::connect(early, &platform::Alarm::fired, [&] {
        log << QStringLiteral("early ") + clock.now().toString(u"mm:ss");
        early->start(10s);  // again, from inside its own firing
    });
    late->start(30s);
    early->start(20s);
    alarms.advance(35s);
    EXPECT_EQ(log, (QStringList{"early 00:20", "late 00:30", "early 00:30"}));
    EXPECT_EQ(clock.now().toString(u"mm:ss"), QStringLiteral("00:35"));

    clock.setNow(clock.now().addSecs(3600));  // the computer slept an hour
    alarms.fireDue();
    EXPECT_EQ(log.last(), QStringLiteral("early 00:35"));  // at once, at wake
    EXPECT_EQ(alarms.waiting(), 1);
}
