#include "dashboard/KeyReplay.h"
#include "platform/fake/FakeClock.h"
#include "support/DelayedWork.h"

#include <gtest/gtest.h>

namespace {

KeyHours dayOfHours()
{
    KeyHours hours;
    hours[3] = {{0, 2}, {1, 1}};
    hours[5] = {{0, 4}};
    hours[9] = {{1, 6}, {2, 1}};
    return hours;
}

struct ReplayRig : ::testing::Test {
    platform::fake::FakeClock clock;
    testsupport::DelayedWork work{clock};
    KeyReplay replay{work.later()};
};

} // namespace

TEST_F(ReplayRig, FramesInBothModes)
{
    const KeyHours hours = dayOfHours();
    EXPECT_FALSE(replay.frame(hours));  // no hour selected
    replay.pick(5, 23);
    EXPECT_FALSE(replay.frame(std::nullopt));
    // So far: hours 0...5 added up, scaled to the busiest key of the whole day (key 1: 7).
    EXPECT_EQ(replay.frame(hours), (KeyReplay::Frame{{{0, 6}, {1, 1}}, 7}));
    replay.pick(23, 23);
    EXPECT_EQ(replay.frame(hours), (KeyReplay::Frame{{{0, 6}, {1, 7}, {2, 1}}, 7}));
    // That hour: the hour alone, scaled to the busiest key-hour (6).
    replay.setCumulative(false);
    replay.pick(5, 23);
    EXPECT_EQ(replay.frame(hours), (KeyReplay::Frame{{{0, 4}}, 6}));
    replay.pick(6, 23);
    EXPECT_EQ(replay.frame(hours), (KeyReplay::Frame{{}, 6}));
    // A day whose busiest key-hour has one press, or none at all: scale 1.
    KeyHours quiet;
    quiet[2] = {{4, 1}};
    EXPECT_EQ(replay.frame(quiet)->scale, 1);
    replay.setCumulative(true);
    EXPECT_EQ(replay.frame(KeyHours{})->scale, 1);
}

TEST_F(ReplayRig, Transitions)
{
    const auto totals = KeyReplay::totals(dayOfHours());
    EXPECT_EQ(totals[3], 3);
    // Whole day → play starts at the first hour with presses.
    replay.play(totals, 23);
    EXPECT_EQ(replay.hour(), 3);
    EXPECT_TRUE(replay.isPlaying());
    work.advance(0.64);
    EXPECT_EQ(replay.hour(), 3);
    work.advance(0.01);
    EXPECT_EQ(replay.hour(), 4);
    // Pause holds the hour; play resumes from it.
    replay.pause();
    work.advance(5);
    EXPECT_EQ(replay.hour(), 4);
    replay.play(totals, 23);
    EXPECT_EQ(replay.hour(), 4);
    work.advance(0.65);
    EXPECT_EQ(replay.hour(), 5);
    // Switching the mode keeps the replay going.
    replay.setCumulative(false);
    work.advance(0.65);
    EXPECT_EQ(replay.hour(), 6);
    EXPECT_TRUE(replay.isPlaying());
    // A scrub stops play and holds the scrubbed hour, clamped to the last hour.
    replay.pick(40, 20);
    EXPECT_EQ(replay.hour(), 20);
    EXPECT_FALSE(replay.isPlaying());
    work.advance(3);
    EXPECT_EQ(replay.hour(), 20);
    // Play at the last hour rewinds to the first hour with presses.
    replay.play(totals, 20);
    EXPECT_EQ(replay.hour(), 3);
    // Only one loop steps at a time, however often play and pause alternate.
    replay.pause();
    replay.play(totals, 20);
    replay.pause();
    replay.play(totals, 20);
    work.advance(0.65);
    EXPECT_EQ(replay.hour(), 4);
    // A range change clears the hour and stops; the mode stays.
    replay.reset();
    EXPECT_EQ(replay.hour(), std::nullopt);
    EXPECT_FALSE(replay.isPlaying());
    EXPECT_FALSE(replay.cumulative());
    work.advance(2);
    EXPECT_EQ(replay.hour(), std::nullopt);
    // The whole-day control.
    replay.pick(7, 23);
    replay.wholeDay();
    EXPECT_EQ(replay.hour(), std::nullopt);
}

TEST_F(ReplayRig, TodayJustAfterMidnight)
{
    // 00:40: the last hour is 0; play selects 0 and stops after one wait.
    replay.play(KeyReplay::totals(KeyHours{}), 0);
    EXPECT_EQ(replay.hour(), 0);
    work.advance(0.65);
    EXPECT_EQ(replay.hour(), 0);
    EXPECT_FALSE(replay.isPlaying());
}

TEST_F(ReplayRig, QuietDayStepsThroughEveryHour)
{
    replay.play(KeyReplay::totals(KeyHours{}), 23);
    EXPECT_EQ(replay.hour(), 0);
    work.advance(0.65 * 23);
    EXPECT_EQ(replay.hour(), 23);
    EXPECT_TRUE(replay.isPlaying());
    work.advance(0.65);
    EXPECT_FALSE(replay.isPlaying());
    EXPECT_EQ(replay.hour(), 23);
}

TEST(HourStrip, PickingAndBars)
{
    EXPECT_EQ(HourStrip::hourAt(-5, 240, 23), 0);
    EXPECT_EQ(HourStrip::hourAt(25, 240, 23), 2);
    EXPECT_EQ(HourStrip::hourAt(500, 240, 23), 23);
    EXPECT_EQ(HourStrip::hourAt(200, 240, 5), 5);
    EXPECT_EQ(HourStrip::hourAt(10, 0, 23), 0);  // a strip without width picks nothing beyond hour 0
    std::array<qint64, 24> totals{};
    totals[4] = 1000;
    totals[5] = 1;
    EXPECT_EQ(HourStrip::barHeight(0, totals, 26), 2);
    EXPECT_EQ(HourStrip::barHeight(1000, totals, 26), 26);
    EXPECT_EQ(HourStrip::barHeight(1, totals, 26), 3);
    std::array<qint64, 24> single{};
    single[2] = 1;
    EXPECT_EQ(HourStrip::barHeight(1, single, 26), 26);
    using F = HourStrip::Fill;
    EXPECT_EQ(HourStrip::fill(5, 3, 4), F::track);
    EXPECT_EQ(HourStrip::fill(2, std::nullopt, 4), F::faint);
    EXPECT_EQ(HourStrip::fill(3, 3, 4), F::selected);
    EXPECT_EQ(HourStrip::fill(4, 3, 4), F::after);
    EXPECT_EQ(HourStrip::fill(1, 3, 4), F::before);
}
