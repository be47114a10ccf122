#include "activity/KeyMonitor.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeInputTap.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using platform::InputTap;
using Type = InputTap::KeyEvent::Type;
namespace KeyFlag = platform::KeyFlag;

namespace {

// The fake tap delivers on the calling thread, so the keys heard need no lock here.
struct Heard : PressObserver {
    std::vector<int> keys;
    void pressed(int keyCode) override { keys.push_back(keyCode); }
};

struct KeyMonitorTest : ::testing::Test {
    platform::fake::FakeClock clock;
    platform::fake::FakeInputTap tap{&clock};
    Heard heard;
    KeyMonitor monitor{tap};
    int screenshots = 0;

    KeyMonitorTest()
    {
        monitor.addObserver(heard);
        QObject::connect(&monitor, &KeyMonitor::screenshotKeys, [this] { ++screenshots; });
    }

    void keyDown(int code, quint32 flags = 0, bool madeUp = false, bool repeat = false)
    {
        tap.send({Type::keyDown, code, flags, repeat, madeUp, 0});
    }
    void flags(int code, quint32 flags, bool madeUp = false) { tap.send({Type::flagsChanged, code, flags, false, madeUp, 0}); }
    qint64 now() const { return clock.now().toMSecsSinceEpoch(); }
};

} // namespace

TEST_F(KeyMonitorTest, StartsOnceAndRetriesWithoutAccess)
{
    tap.setAccess(InputTap::Access::missing, QStringLiteral("join the input group"));
    EXPECT_FALSE(monitor.start());
    EXPECT_FALSE(monitor.listening());
    EXPECT_EQ(tap.explanation(), QStringLiteral("join the input group"));
    tap.setAccess(InputTap::Access::granted);
    EXPECT_TRUE(monitor.start());
    EXPECT_TRUE(monitor.start());
    EXPECT_EQ(tap.starts, 1);
    EXPECT_TRUE(tap.running());
}

TEST_F(KeyMonitorTest, AfterStoppingTheObserversHearNoMore)
{
    ASSERT_TRUE(monitor.start());
    keyDown(1);
    monitor.stop();
    EXPECT_FALSE(monitor.listening());
    EXPECT_FALSE(tap.running());  // it was the last listener
    keyDown(2);
    EXPECT_EQ(heard.keys, std::vector<int>{1});
    EXPECT_EQ(monitor.drain().size(), 1u);
    EXPECT_TRUE(monitor.start());
    EXPECT_EQ(tap.starts, 2);
}

TEST_F(KeyMonitorTest, RecordsKeyDownsWithShortcutBitsAndSkipsRepeats)
{
    ASSERT_TRUE(monitor.start());
    keyDown(0);
    keyDown(0, 0, false, true);  // held: the repeats are skipped
    clock.advance(std::chrono::milliseconds(250));
    keyDown(8, KeyFlag::command | KeyFlag::leftCommand);
    const auto presses = monitor.drain();
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0], (KeyMonitor::Press{now() - 250, 0, 0, false}));
    EXPECT_EQ(presses[1], (KeyMonitor::Press{now(), 8, 8, false}));
    EXPECT_TRUE(monitor.drain().empty());
}

TEST_F(KeyMonitorTest, ModifiersCountWhenTheyGoDownAndCapsLockEveryTime)
{
    ASSERT_TRUE(monitor.start());
    flags(56, KeyFlag::shift | KeyFlag::leftShift);                            // left shift down
    flags(60, KeyFlag::shift | KeyFlag::leftShift | KeyFlag::rightShift);      // right shift while left held
    flags(60, KeyFlag::shift | KeyFlag::leftShift);                            // right up
    flags(56, 0);                                                              // left up
    flags(57, KeyFlag::capsLock);                                              // caps on
    flags(57, 0);                                                              // caps off
    flags(63, KeyFlag::function);                                              // fn
    flags(99, KeyFlag::shift);                                                 // not a modifier we know
    std::vector<qint64> codes;
    for (const auto& p : monitor.drain()) {
        codes.push_back(p.keyCode);
        EXPECT_EQ(p.modifiers, 0);
    }
    EXPECT_EQ(codes, (std::vector<qint64>{56, 60, 57, 57, 63}));
    EXPECT_TRUE(heard.keys.empty());  // modifier presses make no sound and no mark
}

TEST_F(KeyMonitorTest, ScreenshotKeysAreAnnouncedOnTheMainThreadOnlyWhenTyped)
{
    ASSERT_TRUE(monitor.start());
    const quint32 cmdShift = KeyFlag::command | KeyFlag::shift;
    keyDown(20, cmdShift);
    keyDown(21, cmdShift | KeyFlag::control);
    keyDown(23, cmdShift | KeyFlag::option);
    keyDown(22, cmdShift);           // 6: not a screenshot key
    keyDown(20, KeyFlag::command);   // no shift
    keyDown(20, cmdShift, true);     // posted by another program
    EXPECT_EQ(screenshots, 0);  // queued, never from the capture thread's call
    QCoreApplication::processEvents();
    EXPECT_EQ(screenshots, 3);
    const auto presses = monitor.drain();
    ASSERT_EQ(presses.size(), 6u);
    EXPECT_EQ(presses[0].modifiers, 12);
    EXPECT_EQ(presses[1].modifiers, 13);
    EXPECT_TRUE(presses[5].madeUp);
}

TEST_F(KeyMonitorTest, MadeUpPressesAreRecordedButMakeNoMark)
{
    ASSERT_TRUE(monitor.start());
    keyDown(0, 0, true);
    flags(56, KeyFlag::shift | KeyFlag::leftShift, true);
    EXPECT_TRUE(heard.keys.empty());
    keyDown(1);
    EXPECT_EQ(heard.keys, std::vector<int>{1});
    const auto presses = monitor.drain();
    ASSERT_EQ(presses.size(), 3u);
    EXPECT_TRUE(presses[0].madeUp);
    EXPECT_TRUE(presses[1].madeUp);
    EXPECT_FALSE(presses[2].madeUp);
}

TEST_F(KeyMonitorTest, CaptureStopsWithTheLastListener)
{
    {
        KeyMonitor other{tap};
        ASSERT_TRUE(monitor.start());
        ASSERT_TRUE(other.start());
        keyDown(0);
        EXPECT_EQ(other.drain().size(), 1u);
    }
    EXPECT_TRUE(tap.running());  // one listener is left
    keyDown(1);
    EXPECT_EQ(monitor.drain().size(), 2u);  // each listener keeps its own list
}

TEST(KeyMonitorLifetime, StopsCaptureWhenDestroyed)
{
    platform::fake::FakeClock clock;
    platform::fake::FakeInputTap tap{&clock};
    Heard heard;
    {
        KeyMonitor monitor{tap};
        monitor.addObserver(heard);
        ASSERT_TRUE(monitor.start());
        tap.send({Type::keyDown, 0, 0, false, false, 0});
    }
    EXPECT_FALSE(tap.running());
    tap.send({Type::keyDown, 0, 0, false, false, 0});  // nobody listens: nothing happens
    EXPECT_EQ(heard.keys.size(), 1u);
}

TEST(KeyMonitorObservers, EveryObserverHearsEachTypedKeyInOrder)
{
    platform::fake::FakeClock clock;
    platform::fake::FakeInputTap tap{&clock};
    Heard first, second;
    KeyMonitor monitor{tap};
    monitor.addObserver(first);
    monitor.addObserver(second);
    ASSERT_TRUE(monitor.start());
    for (int code : {4, 34, 37, 37, 31})
        tap.send({Type::keyDown, code, 0, false, false, 0});
    tap.send({Type::keyDown, 31, 0, true, false, 0});                      // held: a repeat
    tap.send({Type::keyDown, 8, KeyFlag::command, false, false, 0});        // a shortcut is still a key
    tap.send({Type::flagsChanged, 56, KeyFlag::shift | KeyFlag::leftShift, false, false, 0});
    const std::vector<int> typed{4, 34, 37, 37, 31, 8};
    EXPECT_EQ(first.keys, typed);
    EXPECT_EQ(second.keys, typed);
}
