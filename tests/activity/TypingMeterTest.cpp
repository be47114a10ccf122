#include "activity/Typing.h"
#include "activity/TypingMeter.h"

#include <gtest/gtest.h>

namespace {

constexpr qint64 t0 = 1'772'442'000'000;   // any instant

KeyMonitor::Press key(double seconds, qint64 code = 0, int modifiers = 0)
{
    return KeyMonitor::Press{t0 + qint64(std::llround(seconds * 1000)), code, modifiers, false};
}

// Feeds presses at the given times (character key 0 unless a code is given) and closes the stretch.
std::optional<TypingMeter::Finished> type(const std::vector<KeyMonitor::Press>& presses)
{
    TypingMeter meter;
    for (const auto& p : presses)
        EXPECT_FALSE(meter.add(p));
    return TypingMeter::finish(*meter.stretch());
}

std::vector<KeyMonitor::Press> even(int count, double gap, double from = 0)
{
    std::vector<KeyMonitor::Press> presses;
    for (int i = 0; i < count; ++i)
        presses.push_back(key(from + i * gap));
    return presses;
}

} // namespace

TEST(TypingMeter, AGapOfTwoSecondsContinuesAndLongerEnds)
{
    TypingMeter meter;
    meter.add(key(0));
    EXPECT_FALSE(meter.add(key(2.0)));
    EXPECT_EQ(meter.stretch()->characters, 2);
    meter.add(key(4.001));
    EXPECT_EQ(meter.stretch()->characters, 1);
    EXPECT_EQ(meter.stretch()->start, key(4.001).date);
}

TEST(TypingMeter, ShortcutsAndNonCharacterKeysNeitherCountNorMoveTheStretch)
{
    TypingMeter meter;
    meter.add(key(0));
    for (const auto& p : {key(1, 8, 8), key(1.5, 123), key(1.6, 53), key(1.7, 48), key(1.8, 122)})
        EXPECT_FALSE(meter.add(p));
    EXPECT_EQ(meter.stretch()->characters, 1);
    EXPECT_EQ(meter.stretch()->last, t0);
    EXPECT_FALSE(meter.takeIdle(t0 + 2000));
    EXPECT_TRUE(meter.takeIdle(t0 + 2001));
    EXPECT_FALSE(meter.stretch());
}

TEST(TypingMeter, AStretchMayBeginWithAFix)
{
    TypingMeter meter;
    meter.add(key(0, 51));
    EXPECT_EQ(meter.stretch()->fixes, 1);
    EXPECT_EQ(meter.stretch()->characters, 0);
    meter.add(key(0.5, 117));
    EXPECT_EQ(meter.stretch()->fixes, 2);
}

TEST(TypingMeter, Judgement)
{
    using Kind = TypingMeter::Finished::Kind;
    // 19 characters over 10 s, and 20 over 3.9 s: too little to judge.
    EXPECT_FALSE(type(even(19, 10.0 / 18)));
    EXPECT_FALSE(type(even(20, 3.9 / 19)));
    // 41 presses exactly 0.2 s apart: perfectly steady.
    EXPECT_EQ(type(even(41, 0.2))->kind, Kind::robotic);
    // 40 gaps alternating 0.20 and 0.22 s: ratio about 0.048.
    std::vector<KeyMonitor::Press> alternating{key(0)};
    double t = 0;
    for (int i = 0; i < 40; ++i)
        alternating.push_back(key(t += (i % 2 ? 0.22 : 0.20)));
    EXPECT_EQ(type(alternating)->kind, Kind::robotic);
    // With 39 gaps only the speed test applies; 0.21 s a key is about 57 wpm.
    alternating.pop_back();
    EXPECT_EQ(type(alternating)->kind, Kind::typed);
    // Uneven but faster than hands: gaps of 0.02 and 0.06 s, about 300 wpm.
    std::vector<KeyMonitor::Press> fast{key(0)};
    t = 0;
    for (int i = 0; i < 109; ++i)
        fast.push_back(key(t += (i % 2 ? 0.06 : 0.02)));
    const auto finished = type(fast);
    ASSERT_TRUE(finished);
    EXPECT_GT(finished->stretch.wpm(), 250.0);
    EXPECT_EQ(finished->kind, Kind::robotic);
}

TEST(TypingMeter, AddReturnsTheStretchItsPressEnded)
{
    TypingMeter meter;
    for (const auto& p : even(30, 0.3))
        meter.add(p);
    const auto finished = meter.add(key(20));
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->kind, TypingMeter::Finished::Kind::typed);
    EXPECT_EQ(finished->stretch.characters, 30);
    EXPECT_EQ(meter.stretch()->characters, 1);
    // A clock that went back closes the stretch too.
    EXPECT_FALSE(meter.add(key(19)));
    EXPECT_EQ(meter.stretch()->start, key(19).date);
}

TEST(TypingMeter, Speeds)
{
    TypingMeter::Stretch one;
    one.characters = 1;
    EXPECT_EQ(one.wpm(), 0);
    TypingMeter::Stretch s;
    s.characters = 100;
    s.fixes = 4;
    s.last = 30'000;
    EXPECT_NEAR(s.wpm(), 39.6, 0.05);

    EXPECT_EQ(Typing::wpm(150, 60000, 150), 30);
    EXPECT_FALSE(Typing::wpm(149, 60000, 150));
    EXPECT_FALSE(Typing::wpm(150, 0, 150));
    EXPECT_EQ(Typing::wpm(153, 60000, 150), 31);   // 30.6
}
