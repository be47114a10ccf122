#include "watchers/NightWatch.h"

#include "NightRig.h"
#include "platform/DefaultsKey.h"
#include "platform/ReferenceDate.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using PowerLog::Event;
using Why = Event::Why;
using Waker = Event::Waker;

namespace {

// Monday 2026-03-02 09:00 UTC, the fake clock's zone.
struct NightRig {
    platform::fake::FakeClock clock;
    platform::Defaults defaults;
    platform::fake::FakePowerLog log;
    platform::fake::FakeSession session;
    LaterQueue later{clock, {}};
    std::unique_ptr<NightWatch> watch;
    QList<ComputerNight> told;
    NightWatch::Window window{0, 420};  // the user's sleep window

    NightRig() { make(); }
    void make()
    {
        watch = std::make_unique<NightWatch>(NightWatch::Services{
            .clock = clock, .defaults = &defaults, .log = log, .session = &session, .later = later.later()});
        watch->heard = [this](const ComputerNight& night) { told.append(night); };
    }
    QDateTime now() const { return clock.now(); }
    void start()
    {
        watch->start([this] { return window; });
    }
    // Started at `at`, with the start's read done and empty.
    void startAt(const QDateTime& at)
    {
        clock.setNow(at);
        start();
        later.advance(std::chrono::seconds(45));
        log.answer(PowerLog::Reading{});
    }
    // Asleep from now until `until`, and the 20 s after the return.
    void asleepUntil(const QDateTime& until)
    {
        session.sleep();
        clock.setNow(until);
        session.wake();
        later.advance(std::chrono::seconds(20));
    }
    NightWatch::Saved stored() const
    {
        return NightWatch::Saved::decode(defaults.get(platform::keys::macNights)).value_or(NightWatch::Saved{});
    }
    // A night away from `left` to `back`: an idle sleep and a wake by the lid.
    static PowerLog::Reading away(const QDateTime& left, const QDateTime& back)
    {
        return {{Event{left, Event::Sleep{Why::idle}, left.secsTo(back)}, Event{back, Event::Wake{Waker::lid}, {}}},
                {},
                true};
    }
};

QDateTime utc(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone::utc());
}

} // namespace

TEST(NightWatch, FirstStartReadsAfter45SecondsReachingEightDaysBack)
{
    NightRig rig;
    rig.start();
    rig.later.advance(44s);
    EXPECT_TRUE(rig.log.asked.isEmpty());
    rig.later.advance(1s);
    ASSERT_EQ(rig.log.asked.size(), 1);
    EXPECT_EQ(rig.log.asked[0].since, rig.now().addSecs(-8 * 86400));
    EXPECT_EQ(rig.log.asked[0].limit, 20s);
    EXPECT_TRUE(rig.watch->reading());
    EXPECT_EQ(rig.watch->saved().reads, 1);
    EXPECT_EQ(rig.watch->saved().readsOn, QStringLiteral("2026-03-02"));

    ASSERT_TRUE(rig.log.answer(PowerLog::Reading{}));
    EXPECT_FALSE(rig.watch->reading());
    EXPECT_EQ(rig.watch->lastRead(), rig.now());
    EXPECT_EQ(rig.stored().lastRead, rig.now());
    EXPECT_EQ(rig.stored().reads, 1);
}

TEST(NightWatch, StartReadsOnlyWhenTheLastReadIsOverThreeHoursOld)
{
    for (const auto& [age, reads] : {std::pair{2 * 3600, false}, {3 * 3600, false}, {3 * 3600 + 1, true}}) {
        NightRig rig;
        NightWatch::Saved saved;
        saved.lastRead = rig.now().addSecs(-age);
        rig.defaults.set(platform::keys::macNights, saved.encode());
        rig.make();
        rig.start();
        rig.start();
        rig.later.advance(60s);
        EXPECT_EQ(rig.log.asked.size(), reads ? 1 : 0) << age;
    }
}

TEST(NightWatch, AReturnAfterThreeHoursBuildsAProvisionalNightAndReads20SecondsLater)
{
    NightRig rig;
    rig.clock.setNow(utc(2, 22, 58));
    rig.start();
    rig.later.items.clear();  // the start's read is not this test's matter
    rig.session.setScreensAsleep(true);
    rig.clock.setNow(utc(2, 23, 0));
    rig.session.sleep();
    rig.clock.setNow(utc(3, 7, 0));
    rig.session.wake();
    rig.session.setScreensAsleep(false);  // finds nothing left to do
    ASSERT_EQ(rig.later.items.size(), 1);

    rig.later.advance(19s);
    EXPECT_TRUE(rig.log.asked.isEmpty());
    rig.later.advance(1s);
    ASSERT_EQ(rig.log.asked.size(), 1);
    EXPECT_EQ(rig.log.asked[0].since, rig.now().addSecs(-8 * 86400));

    // The log cannot be read: the provisional night is told.
    rig.log.answer(std::nullopt);
    ASSERT_EQ(rig.told.size(), 1);
    const ComputerNight& night = rig.told[0];
    EXPECT_EQ(night.left, utc(2, 22, 58));
    EXPECT_EQ(night.back, utc(3, 7, 0));
    EXPECT_EQ(night.slept, utc(2, 23, 0));
    EXPECT_FALSE(night.darkWakes.has_value());
    EXPECT_TRUE(night.isNight);
    EXPECT_TRUE(rig.watch->nights().isEmpty());
    EXPECT_FALSE(rig.watch->lastRead().has_value());
    EXPECT_EQ(rig.stored().told, utc(3, 7, 0));
}

TEST(NightWatch, AShortAbsenceBuildsNothing)
{
    NightRig rig;
    rig.start();
    rig.later.items.clear();
    rig.session.sleep();
    rig.clock.advance(2h + 59min);
    rig.session.wake();
    EXPECT_TRUE(rig.later.items.isEmpty());
}

TEST(NightWatch, FourReadsADayAnHourApartThenTheProvisionalNightIsToldDirectly)
{
    NightRig rig;
    rig.clock.setNow(utc(2, 0, 0));
    rig.start();
    const auto awayThreeHours = [&rig] {
        rig.session.sleep();
        rig.clock.advance(3h);
        rig.session.wake();
        rig.later.advance(20s);
    };

    // Asleep before the start's read came due: it runs on the return, so the return's own read
    // 20 s later finds the last one too recent and tells its night at once.
    rig.session.sleep();
    rig.clock.setNow(utc(2, 3, 0));
    rig.session.wake();
    rig.later.advance(10s);
    ASSERT_TRUE(rig.log.answer(PowerLog::Reading{}));
    rig.later.advance(10s);
    EXPECT_TRUE(rig.log.asked.isEmpty());
    EXPECT_EQ(rig.told.size(), 1);
    EXPECT_EQ(rig.watch->saved().reads, 1);

    for (int i = 0; i < 3; ++i) {
        awayThreeHours();
        ASSERT_TRUE(rig.log.answer(PowerLog::Reading{})) << i;
    }
    EXPECT_EQ(rig.watch->saved().reads, 4);
    EXPECT_EQ(rig.told.size(), 4);

    // The fifth of the day is refused and its night told at once.
    awayThreeHours();
    EXPECT_TRUE(rig.log.asked.isEmpty());
    EXPECT_EQ(rig.told.size(), 5);
    EXPECT_EQ(rig.stored().reads, 4);

    // After local midnight the count starts again.
    rig.clock.setNow(utc(3, 9, 0));
    awayThreeHours();
    ASSERT_EQ(rig.log.asked.size(), 1);
    EXPECT_EQ(rig.watch->saved().reads, 1);
    EXPECT_EQ(rig.watch->saved().readsOn, QStringLiteral("2026-03-03"));
}

TEST(NightWatch, ALoggedNightIsToldOnceAndItsProvisionalOneNot)
{
    NightRig rig;
    rig.startAt(utc(2, 23, 0));
    rig.asleepUntil(utc(3, 7, 0));
    ASSERT_EQ(rig.log.asked.size(), 1);
    EXPECT_EQ(rig.log.asked[0].since, rig.now().addSecs(-8 * 86400));  // no night kept yet
    rig.log.answer(NightRig::away(utc(2, 23, 10), utc(3, 6, 50)));
    ASSERT_EQ(rig.told.size(), 1);
    EXPECT_EQ(rig.told[0].left, utc(2, 23, 10));
    EXPECT_EQ(rig.told[0].why, Why::idle);
    EXPECT_EQ(rig.told[0].wokenBy, Waker::lid);
    EXPECT_EQ(rig.told[0].darkWakes, 0);
    ASSERT_EQ(rig.watch->nights().size(), 1);
    EXPECT_EQ(rig.stored().nights, rig.watch->nights());

    // With a night kept the next read reaches 36 hours back; a second return within the hour
    // tells only its own night, and only when it ends 30 minutes after the last one told.
    rig.clock.setNow(utc(3, 7, 20));
    rig.session.sleep();
    rig.clock.setNow(utc(3, 7, 29));
    rig.session.wake();
    EXPECT_TRUE(rig.later.items.isEmpty());  // not three hours away
}

TEST(NightWatch, LaterReadsReach36HoursBackAndReplaceTheNightsTheyCover)
{
    NightRig rig;
    NightWatch::Saved saved;
    ComputerNight old;
    old.left = utc(1, 1, 0);
    old.back = utc(1, 6, 0);
    ComputerNight covered = old;
    covered.left = utc(1, 23, 0);
    covered.back = utc(2, 6, 0);
    saved.nights = {old, covered};
    saved.lastRead = utc(1, 12, 0);
    rig.defaults.set(platform::keys::macNights, saved.encode());
    rig.make();
    rig.clock.setNow(utc(2, 12, 0));
    rig.start();
    rig.later.advance(45s);
    ASSERT_EQ(rig.log.asked.size(), 1);
    EXPECT_EQ(rig.log.asked[0].since, rig.now().addSecs(-36 * 3600));
    rig.log.answer(NightRig::away(utc(1, 22, 0), utc(2, 7, 0)));
    ASSERT_EQ(rig.watch->nights().size(), 2);
    EXPECT_EQ(rig.watch->nights()[0], old);
    EXPECT_EQ(rig.watch->nights()[1].left, utc(1, 22, 0));
    // Five hours ago: kept, not told.
    EXPECT_TRUE(rig.told.isEmpty());
}

TEST(NightWatch, KeepsThirtyNightsOfTheLast14Days)
{
    NightRig rig;
    rig.clock.setNow(utc(20, 12, 0));
    NightWatch::Saved saved;
    ComputerNight night;
    night.left = utc(6, 1, 0);
    night.back = utc(6, 12, 0);  // exactly 14 days before now: dropped
    saved.nights.append(night);
    for (int i = 0; i < 31; ++i) {
        night.left = utc(7, 0, 0).addSecs(i * 6 * 3600);
        night.back = night.left.addSecs(3600);
        saved.nights.append(night);
    }
    rig.defaults.set(platform::keys::macNights, saved.encode());
    rig.make();
    rig.start();
    rig.later.advance(45s);
    rig.log.answer(PowerLog::Reading{});
    ASSERT_EQ(rig.watch->nights().size(), 30);
    EXPECT_EQ(rig.watch->nights().first().left, utc(7, 6, 0));
    EXPECT_EQ(rig.stored().nights.size(), 30);
}

TEST(NightWatch, ARestartedNightIsKeptButNotTold)
{
    NightRig rig;
    rig.startAt(utc(2, 23, 0));
    rig.asleepUntil(utc(3, 7, 0));
    rig.log.boot = utc(3, 3, 0);
    PowerLog::Reading reading = NightRig::away(utc(2, 23, 1), utc(3, 6, 59));
    reading.holders = {{QStringLiteral("backup"), QStringLiteral("PreventSystemSleep"), 9}};
    rig.log.answer(reading);
    ASSERT_EQ(rig.watch->nights().size(), 1);
    EXPECT_TRUE(rig.watch->nights()[0].restarted);
    EXPECT_TRUE(rig.watch->nights()[0].keptUp.isEmpty());
    EXPECT_TRUE(rig.told.isEmpty());
    EXPECT_EQ(rig.watch->holders(), reading.holders);
}

TEST(NightWatch, ANightFromALogWithoutDarkWakesLeavesTheirCountAbsent)
{
    NightRig rig;
    rig.clock.setNow(utc(3, 7, 30));
    rig.start();
    rig.later.advance(45s);
    PowerLog::Reading reading = NightRig::away(utc(2, 23, 0), utc(3, 7, 0));
    reading.showsDarkWakes = false;
    rig.log.answer(reading);
    ASSERT_EQ(rig.told.size(), 1);
    EXPECT_FALSE(rig.told[0].darkWakes.has_value());
    EXPECT_FALSE(rig.stored().nights[0].darkWakes.has_value());
}

TEST(NightWatch, WeekAndLastNightPickNightsInTheWindow)
{
    NightRig rig;
    NightWatch::Saved saved;
    const auto night = [](const QDateTime& back, bool isNight) {
        ComputerNight n;
        n.left = back.addSecs(-8 * 3600);
        n.back = back;
        n.isNight = isNight;
        return n;
    };
    const QDateTime now = utc(10, 12, 0);
    saved.nights = {night(now.addDays(-7), true), night(now.addDays(-7).addSecs(1), true), night(utc(9, 7, 0), true),
                    night(utc(10, 1, 0), false)};
    rig.defaults.set(platform::keys::macNights, saved.encode());
    rig.make();
    const QList<ComputerNight> week = rig.watch->week(now);
    ASSERT_EQ(week.size(), 2);
    EXPECT_EQ(week[0].back, now.addDays(-7).addSecs(1));
    EXPECT_EQ(rig.watch->lastNight(12, now), std::nullopt);
    EXPECT_EQ(rig.watch->lastNight(30, now)->back, utc(9, 7, 0));
}

TEST(NightWatch, TheRecordRoundTripsAndABrokenOneStartsEmpty)
{
    NightWatch::Saved saved;
    ComputerNight night;
    night.left = utc(2, 23, 0);
    night.back = utc(3, 7, 0).addMSecs(250);
    night.slept = utc(2, 23, 5);
    night.why = Why::lid;
    night.keptUp = {QStringLiteral("a")};
    saved.nights = {night};
    saved.lastRead = utc(3, 7, 1);
    saved.told = night.back;
    saved.readsOn = QStringLiteral("2026-03-03");
    saved.reads = 2;
    EXPECT_EQ(NightWatch::Saved::decode(saved.encode()), saved);

    const QJsonObject object = QJsonDocument::fromJson(saved.encode()).object();
    EXPECT_EQ(object.value(QLatin1String("lastRead")).toDouble(), ReferenceDate::seconds(utc(3, 7, 1)));
    EXPECT_FALSE(QJsonDocument::fromJson(NightWatch::Saved{}.encode()).object().contains(QLatin1String("told")));

    for (const char* broken : {"", "[]", R"({"nights":[],"readsOn":"","reads":1.5})",
                               R"({"nights":[],"readsOn":""})", R"({"nights":[{}],"readsOn":"","reads":0})",
                               R"({"nights":[],"readsOn":"","reads":0,"told":"x"})"}) {
        EXPECT_EQ(NightWatch::Saved::decode(broken), std::nullopt) << broken;
        NightRig rig;
        rig.defaults.set(platform::keys::macNights, QByteArray(broken));
        rig.make();
        EXPECT_EQ(rig.watch->saved(), NightWatch::Saved{}) << broken;
    }
}
