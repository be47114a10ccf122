#include "ModelFixture.h"

#include <QFile>

using namespace std::chrono_literals;

namespace {

struct HeartbeatTicks : ModelFixture {
    QList<std::pair<QString, double>> played;

    HeartbeatTicks()
    {
        QObject::connect(&systemSounds, &SystemSounds::played,
                         [this](const QString& n, double v) { played.append({n, v}); });
    }
    qint64 todayCount() const
    {
        qint64 total = 0;
        for (qint64 n : store.today().hours)
            total += n;
        return total;
    }
    // Today's count brought to `count` straight through the store.
    void preload(qint64 count)
    {
        std::vector<KeyMonitor::Press> presses(size_t(count - todayCount()));
        for (auto& p : presses)
            p.date = clock.now().toMSecsSinceEpoch();
        store.record(std::span<const KeyMonitor::Press>(presses), clock.now());
    }
    void pressMany(int n)
    {
        for (int i = 0; i < n; ++i)
            press();
    }
};

} // namespace

TEST_F(HeartbeatTicks, TheTenThousandthPressRingsAndCelebrates)
{
    model->start();
    active = true;
    preload(9990);
    clock.advance(1s);
    pressMany(20);
    model->tick();
    EXPECT_EQ(todayCount(), 10010);
    ASSERT_EQ(played.size(), 1);
    EXPECT_EQ(played.first(), (std::pair{QStringLiteral("Glass"), 0.5}));
    EXPECT_EQ(parts->commit.celebrateUntil(), clock.now().addSecs(8));

    preload(19990);
    clock.advance(1s);
    pressMany(9);
    model->tick();
    EXPECT_EQ(played.size(), 1);  // 19,999: no milestone
}

TEST_F(HeartbeatTicks, NoMilestoneSoundWhileMutedOrSwitchedOff)
{
    model->start();
    active = true;
    parts->muting.mute(30);
    preload(9999);
    clock.advance(1s);
    press();
    model->tick();
    EXPECT_TRUE(played.isEmpty());
    EXPECT_TRUE(parts->commit.celebrateUntil());  // the mascot still celebrates
}

TEST_F(HeartbeatTicks, InTheBackgroundPressesWaitUpToFiveSeconds)
{
    model->start();  // commits at once
    active = false;
    pause(5);        // and again 5 s later
    clock.advance(1s);
    pressMany(3);
    model->tick();
    EXPECT_EQ(parts->commit.pendingPresses(), 3);
    EXPECT_EQ(todayCount(), 0);
    clock.advance(1s);
    pressMany(4);
    model->tick();
    EXPECT_EQ(parts->commit.pendingPresses(), 7);
    pause(3);
    EXPECT_EQ(parts->commit.pendingPresses(), 0);
    EXPECT_EQ(todayCount(), 7);
    // In front, every tick commits.
    active = true;
    type(1);
    EXPECT_EQ(parts->commit.pendingPresses(), 0);
    EXPECT_EQ(todayCount(), 8);
}

TEST_F(HeartbeatTicks, TheThousandMarkCountsHeldPresses)
{
    model->start();
    preload(998);
    pause(5);
    clock.advance(1s);
    pressMany(3);
    model->tick();  // held: the store still says 998
    EXPECT_EQ(todayCount(), 998);
    EXPECT_EQ(parts->commit.thousandAt(), clock.now());
    pause(2);
    EXPECT_TRUE(parts->commit.thousandAt());
    pause(1);
    EXPECT_FALSE(parts->commit.thousandAt());
}

TEST_F(HeartbeatTicks, TodaysCountIsTheRecordedPressesAndThoseStillHeld)
{
    model->start();
    preload(40);
    pause(5);
    clock.advance(1s);
    pressMany(3);
    model->tick();  // in the background: held
    EXPECT_EQ(todayCount(), 40);
    EXPECT_EQ(parts->commit.countedAndHeld(), 43);
    pause(5);
    EXPECT_EQ(todayCount(), 43);
    EXPECT_EQ(parts->commit.countedAndHeld(), 43);
}

TEST_F(HeartbeatTicks, AStreakMilestoneIsCelebratedOnce)
{
    // Six earlier days with presses, then the first press of today makes seven.
    for (int d = 6; d >= 1; --d) {
        KeyMonitor::Press p;
        p.date = clock.now().addDays(-d).toMSecsSinceEpoch();
        store.record(std::span<const KeyMonitor::Press>(&p, 1), clock.now());
    }
    model->start();
    active = true;
    type(1);
    EXPECT_EQ(defaults.integer(QStringLiteral("celebratedStreak")), 7);
    EXPECT_EQ(posted(), QStringList{QStringLiteral("streak")});
    parts->commit.celebrateStreak(clock.now());
    EXPECT_EQ(memory.entries().size(), 1);
}

TEST_F(HeartbeatTicks, PermissionIsReCheckedEveryTwoSeconds)
{
    input.setAccess(platform::InputTap::Access::missing, QStringLiteral("Add yourself to the input group."));
    rebuild();
    EXPECT_FALSE(parts->permissions.hasPermission());
    model->start();
    EXPECT_FALSE(parts->permissions.isListening());
    QString help;
    QObject::connect(&parts->permissions, &Permissions::permissionHelp, [&](const QString& text) { help = text; });
    parts->permissions.openPermissionSettings();
    EXPECT_EQ(help, QStringLiteral("Add yourself to the input group."));

    input.setAccess(platform::InputTap::Access::granted);
    pause(1);
    EXPECT_FALSE(parts->permissions.hasPermission());  // checked 1 s ago
    pause(1);
    EXPECT_TRUE(parts->permissions.hasPermission());
    EXPECT_TRUE(parts->permissions.isListening());
    EXPECT_TRUE(input.running());
}

TEST_F(HeartbeatTicks, SomeKeysAreCountedWhileTheRestWaitForTheUsersLeave)
{
    // XWayland's windows may be heard, the rest of a Wayland session's may not.
    input.setAccess(platform::InputTap::Access::partial, QStringLiteral("Only X11 apps are counted."));
    rebuild();
    model->start();
    EXPECT_TRUE(parts->permissions.isListening());
    EXPECT_TRUE(input.running());
    EXPECT_FALSE(parts->permissions.hasPermission());  // the banner still says what joining would add
    QString help;
    QObject::connect(&parts->permissions, &Permissions::permissionHelp, [&](const QString& text) { help = text; });
    parts->permissions.openPermissionSettings();
    EXPECT_EQ(help, QStringLiteral("Only X11 apps are counted."));
    press();
    pause(6);
    EXPECT_EQ(store.todayTotal(), 1);
}

TEST_F(HeartbeatTicks, ClicksAndTheAppInFrontAreCredited)
{
    input.setClicks({10, 2});
    model->start();  // the first reading only remembers the counters
    model->frontAppChanged(QStringLiteral("org.gnome.gedit"), 0);
    type(1);
    input.setClicks({13, 2});
    clock.advance(1s);
    pressMany(2);
    model->tick();
    store.publishPending();
    const DayRecord today = store.today();
    qint64 clicks = 0;
    for (int h = 0; h < 24; ++h)
        clicks += today.leftClicks[h] + today.rightClicks[h];
    EXPECT_EQ(clicks, 3);
    // Our own window in front is credited to no app.
    model->frontAppChanged(QStringLiteral("vantel"), 0);
    type(1);
}

TEST_F(HeartbeatTicks, AtRestTheDefaultsAreLeftAlone)
{
    model->start();
    type(15);
    ASSERT_EQ(defaults.date(QStringLiteral("mascotLastSeen")), clock.now());
    // A minute and a half away: the day files rest after the last usage is folded in, and so do
    // the defaults, though saves come due every 15 s.
    pause(90);
    const std::optional<QDateTime> resting = defaults.date(QStringLiteral("mascotLastSeen"));
    ASSERT_TRUE(resting);
    EXPECT_LT(*resting, clock.now().addSecs(-60));
    pause(600);
    EXPECT_EQ(defaults.date(QStringLiteral("mascotLastSeen")), resting);
    // Back at the keys: the next save writes the sighting again, and so does the quit.
    type(15);
    EXPECT_EQ(defaults.date(QStringLiteral("mascotLastSeen")), clock.now());
    clock.advance(std::chrono::seconds(3));
    parts->heartbeat.saveAll(clock.now());
    EXPECT_EQ(defaults.date(QStringLiteral("mascotLastSeen")), clock.now());
}

TEST_F(HeartbeatTicks, SavesEveryFifteenSeconds)
{
    model->start();
    type(14);
    EXPECT_FALSE(defaults.contains(QStringLiteral("mascotLastSeen")));
    type(1);
    EXPECT_EQ(defaults.date(QStringLiteral("mascotLastSeen")), clock.now());
    EXPECT_TRUE(defaults.contains(QStringLiteral("fatigueSaved")));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("days.json"))));
}

TEST_F(HeartbeatTicks, AtAQuitThePressesSinceTheLastBeatAreKept)
{
    model->start();
    clock.advance(1s);
    model->tick();
    pressMany(4);  // after the last beat: still in the capture's list
    parts->heartbeat.holdLastPresses(clock.now());
    model->commit(clock.now());
    EXPECT_EQ(todayCount(), 4);
}
