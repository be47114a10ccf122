#include "mascot/PointerGlance.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeInputTap.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

struct NoKeys final : platform::InputTap::Listener {
    void keyEvent(const platform::InputTap::KeyEvent&) override {}
};

struct PointerGlanceTest : ::testing::Test {
    platform::fake::FakeClock clock;
    platform::fake::FakeInputTap tap{&clock};
    NoKeys listener;
    QPointF pointer{10, 20};
    int displayAsked = 0;
    PointerGlance glance{clock, &tap, [this] {
                             ++displayAsked;
                             return pointer;
                         }};

    // One tick a quarter of a second after the last, with the capture's last motion `sinceMotion` ago.
    QPointF tickWith(double sinceMotion)
    {
        clock.advance(250ms);
        tap.setSecondsSinceMotion(sinceMotion);
        return glance.at();
    }
};

TEST_F(PointerGlanceTest, AsksTheDisplayOnlyAfterAMotionWhileTheCaptureRuns)
{
    const auto subscription = tap.subscribe(listener);
    ASSERT_TRUE(tap.running());
    EXPECT_EQ(tickWith(1e9), QPointF(10, 20));  // the first look always asks
    ASSERT_EQ(displayAsked, 1);

    struct Tick {
        double sinceMotion;  // seconds, as the capture says at the tick
        bool asks;
    };
    // Ticks 0.25 s apart: the answer of the tick before is 0.25 s old at each.
    const Tick ticks[] = {
        {1e9, false},   // never moved
        {0.6, false},   // moved before the last answer
        {0.1, true},    // moved since
        {0.27, true},   // moved just before that answer: may have come after it
        {0.35, false},  // well before the last answer
        {30, false},
    };
    int expected = 1;
    for (const Tick& tick : ticks) {
        pointer += QPointF(1, 0);
        const QPointF at = tickWith(tick.sinceMotion);
        expected += tick.asks ? 1 : 0;
        EXPECT_EQ(displayAsked, expected) << "since motion " << tick.sinceMotion;
        EXPECT_EQ(at == pointer, tick.asks) << "since motion " << tick.sinceMotion;
    }
    EXPECT_EQ(glance.asked(), displayAsked);
}

TEST_F(PointerGlanceTest, AsksEachTimeWithoutACaptureThatSeesMotion)
{
    // The tap is not running: it cannot tell a still pointer from an unseen one.
    for (int i = 0; i < 3; ++i)
        tickWith(1e9);
    EXPECT_EQ(displayAsked, 3);

    PointerGlance blind(clock, nullptr, [this] {
        ++displayAsked;
        return pointer;
    });
    for (int i = 0; i < 3; ++i)
        blind.at();
    EXPECT_EQ(displayAsked, 6);
}

} // namespace
