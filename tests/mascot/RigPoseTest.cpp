#include "RigTestSupport.h"

#include "motion/Transaction.h"

using namespace rigtest;
using Mood = MascotState::Mood;

namespace {

struct Look {
    double white0, shut0, lid0, white1, shut1, lid1, mouthLine, mouthFill, group, backCrease;
};

Look lookOf(const MascotRig& rig)
{
    return {opacity(rig.eyes[0].white), opacity(rig.eyes[0].shut), opacity(rig.eyes[0].lid),
            opacity(rig.eyes[1].white), opacity(rig.eyes[1].shut), opacity(rig.eyes[1].lid),
            opacity(rig.mouthLine),     opacity(rig.mouthFill),    opacity(rig.eyes[0].group),
            opacity(rig.backCrease)};
}

MascotPose with(std::function<void(MascotPose&)> change)
{
    MascotPose pose;
    change(pose);
    return pose;
}

} // namespace

TEST(RigPose, EdgeCasesOfThePose)
{
    struct Row {
        const char* name;
        MascotPose pose;
        Look look;
    };
    const Row rows[] = {
        {"wink 0.5 with lids 0.4 shuts the second eye",
         with([](MascotPose& p) { p.wink = 0.5; p.lids = 0.4; }), {1, 0, 1, 0, 1, 0, 1, 0, 1, 0}},
        {"wink -0.5 shuts the first", with([](MascotPose& p) { p.wink = -0.5; p.lids = 0.4; }),
         {0, 1, 0, 1, 0, 1, 1, 0, 1, 0}},
        {"lids 0.1 show no lid line", with([](MascotPose& p) { p.lids = 0.1; }), {1, 0, 0, 1, 0, 0, 1, 0, 1, 0}},
        {"mouthOpen 0.06 keeps the line", with([](MascotPose& p) { p.mouthOpen = 0.06; }),
         {1, 0, 0, 1, 0, 0, 1, 0, 1, 0}},
        {"mouthOpen 0.07 opens the mouth", with([](MascotPose& p) { p.mouthOpen = 0.07; }),
         {1, 0, 0, 1, 0, 0, 0, 1, 1, 0}},
        {"happy eyes are shut lines", with([](MascotPose& p) { p.eyes = MascotPose::Eyes::happy; }),
         {0, 1, 0, 0, 1, 0, 1, 0, 1, 0}},
        {"turned away hides the face and shows the crease", with([](MascotPose& p) { p.turnedAway = true; p.smile = 0.8; }),
         {1, 0, 0, 1, 0, 0, 0, 0, 0, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RigBench bench(MascotCharacter::capper);
        bench.rig.apply(row.pose, 0);
        const Look got = lookOf(bench.rig);
        EXPECT_EQ(got.white0, row.look.white0);
        EXPECT_EQ(got.shut0, row.look.shut0);
        EXPECT_EQ(got.lid0, row.look.lid0);
        EXPECT_EQ(got.white1, row.look.white1);
        EXPECT_EQ(got.shut1, row.look.shut1);
        EXPECT_EQ(got.lid1, row.look.lid1);
        EXPECT_EQ(got.mouthLine, row.look.mouthLine);
        EXPECT_EQ(got.mouthFill, row.look.mouthFill);
        EXPECT_EQ(got.group, row.look.group);
        EXPECT_EQ(got.backCrease, row.look.backCrease);
        if (row.pose.turnedAway) {
            EXPECT_EQ(opacity(bench.rig.letter), 0);
            EXPECT_EQ(opacity(bench.rig.blush[0]), 0);
            for (const auto& sided : bench.rig.sided)
                EXPECT_EQ(opacity(sided.layer), sided.facing == MascotFigure::Facing::back ? 1 : 0);
        }
    }
}

TEST(RigPose, ARepeatedPoseWithADurationChangesNothingButDurationZeroSetsAgain)
{
    RigBench bench;
    bench.rig.apply(MascotPose{}, 0);
    MascotPose pose;
    pose.smile = 0.6;
    bench.rig.apply(pose, 0.25);
    EXPECT_TRUE(bench.rig.blush[0]->has(QStringLiteral("opacity")));
    bench.clock.advance(std::chrono::seconds(1));
    bench.rig.root->prune(bench.now());
    bench.rig.apply(pose, 0.25);
    EXPECT_FALSE(bench.rig.blush[0]->has(QStringLiteral("opacity")));
    {
        motion::Transaction still;
        bench.rig.blush[0]->setOpacity(0.1);
    }
    bench.rig.apply(pose, 0.25);
    EXPECT_EQ(opacity(bench.rig.blush[0]), 0.1);
    bench.rig.apply(pose, 0);
    EXPECT_EQ(opacity(bench.rig.blush[0]), 0.6);
    EXPECT_FALSE(bench.rig.blush[0]->has(QStringLiteral("opacity")));
}

TEST(RigPose, ThePoseTransformScalesRotatesAndShiftsAboutTheFeet)
{
    RigBench bench;
    MascotPose pose;
    pose.stretch = 0.21;
    pose.lean = 10;
    pose.shift = {3, -2};
    bench.rig.apply(pose, 0);
    const motion::Transform t = bench.rig.posed->model().transform;
    EXPECT_NEAR(t.sx, 1 / 1.1, 1e-12);
    EXPECT_NEAR(t.sy, 1.21, 1e-12);
    EXPECT_NEAR(t.rotation, 10 * M_PI / 180, 1e-12);
    EXPECT_EQ(t.tx, 3);
    EXPECT_EQ(t.ty, -2);
}

TEST(RigPose, AsleepAtFatigueOnePointSixIsNotFried)
{
    RigBench bench;
    MascotRig& rig = bench.rig;
    rig.show(stateWith(Mood::sleeping, 1.6), true);
    EXPECT_EQ(opacity(rig.droolStrand), 0);
    EXPECT_EQ(opacity(rig.puddle), 0);
    EXPECT_FALSE(rig.breathing->has(QStringLiteral("sway")));
    EXPECT_TRUE(rig.snores[0]->has(QStringLiteral("snore")));
    EXPECT_EQ(opacity(rig.snores[1]), 1);
    EXPECT_EQ(rig.breathing->animation(QStringLiteral("breath"))->duration, 2.5);
    // The second snore runs a second ahead of the first.
    EXPECT_EQ(rig.snores[1]->animation(QStringLiteral("snore"))->timeOffset, 1);

    RigBench fried;
    fried.rig.show(stateWith(Mood::typing, 1.6), true);
    EXPECT_EQ(opacity(fried.rig.droolStrand), 1);
    EXPECT_EQ(opacity(fried.rig.puddle), 1);
    EXPECT_TRUE(fried.rig.breathing->has(QStringLiteral("sway")));
    EXPECT_TRUE(fried.rig.droolDrop->has(QStringLiteral("drip")));
    EXPECT_EQ(fried.rig.breathing->animation(QStringLiteral("breath"))->duration, 1.8);
    // The drop falls from below the mouth to the ground.
    const QPointF start = fried.rig.figure.droolStart();
    const double t = fried.now();
    EXPECT_EQ(std::get<QPointF>(motion::valueAt(*fried.rig.droolDrop, QStringLiteral("position"), t)),
              QPointF(start.x() + 1, start.y() + 6));
    EXPECT_NEAR(std::get<QPointF>(motion::valueAt(*fried.rig.droolDrop, QStringLiteral("position"), t + 2.3999)).y(), 92, 0.01);
}

TEST(RigPose, StreakOfSevenWithAHatKeepsTheCrownHidden)
{
    RigBench bench;
    for (const Costume costume : Costume::allCases())
        if (costume.slot() == Costume::Slot::head) {
            bench.rig.wear({costume});
            break;
        }
    bench.rig.show(stateWith(Mood::calm, 0, 7), true);
    EXPECT_EQ(opacity(bench.rig.crown), 0);
}

TEST(RigPose, ShowTwiceKeepsTheLoopsAndAnotherAnimatedRestartsThem)
{
    RigBench bench;
    MascotRig& rig = bench.rig;
    const MascotState state = stateWith(Mood::celebrating);
    rig.show(state, true);
    const double begun = rig.breathing->animation(QStringLiteral("breath"))->beginTime;
    bench.clock.advance(std::chrono::seconds(3));
    rig.show(state, true);
    EXPECT_EQ(rig.breathing->animation(QStringLiteral("breath"))->beginTime, begun);
    EXPECT_TRUE(rig.sparkles[3]->has(QStringLiteral("twinkle")));
    rig.show(state, false);
    EXPECT_FALSE(rig.breathing->has(QStringLiteral("breath")));
    EXPECT_FALSE(rig.sparkles[3]->has(QStringLiteral("twinkle")));
    EXPECT_EQ(opacity(rig.sparkles[3]), 1);  // still shown, only still
    rig.show(state, true);
    EXPECT_GT(rig.breathing->animation(QStringLiteral("breath"))->beginTime, begun);
}

TEST(RigPose, JiggleTwiceAddsTheWobbleOnce)
{
    RigBench bench;
    bench.rig.jiggle(true);
    const double begun = bench.rig.jiggleLayer->animation(QStringLiteral("giggle"))->beginTime;
    bench.clock.advance(std::chrono::milliseconds(200));
    bench.rig.jiggle(true);
    EXPECT_EQ(bench.rig.jiggleLayer->animation(QStringLiteral("giggle"))->beginTime, begun);
    EXPECT_NEAR(std::get<double>(motion::valueAt(*bench.rig.jiggleLayer, QStringLiteral("transform.rotation.z"),
                                                 begun + 0.42 / 4)),
                0.07, 1e-9);
    bench.rig.jiggle(false);
    EXPECT_FALSE(bench.rig.jiggleLayer->has(QStringLiteral("giggle")));
}

TEST(RigPose, BlinksSquashEachEyeOnceOrTwice)
{
    struct Row {
        bool slow, twice;
        double duration;
    };
    for (const Row row : {Row{false, false, 0.15}, Row{true, false, 0.34}, Row{false, true, 0.36}, Row{true, true, 0.74}}) {
        RigBench bench;
        bench.rig.blink(row.slow, row.twice);
        for (const auto& eye : bench.rig.eyes) {
            const motion::Animation* blink = eye.group->animation(QStringLiteral("blink"));
            ASSERT_NE(blink, nullptr);
            EXPECT_NEAR(blink->duration, row.duration, 1e-12);
            const double middle = blink->beginTime + row.duration * (row.twice ? 0.25 : 0.5);
            EXPECT_NEAR(std::get<double>(motion::valueAt(*eye.group, QStringLiteral("transform.scale.y"), middle)), 0.08, 1e-9);
        }
    }
}
