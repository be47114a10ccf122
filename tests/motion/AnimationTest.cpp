#include "motion/Layer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace motion;

namespace {

double numberAt(const Layer& layer, const char* keyPath, double t)
{
    return std::get<double>(valueAt(layer, QString::fromLatin1(keyPath), t));
}

struct TimeCase {
    double t;
    double expected;
};

void expectTable(const Layer& layer, const char* keyPath, std::initializer_list<TimeCase> table)
{
    for (const TimeCase& row : table)
        EXPECT_NEAR(numberAt(layer, keyPath, row.t), row.expected, 1e-6) << keyPath << " at " << row.t;
}

Animation opacityRamp(double from, double to, double duration, double begin)
{
    Animation a = Animation::basic(QStringLiteral("opacity"), from, to, duration);
    a.beginTime = begin;
    return a;
}

} // namespace

TEST(Animation, BasicRunsFromToThenShowsTheModelAgain)
{
    Layer layer;
    layer.setOpacity(0.25);
    layer.add(QStringLiteral("fade"), opacityRamp(0, 1, 2, 10));
    expectTable(layer, "opacity", {{9.99, 0.25}, {10, 0}, {11, 0.5}, {11.5, 0.75}, {12, 0.25}, {20, 0.25}});
}

TEST(Animation, EasingsBendTheMiddleButKeepTheEnds)
{
    struct Row {
        Timing timing;
        double at25;
    };
    // The standard curves at a quarter of the time.
    const Row rows[] = {{Timing::linear(), 0.25}, {Timing::easeIn(), 0.0935}, {Timing::easeOut(), 0.3781},
                        {Timing::easeInOut(), 0.1291}};
    for (const Row& row : rows) {
        EXPECT_DOUBLE_EQ(row.timing(0), 0);
        EXPECT_DOUBLE_EQ(row.timing(1), 1);
        EXPECT_NEAR(row.timing(0.25), row.at25, 2e-3);
    }
    EXPECT_NEAR(Timing::easeInOut()(0.5), 0.5, 1e-6);
}

TEST(Animation, AutoreverseAndRepeatForeverGoBackAndForth)
{
    Layer layer;
    Animation a = opacityRamp(0, 1, 1, 100);
    a.autoreverses = true;
    a.repeatCount = Animation::always;
    layer.add(QStringLiteral("pulse"), a);
    expectTable(layer, "opacity", {{100, 0}, {100.5, 0.5}, {101, 1}, {101.5, 0.5}, {102, 0}, {1102.25, 0.25},
                                   {1103.75, 0.25}});
    EXPECT_TRUE(layer.animation(QStringLiteral("pulse"))->endless());
}

TEST(Animation, FiniteRepeatsEndAfterTheirCount)
{
    Layer layer;
    layer.setOpacity(0.9);
    Animation a = opacityRamp(0, 1, 1, 5);
    a.repeatCount = 2;
    a.autoreverses = true;
    layer.add(QStringLiteral("twice"), a);
    expectTable(layer, "opacity", {{5.5, 0.5}, {7.5, 0.5}, {8.75, 0.25}, {9, 0.9}});
}

TEST(Animation, BeginTimeWaitsUnlessItFillsBackwards)
{
    Layer waiting, filling;
    waiting.setOpacity(0.3);
    filling.setOpacity(0.3);
    waiting.add(QStringLiteral("a"), opacityRamp(0.1, 1, 1, 20));
    Animation a = opacityRamp(0.1, 1, 1, 20);
    a.fillBackwards = true;
    filling.add(QStringLiteral("a"), a);
    expectTable(waiting, "opacity", {{19, 0.3}, {20.5, 0.55}, {21, 0.3}});
    expectTable(filling, "opacity", {{0.5, 0.1}, {19, 0.1}, {20.5, 0.55}, {21, 0.3}});
}

TEST(Animation, TimeOffsetShiftsTheAnimationsOwnClock)
{
    Layer layer;
    Animation a = Animation::basic(QStringLiteral("transform.translation.y"), 0.0, -16.0, 2);
    a.repeatCount = Animation::always;
    a.timeOffset = 1;
    a.beginTime = 50;
    layer.add(QStringLiteral("snore"), a);
    // One second ahead of an animation that began with it.
    expectTable(layer, "transform.translation.y", {{50, -8}, {50.5, -12}, {51, 0}, {52, -8}});
}

TEST(Animation, LinearKeyframesHonourKeyTimesAndIntervalTimings)
{
    Layer layer;
    Animation a = Animation::keyframes(QStringLiteral("opacity"), {0.0, 1.0, 1.0, 0.0}, 10);
    a.keyTimes = {0, 0.2, 0.92, 1};
    a.beginTime = 1;
    layer.add(QStringLiteral("k"), a);
    expectTable(layer, "opacity", {{1, 0}, {2, 0.5}, {3, 1}, {7, 1}, {10.2, 1}, {10.6, 0.5}});

    Layer eased;
    Animation b = Animation::keyframes(QStringLiteral("opacity"), {0.0, 1.0, 0.0}, 2);
    b.timings = {Timing::easeIn(), Timing::linear()};
    b.beginTime = 1;
    eased.add(QStringLiteral("k"), b);
    // Evenly spaced without key times; the first interval eases in, the second runs straight.
    expectTable(eased, "opacity", {{1.25, Timing::easeIn()(0.25)}, {2, 1}, {2.5, 0.5}});
}

TEST(Animation, CubicKeyframesPassThroughEveryValueSmoothly)
{
    Layer layer;
    const QList<Value> values = {0.0, 4.0, -2.0, 7.0, 1.0};
    Animation a = Animation::keyframes(QStringLiteral("transform.rotation.z"), values, 4);
    a.cubic = true;
    a.beginTime = 1;
    layer.add(QStringLiteral("act"), a);
    // The last value is reached as the animation ends.
    for (int i = 0; i < values.size() - 1; ++i) {
        EXPECT_NEAR(numberAt(layer, "transform.rotation.z", 1 + i), std::get<double>(values[i]), 1e-9);
    }
    EXPECT_NEAR(numberAt(layer, "transform.rotation.z", 4.999999), 1.0, 1e-4);
    // Between values the curve overshoots where a straight line would not: a Catmull-Rom midpoint.
    const double mid = 0.5 * (2 * 4.0 + (-2.0 - 0.0) * 0.5 + (0 - 20 - 8 - 7) * 0.25 + (12 + 6 + 7) * 0.125);
    EXPECT_NEAR(numberAt(layer, "transform.rotation.z", 2.5), mid, 1e-9);
    EXPECT_NE(numberAt(layer, "transform.rotation.z", 2.5), 1.0);
}

TEST(Animation, GroupsShareOneClockAndChildrenSpanTheGroup)
{
    Layer layer;
    Animation group = Animation::group({Animation::basic(QStringLiteral("transform.translation.y"), 0.0, 8.0, 0),
                                        Animation::keyframes(QStringLiteral("opacity"), {0.0, 1.0, 1.0, 0.0}, 0)},
                                       1.6);
    group.children[1].keyTimes = {0, 0.15, 0.8, 1};
    group.repeatCount = Animation::always;
    group.beginTime = 2;
    layer.add(QStringLiteral("drip"), group);
    expectTable(layer, "transform.translation.y", {{2, 0}, {2.8, 4}, {3.6, 0}, {4.4, 4}});
    expectTable(layer, "opacity", {{2.12, 0.5}, {2.8, 1}, {3.44, 0.5}});
}

TEST(Animation, AddingUnderAUsedNameReplacesIt)
{
    Layer layer;
    layer.add(QStringLiteral("act"), opacityRamp(0, 1, 10, 1));
    layer.add(QStringLiteral("other"), Animation::basic(QStringLiteral("lineWidth"), 1.0, 3.0, 10));
    layer.add(QStringLiteral("act"), opacityRamp(1, 0, 10, 1));
    expectTable(layer, "opacity", {{6, 0.5}, {8.5, 0.25}});
    EXPECT_EQ(layer.animationNames(), (QList<QString>{QStringLiteral("other"), QStringLiteral("act")}));
    layer.remove(QStringLiteral("act"));
    EXPECT_FALSE(layer.has(QStringLiteral("act")));
    EXPECT_TRUE(layer.has(QStringLiteral("other")));
}

TEST(Animation, TransformComponentsAnimateOnePartEach)
{
    Layer layer;
    layer.setTransform(Transform{3, 4, 0, 2, 2});
    layer.add(QStringLiteral("spin"), Animation::basic(QStringLiteral("transform.rotation.z"), 0.0, 1.0, 1));
    layer.add(QStringLiteral("breath"), Animation::basic(QStringLiteral("transform.scale.y"), 1.0, 3.0, 1));
    const Transform t = std::get<Transform>(valueAt(layer, QStringLiteral("transform"), 0.5));
    EXPECT_EQ(t, (Transform{3, 4, 0.5, 2, 2}));
    const auto later = std::get<Transform>(valueAt(layer, QStringLiteral("transform"), 0.75));
    EXPECT_DOUBLE_EQ(later.rotation, 0.75);
}

TEST(Animation, UnknownKeyPathsAnimateNothing)
{
    Layer layer;
    layer.setOpacity(0.4);
    layer.add(QStringLiteral("bad"), Animation::basic(QStringLiteral("transform.skew"), 0.0, 1.0, 1));
    layer.add(QStringLiteral("worse"), Animation::basic(QStringLiteral("opacity.x"), 0.0, 1.0, 1));
    expectTable(layer, "opacity", {{0.5, 0.4}});
    EXPECT_FALSE(KeyPath::parse(QStringLiteral("")).valid());
}
