#include "ModelFixture.h"
#include "platform/fake/FakeCameras.h"
#include "platform/fake/FakePowerLog.h"
#include "platform/fake/FakePowerSource.h"
#include "platform/fake/FakeSystemUpdates.h"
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
    EXPECT_TRUE(model->computerNews().started());
    updateWatch.heard({SystemUpdateWatch::News::Installed{QStringLiteral("12.4"), QStringLiteral("12.5")}, clock.now()});
    ASSERT_TRUE(model->computerNews().latest());
    EXPECT_EQ(model->computerNews().waiting().size(), 1);
    EXPECT_TRUE(soundWatch.started);
}

TEST_F(ModelFixture, RestingAfterFiveSecondsAwayAfterSixtySessionEndsAfterThreeHundred)
{
    model->start();
    int resting = 0, away = 0;
    QObject::connect(model, &AppModel::restingChanged, [&] { ++resting; });
    QObject::connect(model, &AppModel::awayChanged, [&] { ++away; });
    type(10);
    ASSERT_TRUE(model->sessionStart());
    const QDateTime started = *model->sessionStart();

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
        EXPECT_EQ(model->isResting(), row.resting) << row.idle;
        EXPECT_EQ(model->isAway(), row.away) << row.idle;
        EXPECT_EQ(model->sessionStart().has_value(), row.session) << row.idle;
    }
    EXPECT_EQ(resting, 1);
    EXPECT_EQ(away, 1);
    type(1);
    EXPECT_FALSE(model->isResting());
    EXPECT_EQ(resting, 2);
    EXPECT_EQ(away, 2);
    EXPECT_NE(model->sessionStart(), started);
    ASSERT_TRUE(model->returned());
    EXPECT_DOUBLE_EQ(model->returned()->seconds, 301);
}

TEST_F(ModelFixture, SleepEndsTheSessionAndCountsAsRest)
{
    model->start();
    type(50 * 60);
    EXPECT_GT(model->fatigue(), 0.5);
    sleep(7199);
    type(1);
    ASSERT_TRUE(model->returned());
    EXPECT_DOUBLE_EQ(model->returned()->seconds, 7200);
    EXPECT_DOUBLE_EQ(model->freshness(), 0.25);
    EXPECT_LT(model->fatigue(), 0.01);
    EXPECT_EQ(model->sessionStart(), clock.now());  // a new stretch of work
    // The return is handed over once.
    EXPECT_TRUE(model->takeReturn(60));
    EXPECT_FALSE(model->takeReturn(60));
}

TEST_F(ModelFixture, TirednessMuteAndRemindersSurviveARestart)
{
    model->start();
    type(120 * 60);
    const double level = model->fatigueLevel();
    const QList<QDateTime> breaks = model->reminders().breakRemindersSent();
    ASSERT_FALSE(breaks.isEmpty());
    model->mute(60);
    restart();
    EXPECT_NEAR(model->fatigueLevel(), level, 0.001);  // a moment's rest since the save
    EXPECT_EQ(model->mutedUntil(), clock.now().addSecs(3600));
    EXPECT_EQ(typingSounds.quiet().shushedUntil, model->mutedUntil());
    EXPECT_EQ(model->reminders().breakRemindersSent(), breaks);
    ASSERT_TRUE(model->reminders().lastBreakReminder());
    EXPECT_GE(*model->reminders().lastBreakReminder(), 1.0);

    // Quit while muted, back after the planned end: the first tick ends it at its planned length.
    model->persistFatigue(clock.now());
    sleep(3 * 3600);
    restart();
    EXPECT_FALSE(model->mutedUntil());
    const auto told = model->takeUnmuted();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->minutes, 60);
    EXPECT_EQ(told->level, 1);
    EXPECT_EQ(memory.entries().size(), 1);
}

TEST_F(ModelFixture, MuteGatesNotificationsAndTheMilestoneChime)
{
    model->start();
    model->mute(30);
    model->send(Nudge::Streak{7});
    EXPECT_TRUE(posted().isEmpty());
    EXPECT_EQ(model->sulkLevel(clock.now().addSecs(4 * 60)), 1);
    model->endMute();
    EXPECT_FALSE(model->mutedUntil());
    EXPECT_EQ(typingSounds.quiet().shushedUntil, std::nullopt);
    EXPECT_DOUBLE_EQ(feelings.decayed(clock.now()).hurt, 0);  // a 0-minute shush still tells the feelings
    model->send(Nudge::Streak{7});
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
        done({true, Inventory::Payout{120, 12000, false, std::nullopt, std::nullopt, std::nullopt}});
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
    EXPECT_TRUE(model->launchesAtLogin());
    EXPECT_EQ(defaults.boolValue(QStringLiteral("didSetUpLaunchAtLogin")), true);
    model->setLaunchesAtLogin(false);
    settle();
    EXPECT_FALSE(model->launchesAtLogin());
    restart();
    EXPECT_EQ(loginItem.calls, 2);
    EXPECT_FALSE(model->launchesAtLogin());
}

TEST_F(ModelFixture, FailedLoginItemShowsTheRealState)
{
    loginItem.failWith(QStringLiteral("read-only folder"));
    model->setLaunchesAtLogin(true);
    settle();
    EXPECT_FALSE(model->launchesAtLogin());
    EXPECT_FALSE(model->loginItemNeedsApproval());
}

// The autostart entry is written where the state is read: the state that follows is the one
// written, at once, and a model gone right after leaves nothing behind that could still reach it.
TEST_F(ModelFixture, TheLoginItemIsWrittenOnTheCallersThread)
{
    int told = 0;
    QObject::connect(model, &AppModel::changed, [&] { ++told; });
    model->setLaunchesAtLogin(true);
    EXPECT_EQ(loginItem.calls, 1);
    EXPECT_TRUE(model->launchesAtLogin());
    EXPECT_EQ(told, 1);
    model->setLaunchesAtLogin(false);
    rebuild();  // the old model is gone before any event is handled
    settle();
    EXPECT_EQ(loginItem.calls, 2);
    EXPECT_FALSE(loginItem.isEnabled());
    EXPECT_FALSE(model->launchesAtLogin());
}

TEST_F(ModelFixture, NotificationPermissionIsAskedOnlyWhenSomethingWouldNotify)
{
    desktop.setAuthorization(platform::Notifications::Authorization::notDetermined);
    for (const char* key : {"breakReminders", "bedtimeReminders", "pointsMessages"})
        defaults.set(QLatin1String(key), false);
    model->start();
    settle();
    EXPECT_EQ(desktop.requests, 0);
    EXPECT_EQ(model->notificationStatus(), platform::Notifications::Authorization::notDetermined);
    defaults.set(QStringLiteral("eyeReminders"), true);
    restart();
    EXPECT_EQ(desktop.requests, 1);
    EXPECT_EQ(model->notificationStatus(), platform::Notifications::Authorization::authorized);
}

TEST_F(ModelFixture, MilestoneChimePreviewedWhenSwitchedOnWithSounds)
{
    QList<std::pair<QString, double>> played;
    QObject::connect(&systemSounds, &SystemSounds::played, [&](const QString& n, double v) { played.append({n, v}); });
    model->setChimesAtMilestones(false);
    EXPECT_EQ(defaults.boolValue(QStringLiteral("milestoneChime")), false);
    defaults.set(QStringLiteral("sounds"), false);
    model->setChimesAtMilestones(true);
    EXPECT_EQ(played.size(), 0);
    defaults.set(QStringLiteral("sounds"), true);
    model->setChimesAtMilestones(true);
    ASSERT_EQ(played.size(), 1);
    EXPECT_EQ(played.first().first, QStringLiteral("Glass"));
    EXPECT_DOUBLE_EQ(played.first().second, 0.5);
    EXPECT_TRUE(model->chimesAtMilestones());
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
