#include "mascot/LivelyLight.h"
#include "motion/MediaClock.h"
#include "platform/fake/FakeClock.h"

#include <gtest/gtest.h>

namespace {

struct LightBench {
    explicit LightBench(LightMotion motion) : light(motion, media) { clock.advance(std::chrono::seconds(50)); }
    platform::fake::FakeClock clock;
    motion::MediaClock media{clock};
    LivelyLight light;
};

double turnAt(const LivelyLight& light, double t)
{
    return std::get<motion::Transform>(motion::valueAt(*light.root, QStringLiteral("sublayerTransform"), t)).rotation;
}

} // namespace

TEST(LivelyLight, SixLampsMove)
{
    struct Row {
        Costume::Value lamp;
        LightMotion motion;
    };
    const Row rows[] = {
        {Costume::discoBall, {16, 1.6, true, false}}, {Costume::ufo, {9, 1.1, false, true}},
        {Costume::auroraLamp, {12, 3.4, true, false}}, {Costume::lavaLamp, {2, 2.8, false, true}},
        {Costume::candle, {3, 0.45, false, true}},    {Costume::lighthouse, {24, 2.4, false, false}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LightMotion::preset(Costume(row.lamp)), row.motion);
    EXPECT_FALSE(LightMotion::preset(Costume(Costume::lantern)));
    EXPECT_FALSE(LightMotion::preset(std::nullopt));
}

TEST(LivelyLight, SwingsThroughThirtyThreeEvenAnglesAndBack)
{
    LightBench bench(*LightMotion::preset(Costume(Costume::lighthouse)));
    bench.light.setSize(QSizeF(132, 105.6), true);
    ASSERT_TRUE(bench.light.moving());
    const motion::Animation* swing = bench.light.root->animation(QStringLiteral("swing"));
    ASSERT_NE(swing, nullptr);
    ASSERT_EQ(swing->values.size(), 33);
    for (int i = 0; i <= 32; ++i)
        EXPECT_NEAR(std::get<motion::Transform>(swing->values[i]).rotation, (24.0 * (2.0 * i / 32 - 1)) * M_PI / 180, 1e-12);
    const double t = swing->beginTime;
    EXPECT_NEAR(turnAt(bench.light, t), -24 * M_PI / 180, 1e-9);
    EXPECT_NEAR(turnAt(bench.light, t + 2.4 - 1e-9), 24 * M_PI / 180, 1e-6);
    EXPECT_NEAR(turnAt(bench.light, t + 1.2), 0, 1e-9);
    EXPECT_NEAR(turnAt(bench.light, t + 4.8 - 1e-9), -24 * M_PI / 180, 1e-6);
    // The pivot is the lamp head: 0.4 of the width and a sixth of the height in.
    EXPECT_EQ(bench.light.root->model().anchor, QPointF(0.4, 1.0 / 6));
}

TEST(LivelyLight, HueTurnsTo220DegreesAndPulsesTo062)
{
    LightBench disco(*LightMotion::preset(Costume(Costume::discoBall)));
    disco.light.setSize(QSizeF(132, 105.6), true);
    const motion::Animation* hue = disco.light.root->animation(QStringLiteral("hue"));
    ASSERT_NE(hue, nullptr);
    EXPECT_NEAR(std::get<double>(hue->to), 3.8397, 1e-4);
    EXPECT_EQ(hue->duration, 1.6);
    EXPECT_TRUE(hue->autoreverses);
    EXPECT_NEAR(std::get<double>(motion::valueAt(*disco.light.root, QStringLiteral("hue"), hue->beginTime + 1.6 - 1e-9)),
                3.8397, 1e-4);
    EXPECT_FALSE(disco.light.root->has(QStringLiteral("pulse")));

    LightBench ufo(*LightMotion::preset(Costume(Costume::ufo)));
    ufo.light.setSize(QSizeF(132, 105.6), true);
    const motion::Animation* pulse = ufo.light.root->animation(QStringLiteral("pulse"));
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(std::get<double>(pulse->to), 0.62);
    EXPECT_FALSE(ufo.light.root->has(QStringLiteral("hue")));
}

TEST(LivelyLight, RestsWhenItMayNotMoveAndNeverRestartsWhileMoving)
{
    LightBench bench(*LightMotion::preset(Costume(Costume::candle)));
    bench.light.updateMotion(true);  // no size yet: nothing at all
    EXPECT_FALSE(bench.light.moving());
    bench.light.setSize(QSizeF(132, 105.6), true);
    const double begun = bench.light.root->animation(QStringLiteral("swing"))->beginTime;
    bench.clock.advance(std::chrono::seconds(1));
    bench.light.updateMotion(true);
    EXPECT_EQ(bench.light.root->animation(QStringLiteral("swing"))->beginTime, begun);
    bench.light.updateMotion(false);
    EXPECT_FALSE(bench.light.moving());
    EXPECT_TRUE(bench.light.root->animationNames().isEmpty());
    EXPECT_NEAR(bench.light.root->model().sublayerTransform.rotation, -3 * M_PI / 180, 1e-12);
    EXPECT_EQ(bench.light.root->model().opacity, 1);
    // A new size while moving rebuilds around the new pivot.
    bench.light.updateMotion(true);
    bench.clock.advance(std::chrono::seconds(1));
    bench.light.setSize(QSizeF(200, 160), true);
    EXPECT_GT(bench.light.root->animation(QStringLiteral("swing"))->beginTime, begun);
}
