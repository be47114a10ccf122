#include "RigTestSupport.h"

#include "platform/fake/FakeRandom.h"

using namespace rigtest;

namespace {

double along(const std::shared_ptr<motion::Layer>& layer, const char* path, double t)
{
    return std::get<double>(motion::valueAt(*layer, QString::fromLatin1(path), t));
}

} // namespace

TEST(RigActs, OneFramePlaysNothingTwoInterpolateOverTheWholeLength)
{
    RigBench bench;
    MascotBody still;
    still.shift = {5, 0};
    bench.rig.play({still}, 2);
    EXPECT_FALSE(bench.rig.actFeet->has(QStringLiteral("act")));
    MascotBody end;
    end.shift = {10, -4};
    bench.rig.play({MascotBody{}, end}, 2);
    const double t = bench.now();
    EXPECT_NEAR(along(bench.rig.actFeet, "transform.translation.x", t + 1), 5, 1e-9);
    EXPECT_NEAR(along(bench.rig.actFeet, "transform.translation.y", t + 1), -2, 1e-9);
    EXPECT_NEAR(along(bench.rig.actFeet, "transform.translation.y", t + 1.999), -4, 2e-3);
    // Over after its length: the model shows again.
    EXPECT_EQ(along(bench.rig.actFeet, "transform.translation.x", t + 2), 0);
}

TEST(RigActs, StretchKeepsTheAreaAndSpinsStopWithTheNextAct)
{
    RigBench bench;
    MascotBody tall;
    tall.stretch = 0.21;
    tall.spin = 90;
    bench.rig.play({tall, tall, tall}, 3);
    const double t = bench.now() + 1;
    EXPECT_NEAR(along(bench.rig.actFeet, "transform.scale.x", t), 0.909, 1e-3);
    EXPECT_NEAR(along(bench.rig.actFeet, "transform.scale.y", t), 1.21, 1e-12);
    EXPECT_NEAR(along(bench.rig.actSpin, "transform.rotation.z", t), M_PI / 2, 1e-12);
    bench.rig.play({MascotBody{}, MascotBody{}}, 1);
    EXPECT_FALSE(bench.rig.actSpin->has(QStringLiteral("act")));
}

TEST(RigActs, HeartsRiseOneAfterAnotherAndEndInvisible)
{
    RigBench bench;
    platform::fake::FakeRandom random({0.5, 1.0, 0.0});
    bench.rig.floatHearts(QPointF(50, 42), 3, 0.3, random);
    ASSERT_EQ(bench.rig.hearts.size(), 3);
    const double t0 = bench.now();
    for (int i = 0; i < 3; ++i) {
        const auto& heart = bench.rig.hearts[i];
        const double start = t0 + 0.3 * i;
        // Waiting for its turn it already sits, invisible, at its start.
        EXPECT_EQ(along(heart, "opacity", start - 0.01), 0);
        EXPECT_EQ(std::get<QPointF>(motion::valueAt(*heart, QStringLiteral("position"), start)), QPointF(50, 42));
        EXPECT_NEAR(along(heart, "opacity", start + 0.5), 1, 1e-9);
        EXPECT_EQ(along(heart, "opacity", start + 1.4), 0);
    }
    // dx from -6 to 6: the middle draw rises straight, the last drifts 6 to the left.
    EXPECT_NEAR(std::get<QPointF>(motion::valueAt(*bench.rig.hearts[0], QStringLiteral("position"), t0 + 1.3999)).x(), 50, 0.01);
    EXPECT_NEAR(std::get<QPointF>(motion::valueAt(*bench.rig.hearts[2], QStringLiteral("position"), t0 + 0.6 + 1.3999)).x(), 44, 0.01);
    platform::fake::FakeRandom none;
    RigBench other;
    other.rig.floatHearts(QPointF(50, 42), 0, 0.3, none);
    EXPECT_TRUE(other.rig.hearts.isEmpty());
}

TEST(RigActs, AGlowLightsTheBodyFillsAndFallsBack)
{
    RigBench bench;
    const QColor glow(255, 200, 0);
    bench.rig.glow(glow, 4.6);
    const double t = bench.now();
    int lit = 0;
    for (const auto& part : bench.rig.parts) {
        const bool body = part.paint == MascotFigure::Paint::skin && !part.stroked;
        EXPECT_EQ(part.layer->has(QStringLiteral("glow")), body);
        if (!body)
            continue;
        ++lit;
        EXPECT_EQ(std::get<QColor>(motion::valueAt(*part.layer, QStringLiteral("fillColor"), t + 0.12 * 4.6)), glow);
        EXPECT_EQ(std::get<QColor>(motion::valueAt(*part.layer, QStringLiteral("fillColor"), t + 0.85 * 4.6)), glow);
        EXPECT_EQ(std::get<QColor>(motion::valueAt(*part.layer, QStringLiteral("fillColor"), t + 4.6)), part.layer->model().fill);
    }
    EXPECT_GT(lit, 0);
}

TEST(RigActs, AnActThatLeavesTheBodyAtRestPlaysNoTrackAndEndsTheLastOne)
{
    RigBench bench;
    MascotBody end;
    end.spin = 180;
    end.shift = {6, 0};
    bench.rig.play({MascotBody{}, end}, 2);
    ASSERT_TRUE(bench.rig.actFeet->has(QStringLiteral("act")));
    ASSERT_TRUE(bench.rig.actSpin->has(QStringLiteral("act")));
    // A glance or a wink: the face moves, the body keeps still.
    bench.rig.play(std::vector<MascotBody>(9, MascotBody{}), 1.1);
    EXPECT_FALSE(bench.rig.actFeet->has(QStringLiteral("act")));
    EXPECT_FALSE(bench.rig.actSpin->has(QStringLiteral("act")));
    EXPECT_FALSE(bench.rig.root->runsFinite(bench.now()));
}

TEST(RigActs, PosesThatLookTheSame)
{
    struct Row {
        const char* what;
        void (*change)(MascotPose&);
        bool same;
    };
    const Row rows[] = {
        {"nothing", [](MascotPose&) {}, true},
        {"look by 0.004", [](MascotPose& p) { p.look.x += 0.004; }, true},
        {"look by 0.02", [](MascotPose& p) { p.look.y += 0.02; }, false},
        {"lean by 0.03 degrees", [](MascotPose& p) { p.lean += 0.03; }, true},
        {"lean by 0.2 degrees", [](MascotPose& p) { p.lean += 0.2; }, false},
        {"shift by 0.01", [](MascotPose& p) { p.shift.x += 0.01; }, true},
        {"shift by 0.1", [](MascotPose& p) { p.shift.y += 0.1; }, false},
        {"smile by 0.002", [](MascotPose& p) { p.smile += 0.002; }, true},
        {"lids by 0.05", [](MascotPose& p) { p.lids += 0.05; }, false},
        {"eyes happy", [](MascotPose& p) { p.eyes = MascotPose::Eyes::happy; }, false},
        {"turned away", [](MascotPose& p) { p.turnedAway = true; }, false},
        {"taped", [](MascotPose& p) { p.taped = true; }, false},
    };
    MascotPose base;
    base.look = {0.3, -0.2};
    base.lean = 2;
    base.smile = 0.4;
    for (const Row& row : rows) {
        MascotPose changed = base;
        row.change(changed);
        EXPECT_EQ(base.looksLike(changed), row.same) << row.what;
        EXPECT_EQ(changed.looksLike(base), row.same) << row.what;
    }
}
