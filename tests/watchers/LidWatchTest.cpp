// The lid watcher on a fake hinge, a fake session and the fake clock.
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeLidSensors.h"
#include "platform/fake/FakeSession.h"
#include "watchers/LidWatch.h"

#include <gtest/gtest.h>

namespace {

using LidKind = LidMotion::Kind;

struct NoContext : LidWatch::ContextSource {
    LidWatch::Context lidContext() const override
    {
        LidWatch::Context c;
        c.call = true;
        return c;
    }
};

struct LidRig {
    platform::fake::FakeClock clock;
    platform::Defaults defaults;
    platform::fake::FakeLidSensors sensors;
    platform::fake::FakeSession session;
    NoContext context;
    std::unique_ptr<LidWatch> watch;
    QList<LidWatch::News> told;

    LidWatch& started()
    {
        watch = std::make_unique<LidWatch>(LidWatch::Services{&clock, &defaults, &sensors, &session});
        QObject::connect(watch.get(), &LidWatch::moved, [this](const LidWatch::News& n) { told.append(n); });
        watch->start(context);
        return *watch;
    }
    // The heartbeat's samples for `seconds`, one a second, with the user there.
    void beat(int seconds, bool present = true)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.advance(std::chrono::seconds(1));
            watch->sample(clock.now(), present);
        }
    }
};

} // namespace

TEST(LidWatchStart, WithoutASensorTheWatcherStaysQuietForGood)
{
    LidRig r;
    r.sensors.present = false;
    LidWatch& w = r.started();
    EXPECT_FALSE(w.hasLid());
    r.sensors.present = true;
    r.beat(700);
    EXPECT_EQ(r.sensors.opens, 1);
    EXPECT_EQ(r.sensors.hinge.reads, 0);
    EXPECT_FALSE(r.defaults.contains(QStringLiteral("lidDays")));
}

TEST(LidWatchSample, AStillLidIsReadEveryTwoSecondsAndAMovingOneEverySecond)
{
    LidRig r;
    LidWatch& w = r.started();
    EXPECT_TRUE(w.hasLid());
    r.beat(1);
    EXPECT_EQ(r.sensors.hinge.reads, 1);  // the first reading: moving
    r.beat(3);  // the second settles it
    EXPECT_EQ(r.sensors.hinge.reads, 3);
    r.beat(10);  // settled: every 1.9 s, so every other heartbeat
    EXPECT_EQ(r.sensors.hinge.reads, 8);
    r.beat(10, false);
    EXPECT_EQ(r.sensors.hinge.reads, 8);
}

TEST(LidWatchSample, PausedWhileAsleepLockedOrAwayAndTheBuiltInScreenOff)
{
    LidRig r;
    LidWatch& w = r.started();
    r.beat(4);
    const int reads = r.sensors.hinge.reads;
    r.session.setLocked(true);
    r.beat(10);
    r.session.setLocked(false);
    r.session.setActive(false);
    r.beat(10);
    r.session.setActive(true);
    r.sensors.screenOn = false;
    w.screensChanged();
    r.beat(10);
    EXPECT_EQ(r.sensors.hinge.reads, reads + 1);  // the screen going off reads once for the closing
    r.sensors.screenOn = true;
    w.screensChanged();
    r.beat(2);
    EXPECT_GT(r.sensors.hinge.reads, reads + 1);
}

TEST(LidWatchSample, ScreensAsleepWithTheLidNearlyShutMakeASleptDip)
{
    LidRig r;
    LidWatch& w = r.started();
    r.beat(6);
    r.sensors.hinge.angle = 10;
    r.session.setScreensAsleep(true);
    ASSERT_TRUE(w.lidMotion().dip);
    EXPECT_TRUE(w.lidMotion().dip->slept);
    EXPECT_TRUE(w.paused().contains(QStringLiteral("asleep")));
    r.session.setScreensAsleep(false);
    EXPECT_TRUE(w.paused().isEmpty());
    r.sensors.hinge.angle = 110;
    r.beat(6);
    ASSERT_EQ(r.told.size(), 1);
    EXPECT_EQ(r.told[0].what, LidKind::opened);
    EXPECT_TRUE(r.told[0].slept);
    EXPECT_TRUE(r.told[0].context.call);
}

TEST(LidWatchSensor, ThreeFailuresDropTheSensorWhichIsTriedAgainEveryTenMinutes)
{
    LidRig r;
    r.started();
    r.beat(4);
    r.sensors.hinge.angle = std::nullopt;
    r.beat(6);
    EXPECT_EQ(r.sensors.opens, 1);
    const int reads = r.sensors.hinge.reads;
    r.beat(598);
    EXPECT_EQ(r.sensors.opens, 1);
    EXPECT_EQ(r.sensors.hinge.reads, reads);
    r.beat(3);
    EXPECT_EQ(r.sensors.opens, 2);
    r.sensors.present = false;
    r.beat(599);
    EXPECT_EQ(r.sensors.opens, 2);
    r.beat(5);
    EXPECT_EQ(r.sensors.opens, 3);
}

TEST(LidWatchNews, SqueezesWithinTheCooldownAreCountedNotTold)
{
    LidRig r;
    LidWatch& w = r.started();
    auto squeeze = [&] {
        r.sensors.hinge.angle = 110;
        r.beat(8);
        r.sensors.hinge.angle = 20;
        r.beat(8);
    };
    squeeze();
    const QDateTime first = r.clock.now();
    r.beat(1000 - 16);
    squeeze();
    EXPECT_EQ(w.today().squeezes, 2);
    r.beat(int(first.secsTo(r.clock.now().addSecs(300))) - 300 + 300 - 16);
    squeeze();
    QList<LidKind> squeezes;
    for (const auto& n : r.told)
        if (n.what == LidKind::squeezed)
            squeezes.append(n.what);
    EXPECT_EQ(squeezes.size(), 2);
    EXPECT_EQ(w.today().squeezes, 3);
}

TEST(LidWatchNews, StillTrueJudgesTheLidAsItIsNow)
{
    LidRig r;
    LidWatch& w = r.started();
    LidWatch::News held;
    held.what = LidKind::held;
    held.angle = 70;
    EXPECT_FALSE(w.stillTrue(held));  // nothing read yet
    r.sensors.hinge.angle = 74;
    r.beat(2);
    EXPECT_TRUE(w.stillTrue(held));
    r.sensors.hinge.angle = 75;
    r.beat(2);
    EXPECT_FALSE(w.stillTrue(held));
    LidWatch::News upright;
    upright.what = LidKind::upright;
    r.sensors.hinge.angle = 98;
    r.beat(2);
    EXPECT_TRUE(w.stillTrue(upright));
    r.sensors.hinge.angle = 99;
    r.beat(2);
    EXPECT_FALSE(w.stillTrue(upright));
}

TEST(LidWatchLog, MinutesAndMovesAreCountedAndSurviveARestart)
{
    LidRig r;
    LidWatch& w = r.started();
    r.beat(100);
    r.sensors.hinge.angle = 80;
    r.beat(10);
    EXPECT_EQ(w.today().moves, 1);
    EXPECT_EQ(w.today().minutes.at(110), 2);
    EXPECT_EQ(w.moves(r.clock.now().addSecs(-20), r.clock.now()).size(), 1);
    const LidWatch::Day today = w.today();
    r.started();
    EXPECT_EQ(r.watch->today(), today);
    EXPECT_TRUE(r.watch->moves(QDateTime(), r.clock.now()).isEmpty());
}

TEST(LidWatchLog, AnUnreadableLogIsKeptAside)
{
    LidRig r;
    r.defaults.set(QStringLiteral("lidDays"), QByteArray("{\"today\":{\"day\":\"2026-03-02\"}}"));
    LidWatch& w = r.started();
    EXPECT_EQ(w.today().day, QStringLiteral("2026-03-02"));
    EXPECT_TRUE(r.defaults.contains(
        QStringLiteral("lidDays.unreadable-%1").arg(r.clock.now().toSecsSinceEpoch())));
}
