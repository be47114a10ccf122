#include "e2e/RunningApp.h"
#include "mascot/MascotFeelings.h"
#include "mascot/MascotMemory.h"
#include "platform/DefaultsKey.h"
#include "platform/linux/FileDefaults.h"
#include "platform/linux/SystemClock.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>

using namespace e2e;

// The mascot's memory and feelings, left by one run in the defaults file, come through a run of the
// real app that ends with SIGTERM: read, kept and written back, never reset or set aside. The run
// may add to them (a line said, an event noted) but loses nothing.
TEST(MascotMind, MemoryAndFeelingsOutliveARunEndedBySigterm)
{
    testsupport::Xvfb xvfb;
    VANTEL_REQUIRE(xvfb.isRunning(), "Xvfb did not start");
    Screen screen(xvfb.display());
    Home home(xvfb.display());
    const QString path = home.path(QStringLiteral("config/Vantel/defaults.json"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));

    platform::native::SystemClock clock;
    QList<MascotMemory::Entry> entriesBefore;
    QStringList saidBefore;
    MascotFeelings::Saved feelingsBefore;
    {
        platform::native::FileDefaults defaults(path);
        MascotMemory memory(clock, defaults);
        MascotFeelings feelings(clock, defaults, memory);
        memory.note(MascotMemory::Event::found(QStringLiteral("costume.fez")), clock.now());
        memory.note(MascotMemory::Event::gambled(40), clock.now());
        memory.said(QStringLiteral("a line said before the restart"));
        feelings.shushEnded(150, clock.now());
        feelings.offeredWalk(clock.now());
        ASSERT_TRUE(defaults.sync());
        entriesBefore = memory.entries();
        saidBefore = memory.said();
        feelingsBefore = feelings.decayed(clock.now());
    }

    QProcess app;
    app.setProcessEnvironment(home.environment());
    testsupport::endWithThisProcess(app);
    app.start(binary(), {});
    ASSERT_TRUE(app.waitForStarted(5000));
    ASSERT_TRUE(waitUntil([&] { return screen.windowShown(QStringLiteral("Vantel")); }));
    // The run has written the defaults file itself: its version, noticed at start.
    ASSERT_TRUE(waitUntil([&] {
        return home.readJson(QStringLiteral("config/Vantel/defaults.json")).contains(platform::keys::lastRunVersion.name);
    }));
    ASSERT_TRUE(testsupport::signalChild(app, SIGTERM)) << "the app had already ended";
    ASSERT_TRUE(app.waitForFinished(30000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);

    platform::native::FileDefaults after(path);
    MascotMemory memory(clock, after);
    MascotFeelings feelings(clock, after, memory);
    EXPECT_EQ(memory.entries().mid(0, entriesBefore.size()), entriesBefore);
    for (const QString& line : saidBefore) {
        EXPECT_TRUE(memory.said().contains(line)) << line.toStdString();
    }
    EXPECT_EQ(feelings.decayed(clock.now()).walkDealAt, feelingsBefore.walkDealAt);
    EXPECT_EQ(feelings.decayed(clock.now()).unmutedAt, feelingsBefore.unmutedAt);
    EXPECT_TRUE(after.date(QStringLiteral("mascotLastSeen")).has_value()) << "the quit saves the sighting";
    for (const QString& key : after.keys()) {
        EXPECT_FALSE(key.contains(QStringLiteral(".unreadable-"))) << key.toStdString();
    }
}
