#include "mascot/MascotChat.h"
#include "mascot/MascotFeelings.h"
#include "mascot/MascotMemory.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeClock.h"
#include "platform/linux/FileDefaults.h"
#include "support/ModelRig.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Event = MascotMemory::Event;

// The mind's state as one process leaves it in the defaults file reads back equal in the next.
TEST(MascotRestart, MemoryFeelingsAndChatReadBackEqualFromTheDefaultsFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("defaults.json"));
    platform::fake::FakeClock clock;
    QByteArray memoryBytes, feelingsBytes;
    MascotMemory::Chat chatBefore;
    MascotFeelings::Saved feelingsBefore;
    QList<MascotMemory::Entry> entriesBefore;
    QStringList saidBefore;
    {
        platform::native::FileDefaults defaults(path);
        MascotMemory memory(clock, defaults);
        MascotFeelings feelings(clock, defaults, memory);
        MascotChat chat(memory, clock);
        memory.note(Event::gambled(-25), clock.now());
        memory.note(Event::found(QStringLiteral("costume.fez")), clock.now());
        memory.note(Event::loudEars(12, 85), clock.now());
        memory.said(QStringLiteral("ünïcode “quoted” line"));
        chat.fresh({}, [] { return QStringLiteral("event line"); });
        feelings.shushEnded(30, clock.now());
        clock.advance(10s);
        feelings.tapped(clock.now());
        feelings.offeredWalk(clock.now());
        ASSERT_TRUE(defaults.sync());
        memoryBytes = *defaults.data(QStringLiteral("mascotMemory"));
        feelingsBytes = *defaults.data(QStringLiteral("mascotFeelings"));
        chatBefore = *memory.chat();
        feelingsBefore = feelings.decayed(clock.now());
        entriesBefore = memory.entries();
        saidBefore = memory.said();
    }
    platform::native::FileDefaults defaults(path);
    EXPECT_EQ(defaults.data(QStringLiteral("mascotMemory")), memoryBytes);
    EXPECT_EQ(defaults.data(QStringLiteral("mascotFeelings")), feelingsBytes);
    MascotMemory memory(clock, defaults);
    MascotFeelings feelings(clock, defaults, memory);
    EXPECT_EQ(memory.entries(), entriesBefore);
    EXPECT_EQ(memory.said(), saidBefore);
    EXPECT_EQ(memory.chat(), chatBefore);
    EXPECT_EQ(feelings.decayed(clock.now()), feelingsBefore);
    EXPECT_TRUE(feelings.walkDealStands(clock.now()));
}

// The memory is made before the model starts, so it measures the absence from the previous run's
// last sighting, which the heartbeat overwrites with its first save.
TEST(MascotRestart, TheMemoryReadsTheLastSightingBeforeTheHeartbeatWritesIt)
{
    ModelRig rig;
    const QDateTime previous = rig.clock.now().addSecs(-7200);
    rig.defaults.set(platform::keys::mascotLastSeen, previous);
    MascotMemory memory(rig.clock, rig.defaults);  // as the composition root makes it, before the parts
    ModelParts parts(rig.services([] { return false; }, nullptr, &memory));
    parts.model.start();
    EXPECT_EQ(rig.defaults.find(platform::keys::mascotLastSeen), previous) << "nothing writes it before a save";
    for (int i = 0; i < 20; ++i) {
        rig.clock.advance(1s);
        platform::InputTap::KeyEvent press;
        rig.input.send(press);
        rig.input.setSecondsSinceInput(0);
        parts.model.tick();
    }
    const auto written = rig.defaults.find(platform::keys::mascotLastSeen);
    ASSERT_TRUE(written);
    EXPECT_GT(*written, previous.addSecs(7000)) << "the heartbeat has saved since";
    ASSERT_TRUE(memory.awayBeforeLaunch());
    EXPECT_NEAR(*memory.awayBeforeLaunch(), 7200, 0.001);
}
