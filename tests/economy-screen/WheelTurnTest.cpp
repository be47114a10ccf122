// Where the wheel stops for a prize, how it turns and when the clapper ticks.
#include "economy-screen/WheelStageModel.h"
#include "economy-screen/WheelTurn.h"
#include "platform/fake/FakeRandom.h"
#include "support/HeldWallet.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

int count(std::span<const Rarity> layout, Rarity rarity)
{
    return int(wheel::candidates(layout, rarity).size());
}

TEST(WheelTurn, TheTwoLayouts)
{
    ASSERT_EQ(wheel::regular().size(), 20u);
    EXPECT_EQ(count(wheel::regular(), Rarity::common), 11);
    EXPECT_EQ(count(wheel::regular(), Rarity::rare), 6);
    EXPECT_EQ(count(wheel::regular(), Rarity::epic), 2);
    EXPECT_EQ(wheel::candidates(wheel::regular(), Rarity::legendary), std::vector<int>{7});
    ASSERT_EQ(wheel::sureEpic().size(), 12u);
    EXPECT_EQ(count(wheel::sureEpic(), Rarity::epic), 8);
    EXPECT_EQ(wheel::candidates(wheel::sureEpic(), Rarity::legendary), (std::vector<int>{1, 4, 7, 10}));
    EXPECT_TRUE(wheel::candidates(wheel::sureEpic(), Rarity::common).empty());
}

// The slice under the pointer once the wheel has turned by `rotation` degrees.
int sliceAtPointer(double rotation, int slices)
{
    const double onWheel = std::fmod(360 - std::fmod(rotation, 360), 360);
    return int(onWheel / (360.0 / slices));
}

TEST(WheelTurn, ALegendaryFromTheStartStopsInsideSliceSevenAwayFromItsEdges)
{
    // The first draw picks the slice, the second the offset in the slice.
    for (const auto& [offsetDraw, expected] : {std::pair{0.0, 2390.4}, std::pair{0.5, 2385.0}, std::pair{0.9999999, 2379.6}}) {
        testsupport::HeldWallet heldWallet;
        Inventory& inventory = *heldWallet;
        platform::fake::FakeRandom random({0.3, offsetDraw});
        WheelStageModel model({inventory, random, [](auto, auto) {}});
        model.turnTo(Collectible(Costume::halo));
        EXPECT_NEAR(model.rotation(), expected, 1e-4);
        EXPECT_EQ(sliceAtPointer(model.rotation(), 20), 7);
        const double inSlice = std::fmod(360 - std::fmod(model.rotation(), 360), 360) - 7 * 18;
        EXPECT_GE(inSlice, 3.6 - 1e-4);
        EXPECT_LE(inSlice, 14.4 + 1e-4);
    }
}

TEST(WheelTurn, TheNextTurnStartsFromTheWholeTurnItStoppedIn)
{
    testsupport::HeldWallet heldWallet;
    Inventory& inventory = *heldWallet;
    platform::fake::FakeRandom random({0.3, 0.5, 0.0, 0.5});  // slice 7, no offset; slice 0, no offset
    WheelStageModel model({inventory, random, [](auto, auto) {}});
    model.turnTo(Collectible(Costume::halo));
    ASSERT_DOUBLE_EQ(model.rotation(), 2385);
    model.turnTo(Collectible(Costume::beanie));  // common: slice 0 is the first common one
    EXPECT_DOUBLE_EQ(model.rotation(), 4671);
    EXPECT_DOUBLE_EQ(wheel::target(-30, 0.5, 18), 2511);  // the remainder keeps the sign
}

TEST(WheelTurn, TheClapperOfATurnFromTheStartToSliceSeven)
{
    const std::vector<chime::Hit> hits = wheel::ticks(0, 2385, 20);
    ASSERT_EQ(hits.size(), 37u);
    EXPECT_NEAR(hits.front().at, 0.0044, 0.0005);
    EXPECT_FLOAT_EQ(hits.front().level, 0.45f);
    EXPECT_NEAR(hits.back().at, 3.031, 0.001);
    EXPECT_FLOAT_EQ(hits.back().level, 1.0f);
    for (size_t i = 1; i < hits.size(); ++i) {
        EXPECT_GE(hits[i].at - hits[i - 1].at, 0.05 - 1e-12) << i;
        EXPECT_GE(hits[i].level, 0.45f);
        EXPECT_LE(hits[i].level, 1.0f);
    }
    // Nothing to tick when the end is not beyond the first boundary.
    EXPECT_TRUE(wheel::ticks(0, 18, 20).empty());
    EXPECT_TRUE(wheel::ticks(5, 5, 12).empty());
}

TEST(WheelTurn, TheCurveStartsFastAndEndsAtRest)
{
    EXPECT_DOUBLE_EQ(wheel::progress(0), 0);
    EXPECT_DOUBLE_EQ(wheel::progress(3.6), 1);
    EXPECT_GT(wheel::progress(0.5), 0.5);  // most of the way in the first seventh of the time
    EXPECT_NEAR(wheel::angleShare(1), 1, 1e-12);
    EXPECT_NEAR(wheel::timeShare(1), 1, 1e-12);
}

} // namespace
