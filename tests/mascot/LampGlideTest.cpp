#include "mascot/LampGlide.h"

#include <gtest/gtest.h>

TEST(LampGlide, GlidesToANewLevelOverAThirdOfASecondEasingInAndOut)
{
    LampGlide glide;
    glide.set(0.2, 0);
    glide.set(0.2, 5);  // the same level again starts nothing
    EXPECT_FALSE(glide.gliding(5));
    glide.set(0.9, 10);
    struct Row {
        double at;
        double level;
    };
    // Symmetric easing: halfway in time is halfway in level; the ends move slower than the middle.
    const Row rows[] = {{10, 0.2}, {10.175, 0.55}, {10.35, 0.9}, {11, 0.9}};
    for (const Row& row : rows)
        EXPECT_NEAR(*glide.level(row.at), row.level, 1e-6) << row.at;
    const double early = *glide.level(10.035) - 0.2;
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 0.7 * 0.1);  // less than a linear tenth of the way
    EXPECT_TRUE(glide.gliding(10.3));
    EXPECT_FALSE(glide.gliding(10.35));
}

TEST(LampGlide, DarkShowsAtOnceAndComingBackGrowsFromLevelZero)
{
    LampGlide glide;
    glide.set(0.6, 0);
    glide.set(0.9, 1);
    glide.set(std::nullopt, 1.1);  // in mid-glide: dark at once
    EXPECT_EQ(glide.level(1.1), std::nullopt);
    EXPECT_FALSE(glide.gliding(1.1));
    glide.set(0.9, 2);
    EXPECT_NEAR(*glide.level(2), 0.0, 1e-9);
    EXPECT_NEAR(*glide.level(2.175), 0.45, 1e-6);
    EXPECT_NEAR(*glide.level(2.35), 0.9, 1e-9);
}

TEST(LampGlide, AChangeInMidGlideStartsFromTheLevelShowing)
{
    LampGlide glide;
    glide.set(0.2, 0);
    glide.set(0.9, 1);
    glide.set(0.3, 1.175);  // 0.55 shows at that moment
    EXPECT_NEAR(*glide.level(1.175), 0.55, 1e-6);
    EXPECT_NEAR(*glide.level(1.35), 0.425, 1e-6);
    EXPECT_NEAR(*glide.level(1.525), 0.3, 1e-9);
}
