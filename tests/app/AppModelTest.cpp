#include "ModelFixture.h"
#include "economy/Inventory.h"
#include "economy/Payout.h"
#include "platform/fake/FakeCameras.h"
#include "platform/fake/FakePowerLog.h"
#include "platform/fake/FakePowerSource.h"
#include "platform/fake/FakeSystemUpdates.h"
#include "settings/MissingPermissions.h"
#include "talk/ComputerNews.h"
#include "watchers/DeviceWatch.h"
#include "watchers/NightWatch.h"
#include "watchers/SystemUpdateWatch.h"

#include <QFile>


TEST_F(ModelFixture, StartStartsTheDeviceWatcherWithTheOtherWatchers)
{
    platform::fake::FakePowerSource power;
    platform::fake::FakeCameras cameras;
    power.setBattery(60, false);
    DeviceWatch device(DeviceWatch::Services{.clock = clock, .defaults = &defaults, .power = power,
                                             .cameras = cameras, .sound = &soundWatch});
    auto withDevice = services();
    withDevice.deviceWatch = &device;
    parts = std::make_unique<ModelParts>(withDevice);
    model = &parts->model;
    EXPECT_FALSE(device.started());

    model->start();
    EXPECT_TRUE(device.started());
    ASSERT_TRUE(device.power());
    EXPECT_EQ(device.power()->percent, 60);
    EXPECT_TRUE(defaults.contains(QStringLiteral("deviceDays")));
    EXPECT_TRUE(soundWatch.started);
}

TEST_F(ModelFixture, StartStartsTheNightAndSystemUpdateWatchersWiredToTheComputersNews)
{
    platform::fake::FakePowerLog log;
    platform::fake::FakeSystemUpdates updates;
    NightWatch nights(NightWatch::Services{.clock = clock, .defaults = &defaults, .log = log});
    SystemUpdateWatch updateWatch(SystemUpdateWatch::Services{.clock = clock, .defaults = &defaults, .updates = updates});
    auto withNews = services();
    withNews.nightWatch = &nights;
    withNews.updateWatch = &updateWatch;
    parts = std::make_unique<ModelParts>(withNews);
    model = &parts->model;

    model->start();
    EXPECT_TRUE(nights.started());
    EXPECT_TRUE(updateWatch.started());
    ASSERT_TRUE(nights.heard);
    ASSERT_TRUE(updateWatch.heard);
    EXPECT_EQ(nights.window(), (NightWatch::Window{0, 420}));  // no sleep window learned yet
    EXPECT_TRUE(parts->computerNews.started());
    updateWatch.heard({SystemUpdateWatch::News::Installed{QStringLiteral("12.4"), QStringLiteral("12.5")}, clock.now()});
    ASSERT_TRUE(parts->computerNews.latest());
    EXPECT_EQ(parts->computerNews.waiting().size(), 1);
    EXPECT_TRUE(soundWatch.started);
}

TEST_F(ModelFixture, RestingAfterFiveSecondsAwayAfterSixtySessionEndsAfterThreeHundred)
{
    model->start();
    int resting = 0, away = 0;
    QObject::connect(&parts->session, &WorkSession::restingChanged, [&] { ++resting; });
    QObject::connect(&parts->session, &WorkSession::awayChanged, [&] { ++away; });
    type(10);
    ASSERT_TRUE(parts->session.sessionStart());
    const QDateTime started = *parts->session.sessionStart();

    struct Row {
        int idle;
        bool resting, away, session;
    };
    const Row rows[] = {{4, false, false, true}, {5, true, false, true}, {59, true, false, true},
                        {60, true, true, true}, {299, true, true, true}, {300, true, true, false}};
    int idle = 0;
    for (const Row& row : rows) {
        pause(row.idle - idle);
        idle = row.idle;
        EXPECT_EQ(parts->session.isResting(), row.resting) << row.idle;
        EXPECT_EQ(parts->session.isAway(), row.away) << row.idle;
        EXPECT_EQ(parts->session.sessionStart().has_value(), row.session) << row.idle;
    }
    EXPECT_EQ(resting, 1);
    EXPECT_EQ(away, 1);
    type(1);
    EXPECT_FALSE(parts->session.isResting());
    EXPECT_EQ(resting, 2);
    EXPECT_EQ(away, 2);
    EXPECT_NE(parts->session.sessionStart(), started);
    ASSERT_TRUE(parts->session.returned());
    EXPECT_DOUBLE_EQ(parts->session.returned()->seconds, 301);
}

TEST_F(ModelFixture, SleepEndsTheSessionAndCountsAsRest)
{
    model->start();
    type(50 * 60);
    EXPECT_GT(parts->session.fatigue(), 0.5);
    sleep(7199);
    type(1);
    ASSERT_TRUE(parts->session.returned());
    EXPECT_DOUBLE_EQ(parts->session.returned()->seconds, 7200);
    EXPECT_DOUBLE_EQ(parts->session.freshness(), 0.25);
    EXPECT_LT(parts->session.fatigue(), 0.01);
    EXPECT_EQ(parts->session.sessionStart(), clock.now());  // a new stretch of work
    // The return is handed over once.
    EXPECT_TRUE(parts->session.takeReturn(60, clock.now()));
    EXPECT_FALSE(parts->session.takeReturn(60, clock.now()));
}

TEST_F(ModelFixture, TirednessMuteAndRemindersSurviveARestart)
{
    model->start();
    type(120 * 60);
    const double level = parts->session.tiredness().level();
    const QList<QDateTime> breaks = parts->reminders.breakRemindersSent();
    ASSERT_FALSE(breaks.isEmpty());
    parts->muting.mute(60);
    restart();
    EXPECT_NEAR(parts->session.tiredness().level(), level, 0.001);  // a moment's rest since the save
    EXPECT_EQ(parts->muting.mutedUntil(), clock.now().addSecs(3600));
    EXPECT_EQ(typingSounds.quiet().shushedUntil, parts->muting.mutedUntil());
    EXPECT_EQ(parts->reminders.breakRemindersSent(), breaks);
    ASSERT_TRUE(parts->reminders.lastBreakReminder());
    EXPECT_GE(*parts->reminders.lastBreakReminder(), 1.0);

    // Quit while muted, back after the planned end: the first tick ends it at its planned length.
    parts->session.persist(clock.now());
    sleep(3 * 3600);
    restart();
    EXPECT_FALSE(parts->muting.mutedUntil());
    const auto told = parts->muting.takeUnmuted();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->minutes, 60);
    EXPECT_EQ(told->level, 1);
    EXPECT_EQ(memory.entries().size(), 1);
}

TEST_F(ModelFixture, MuteGatesNotificationsAndTheMilestoneChime)
{
    model->start();
    parts->muting.mute(30);
    parts->queue.send(Nudge::Streak{7});
    EXPECT_TRUE(posted().isEmpty());
    EXPECT_EQ(parts->muting.sulkLevel(clock.now().addSecs(4 * 60)), 1);
    parts->muting.endMute();
    EXPECT_FALSE(parts->muting.mutedUntil());
    EXPECT_EQ(typingSounds.quiet().shushedUntil, std::nullopt);
    EXPECT_DOUBLE_EQ(feelings.decayed(clock.now()).hurt, 0);  // a 0-minute shush still tells the feelings
    parts->queue.send(Nudge::Streak{7});
    EXPECT_EQ(posted(), QStringList{QStringLiteral("streak")});
}

TEST_F(ModelFixture, PayoutIsMarkedPaidOnlyOnSuccess)
{
    int asked = 0;
    bool online = false;
    inventory.setPayer([&](Inventory::PayoutDone done) {
        ++asked;
        if (!online) {
            done({false, std::nullopt});
            return;
        }
        done({true, Inventory::Payout{120, 12000, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt}});
    });
    model->start();
    EXPECT_EQ(asked, 1);
    type(299);
    EXPECT_EQ(asked, 1);  // a failed payout is not asked for again at once
    online = true;
    type(1);
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(posted(), QStringList{QStringLiteral("points")});
    EXPECT_EQ(desktop.posted.first().title, QStringLiteral("razare"));
    EXPECT_EQ(testsupport::nudgeTableOf(desktop.posted.first().body), QStringLiteral("paidIn"));
    EXPECT_FALSE(inventory.announcement());  // posted: the mascot need not announce it again
    type(600);
    EXPECT_EQ(asked, 2);  // paid for today
}

TEST_F(ModelFixture, LoginItemIsSetUpOncePerInstallation)
{
    model->start();
    settle();
    EXPECT_EQ(loginItem.calls, 1);
    EXPECT_TRUE(parts->permissions.launchesAtLogin());
    EXPECT_EQ(defaults.boolValue(QStringLiteral("didSetUpLaunchAtLogin")), true);
    parts->permissions.setLaunchesAtLogin(false);
    settle();
    EXPECT_FALSE(parts->permissions.launchesAtLogin());
    restart();
    EXPECT_EQ(loginItem.calls, 2);
    EXPECT_FALSE(parts->permissions.launchesAtLogin());
}

TEST_F(ModelFixture, FailedLoginItemShowsTheRealState)
{
    loginItem.failWith(QStringLiteral("read-only folder"));
    parts->permissions.setLaunchesAtLogin(true);
    settle();
    EXPECT_FALSE(parts->permissions.launchesAtLogin());
    EXPECT_FALSE(parts->permissions.loginItemNeedsApproval());
}

// The autostart entry is written where the state is read: the state that follows is the one
// written, at once, and a model gone right after leaves nothing behind that could still reach it.
TEST_F(ModelFixture, TheLoginItemIsWrittenOnTheCallersThread)
{
    int told = 0;
    QObject::connect(&parts->permissions, &ModelPart::changed, [&] { ++told; });
    parts->permissions.setLaunchesAtLogin(true);
    EXPECT_EQ(loginItem.calls, 1);
    EXPECT_TRUE(parts->permissions.launchesAtLogin());
    EXPECT_EQ(told, 1);
    parts->permissions.setLaunchesAtLogin(false);
    rebuild();  // the old model is gone before any event is handled
    settle();
    EXPECT_EQ(loginItem.calls, 2);
    EXPECT_FALSE(loginItem.isEnabled());
    EXPECT_FALSE(parts->permissions.launchesAtLogin());
}

TEST_F(ModelFixture, NotificationPermissionIsAskedOnlyWhenSomethingWouldNotify)
{
    desktop.setAuthorization(platform::Notifications::Authorization::notDetermined);
    for (const char* key : {"breakReminders", "bedtimeReminders", "pointsMessages"})
        defaults.set(QLatin1String(key), false);
    model->start();
    settle();
    EXPECT_EQ(desktop.requests, 0);
    EXPECT_EQ(parts->permissions.notificationStatus(), platform::Notifications::Authorization::notDetermined);
    defaults.set(QStringLiteral("eyeReminders"), true);
    restart();
    EXPECT_EQ(desktop.requests, 1);
    EXPECT_EQ(parts->permissions.notificationStatus(), platform::Notifications::Authorization::authorized);
}

TEST_F(ModelFixture, MilestoneChimePreviewedWhenSwitchedOnWithSounds)
{
    QList<std::pair<QString, double>> played;
    QObject::connect(&systemSounds, &SystemSounds::played, [&](const QString& n, double v) { played.append({n, v}); });
    parts->commit.setChimesAtMilestones(false);
    EXPECT_EQ(defaults.boolValue(QStringLiteral("milestoneChime")), false);
    defaults.set(QStringLiteral("sounds"), false);
    parts->commit.setChimesAtMilestones(true);
    EXPECT_EQ(played.size(), 0);
    defaults.set(QStringLiteral("sounds"), true);
    parts->commit.setChimesAtMilestones(true);
    ASSERT_EQ(played.size(), 1);
    EXPECT_EQ(played.first().first, QStringLiteral("Glass"));
    EXPECT_DOUBLE_EQ(played.first().second, 0.5);
    EXPECT_TRUE(parts->commit.chimesAtMilestones());
}

TEST(MissingPermissions, Counts)
{
    EXPECT_EQ(MissingPermissions{}.count(), 0);
    EXPECT_EQ((MissingPermissions{true, true, true, true, true, true}.count()), 6);
}

TEST(SystemSounds, TheMilestoneSoundIsOurOwnResource)
{
    EXPECT_TRUE(QFile::exists(SystemSounds::resource(QStringLiteral("Glass"))));
    EXPECT_TRUE(SystemSounds::resource(QStringLiteral("Basso")).isEmpty());
}
