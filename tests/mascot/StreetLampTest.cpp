#include "mascot/StreetLamp.h"

#include <gtest/gtest.h>

TEST(StreetLamp, TheStagesLevelInBothSchemes)
{
    const StreetLamp::Light dark = StreetLamp::light(0.72, std::nullopt, true);
    EXPECT_NEAR(dark.e, 0.82, 0.005);
    EXPECT_NEAR(dark.a, 0.838, 0.001);
    EXPECT_NEAR(dark.R, 0.776, 0.001);
    EXPECT_NEAR(dark.W, 0.528, 0.001);
    EXPECT_NEAR(dark.nearStop, 0.503, 0.001);
    const StreetLamp::Light light = StreetLamp::light(0.72, std::nullopt, false);
    EXPECT_NEAR(light.a, 0.670, 0.001);
    EXPECT_EQ(light.R, dark.R);
    EXPECT_EQ(light.W, dark.W);
}

TEST(StreetLamp, FaintBelowATenthAndFullFromNineteenTwentieths)
{
    struct Row {
        std::optional<double> level;
        double R, W, a;
    };
    const Row rows[] = {
        {std::nullopt, 0.3, 0.02, 0.1}, {-1.0, 0.3, 0.02, 0.1}, {0.0, 0.3, 0.02, 0.1}, {0.05, 0.3, 0.02, 0.1},
        {0.1, 0.3, 0.02, 0.1},          {0.95, 0.88, 0.64, 1},  {1.0, 0.88, 0.64, 1},  {1.5, 0.88, 0.64, 1},
    };
    for (const Row& row : rows)
        for (const bool dark : {true, false}) {
            const StreetLamp::Light l = StreetLamp::light(row.level, std::nullopt, dark);
            EXPECT_NEAR(l.R, row.R, 1e-12);
            EXPECT_NEAR(l.W, row.W, 1e-12);
            EXPECT_NEAR(l.a, row.a * (dark ? 1 : 0.8), 1e-12);
        }
}

TEST(StreetLamp, TheSpotlightsBeamIsStrongerButCapped)
{
    EXPECT_NEAR(StreetLamp::light(1.0, Costume(Costume::spotlight), true).nearStop, 0.78, 1e-12);
    EXPECT_NEAR(StreetLamp::light(1.0, Costume(Costume::lighthouse), true).nearStop, 0.78, 1e-12);
    for (const double level : {0.0, 0.5, 1.0})
        EXPECT_LE(StreetLamp::light(level, Costume(Costume::spotlight), true).nearStop, 0.85);
}

TEST(StreetLamp, AnyOtherCostumeIsThePlainLamp)
{
    EXPECT_EQ(StreetLamp::color(Costume(Costume::topHat), true), StreetLamp::color(std::nullopt, true));
    EXPECT_EQ(StreetLamp::color(Costume(Costume::lantern), false), QColor::fromRgbF(1.0f, 0.72f, 0.22f));
    EXPECT_EQ(StreetLamp::color(Costume(Costume::moonLamp), true), QColor::fromRgbF(0.8f, 0.88f, 1.0f));
    EXPECT_FALSE(StreetLamp::hanging(Costume(Costume::topHat)));
    EXPECT_FALSE(StreetLamp::hanging(Costume(Costume::neonLamp)));
    EXPECT_FALSE(StreetLamp::hanging(Costume(Costume::spotlight)));
    EXPECT_TRUE(StreetLamp::hanging(Costume(Costume::candle)));
    EXPECT_FALSE(StreetLamp::hanging(std::nullopt));
}
