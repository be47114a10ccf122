// The behaviour model tick by tick, on a clock the test moves and chance it scripts.
#include "BrainTestSupport.h"

#include <cmath>

namespace {

using braintest::stateOf;
using Eyes = MascotPose::Eyes;
using Mood = MascotState::Mood;

constexpr double t0 = 800'000'000;  // seconds since the reference date
constexpr double width = 200;       // the view: a pointer within 84 points is near

struct Mind {
    braintest::BrainRig rig;
    MascotBrain& brain = rig.brain;

    // No idle acts and no wandering glances: the gaze and the reactions alone.
    void quiet()
    {
        brain.setOnStage(true);
        brain.setNextWander(1e12);
    }
    MascotPose tick(const MascotState& state, double t, std::optional<MascotPoint> pointer = std::nullopt)
    {
        return brain.pose(state, t, pointer, width);
    }
};

struct Brain : ::testing::Test, Mind {};

TEST_F(Brain, TheFirstTickStartsAnIdleActAtOnce)
{
    rig.random.setFallback(0.7);  // no wandering glance
    tick(stateOf(Mood::calm), t0);
    EXPECT_EQ(brain.lastTime(), t0);
    ASSERT_TRUE(brain.act());
    EXPECT_EQ(brain.act()->start, t0);
    ASSERT_TRUE(brain.startedBody());
    EXPECT_EQ(int(brain.startedBody()->frames.size()), MascotBrain::bodyFrames(brain.act()->length));
    EXPECT_EQ(brain.startedBody()->frames.back(), MascotBrain::body(*brain.act(), 1));
    EXPECT_EQ(brain.recent().size(), 1);
    EXPECT_TRUE(rig.seen.contains(brain.act()->kind));
    EXPECT_TRUE(brain.isBusy());

    Mind onStage;
    onStage.brain.setOnStage(true);
    onStage.tick(stateOf(Mood::calm), t0);
    EXPECT_FALSE(onStage.brain.act());
}

TEST_F(Brain, TheEyesFollowThePointerByTheMoodsAttention)
{
    const double k = 1 - std::exp(-3.5);  // a first tick counts as half a second
    struct Case { Mood mood; double fatigue; MascotPoint pointer; MascotPoint gaze; };
    const Case cases[] = {
        {Mood::calm, 0.2, {0.6, 0.7}, {0, 0}},                  // under a point from the middle: nowhere
        {Mood::calm, 0.2, {190, 0}, {k, 0}},                    // a full unit from 190 points on
        {Mood::calm, 0.2, {0, -400}, {0, -k}},
        {Mood::calm, 0.2, {95, 0}, {0.5 * k, 0}},
        {Mood::typing, 0.2, {190, 0}, {0.6 * k, 0.75 * k}},     // eyes on the keys
        {Mood::exhausted, 1.2, {190, 0}, {0.35 * k, 0}},
        {Mood::exhausted, 1.6, {190, 0}, {0.15 * k, 0}},
        {Mood::sleeping, 0.2, {190, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        Mind fresh;
        fresh.quiet();
        const MascotPose pose = fresh.tick(stateOf(c.mood, c.fatigue), t0, c.pointer);
        EXPECT_NEAR(pose.look.x, c.gaze.x, 1e-12) << int(c.mood) << " " << c.pointer.x;
        EXPECT_NEAR(pose.look.y, c.gaze.y, 1e-12) << int(c.mood) << " " << c.pointer.y;
    }
    // Hurt pulls the eyes away from the user.
    MascotState hurt = stateOf(Mood::calm);
    hurt.hurt = 1;
    quiet();
    EXPECT_NEAR(tick(hurt, t0, MascotPoint{190, 0}).look.x, 0.45 * k, 1e-12);
}

TEST_F(Brain, ASleepingMascotKeepsItsEyesStill)
{
    const MascotState asleep = stateOf(Mood::sleeping);
    brain.setOnStage(true);
    brain.setNextWander(0);
    const MascotPose rest = MascotPose::resting(asleep);
    for (int i = 0; i < 20; ++i) {
        const MascotPoint pointer{i % 2 ? 3.0 : 400.0, 0};  // flicks past, in and out of reach
        const MascotPose pose = tick(asleep, t0 + i * 0.1, pointer);
        EXPECT_EQ(pose, rest) << i;
        EXPECT_FALSE(brain.wander());
        EXPECT_FALSE(brain.isTickled());
    }
    EXPECT_EQ(brain.startled(), -10);
}

TEST_F(Brain, WhileItsEyesAreShutItFollowsNothingAndStartsNothingThenOpensThemAgain)
{
    rig.random.setFallback(0.1);  // every glance that may come, comes
    MascotState counting = stateOf(Mood::calm);
    counting.eyesShut = true;
    const MascotPose rest = MascotPose::resting(counting);
    for (int i = 0; i < 30; ++i) {
        const MascotPoint pointer{i % 2 ? 3.0 : 400.0, 0};  // flicks past, in and out of reach
        const MascotPose pose = tick(counting, t0 + i * 0.1, pointer);
        EXPECT_EQ(pose, rest) << i;
        EXPECT_FALSE(brain.act()) << i;
        EXPECT_FALSE(brain.wander()) << i;
        EXPECT_FALSE(brain.isTickled()) << i;
    }
    EXPECT_EQ(brain.startled(), -10);

    // An act asked of it plays with the eyes kept shut.
    brain.ask(MascotAct::hop, false);
    EXPECT_EQ(tick(counting, t0 + 3).eyes, Eyes::closed);
    ASSERT_TRUE(brain.act());
    EXPECT_EQ(brain.act()->kind, MascotAct::hop);

    // Once the count is over they open, and the pointer up close tickles it.
    brain.stop();
    const MascotPose open = tick(stateOf(Mood::calm), t0 + 4, MascotPoint{10, 0});
    EXPECT_NE(open.eyes, Eyes::closed);
    EXPECT_TRUE(brain.isTickled());
}

TEST_F(Brain, AFastFlickStartlesAFreshMascotForFourFifthsOfASecond)
{
    quiet();
    const MascotState calm = stateOf(Mood::calm);
    const double brows = MascotPose::resting(calm).brows;
    tick(calm, t0, MascotPoint{-150, 0});
    tick(calm, t0 + 0.1, MascotPoint{150, 0});  // 3,000 points a second
    EXPECT_EQ(brain.startled(), t0 + 0.1);
    EXPECT_NEAR(tick(calm, t0 + 0.5, MascotPoint{150, 0}).brows, brows + 0.9, 1e-9);  // the top of the pulse
    EXPECT_TRUE(brain.isBusy());
    EXPECT_EQ(tick(calm, t0 + 0.95, MascotPoint{150, 0}).brows, brows);  // over after 0.8 s

    Mind slow;
    slow.quiet();
    slow.tick(calm, t0, MascotPoint{-100, 0});
    slow.tick(calm, t0 + 0.1, MascotPoint{100, 0});  // 2,000 points a second
    EXPECT_EQ(slow.brain.startled(), -10);

    Mind tired;
    tired.quiet();
    tired.tick(stateOf(Mood::tired, 0.8), t0, MascotPoint{-150, 0});
    tired.tick(stateOf(Mood::tired, 0.8), t0 + 0.1, MascotPoint{150, 0});
    EXPECT_EQ(tired.brain.startled(), -10);
}

TEST_F(Brain, RequestsPlayOnAStageIdleActsDoNot)
{
    quiet();
    const MascotState calm = stateOf(Mood::calm);
    for (int i = 0; i < 10; ++i)
        tick(calm, t0 + i);
    EXPECT_FALSE(brain.act());
    brain.ask(MascotAct::hop, false);
    tick(calm, t0 + 10);
    ASSERT_TRUE(brain.act());
    EXPECT_EQ(brain.act()->kind, MascotAct::hop);
    EXPECT_FALSE(brain.requested());

    // Nor does a mood-change act.
    rig.own({MascotAct::flip});
    brain.stop();
    tick(calm, t0 + 11);
    tick(stateOf(Mood::celebrating), t0 + 11.1);
    EXPECT_FALSE(brain.pendingTransition());
    EXPECT_FALSE(brain.act());
}

TEST_F(Brain, AMoodChangeWaitsForTheActOrBringsTheNextActForward)
{
    rig.random.setFallback(0.7);
    brain.setNextWander(1e12);
    rig.own({MascotAct::flip});
    const MascotState calm = stateOf(Mood::calm);
    tick(calm, t0);
    ASSERT_TRUE(brain.act());
    const MascotAct first = brain.act()->kind;
    tick(stateOf(Mood::celebrating), t0 + 0.1);
    EXPECT_EQ(brain.pendingTransition(), MascotAct::flip);
    EXPECT_EQ(brain.act()->kind, first);  // waits for the running act
    tick(stateOf(Mood::celebrating), t0 + 60);  // the act ends
    tick(stateOf(Mood::celebrating), t0 + 60.1);
    EXPECT_EQ(brain.act()->kind, MascotAct::flip);

    // A change whose act the user does not own: the next idle act comes within 0.6 s.
    Mind other;
    other.quiet();
    other.brain.setOnStage(false);
    other.brain.setNextAct(t0 + 100);
    other.tick(calm, t0);
    EXPECT_FALSE(other.brain.act());
    other.tick(stateOf(Mood::celebrating), t0 + 1);  // the happy move is grin, built in: it plays at once
    ASSERT_TRUE(other.brain.act());
    EXPECT_EQ(other.brain.act()->kind, MascotAct::grin);
    for (const auto& [from, to] : {std::pair{stateOf(Mood::calm), stateOf(Mood::sleeping)},  // no act marks it
                                   std::pair{stateOf(Mood::sleeping), calm}}) {          // a stretch not owned
        Mind unowned;
        unowned.quiet();
        unowned.brain.setOnStage(false);
        unowned.brain.setNextAct(t0 + 100);
        unowned.tick(from, t0);
        unowned.tick(to, t0 + 1);
        EXPECT_FALSE(unowned.brain.pendingTransition());
        EXPECT_DOUBLE_EQ(unowned.brain.nextAct(), t0 + 1.6);
    }
}

TEST_F(Brain, AnActThatReachesItsEndIsOverAndShowsNoFace)
{
    quiet();
    const MascotState calm = stateOf(Mood::calm);
    brain.start(MascotAct::meditate, t0, false);
    const double end = t0 + brain.act()->length;
    EXPECT_EQ(tick(calm, end - 0.001).eyes, Eyes::closed);
    const MascotPose over = tick(calm, end);
    EXPECT_FALSE(brain.act());
    EXPECT_EQ(over.eyes, Eyes::open);
    EXPECT_EQ(over.smile, MascotPose::resting(calm).smile);
    EXPECT_GE(brain.nextAct(), end + 1.0);  // a calm pause of 1.0 to 2.8 s
    EXPECT_LE(brain.nextAct(), end + 2.8);
}

TEST_F(Brain, AClockSetBackNeitherFreezesNorReplaysTheAct)
{
    quiet();
    const MascotState calm = stateOf(Mood::calm);
    brain.start(MascotAct::meditate, t0, false);
    const double length = brain.act()->length;
    brain.setNextAct(t0 + 10);
    tick(calm, t0 + 1);
    const double progress = (t0 + 1 - brain.act()->start) / brain.act()->length;
    tick(calm, t0 + 1 - 3600);  // an hour back: the tick counts as no time
    ASSERT_TRUE(brain.act());
    EXPECT_DOUBLE_EQ((t0 + 1 - 3600 - brain.act()->start) / brain.act()->length, progress);
    EXPECT_DOUBLE_EQ(brain.nextAct(), t0 + 10 - 3600);
    tick(calm, t0 + length - 3600);  // and the act ends on time
    EXPECT_FALSE(brain.act());
}

TEST_F(Brain, ThePointerUpClose)
{
    struct Case {
        const char* what;
        Mood mood;
        double hurt;
        bool muted;
        int sulking;
        MascotPoint pointer;
        std::string face;
    };
    const Case cases[] = {
        {"asleep", Mood::sleeping, 0.5, true, 1, {10, 0}, "none"},
        {"muted, whatever its hurt", Mood::calm, 0, true, 0, {10, 0}, "frown"},
        {"sulking", Mood::calm, 0, false, 1, {10, 0}, "frown"},
        {"sulking, far", Mood::calm, 0, false, 1, {100, 0}, "none"},
        {"far", Mood::calm, 0, false, 0, {84, 0}, "none"},
        {"hurt", Mood::calm, 0.5, false, 0, {83, 0}, "frown"},
        {"tired and a little hurt", Mood::tired, 0.2, false, 0, {10, 0}, "wary"},
        {"tired", Mood::tired, 0.1, false, 0, {10, 0}, "perk up"},
        {"calm and a little hurt", Mood::calm, 0.2, false, 0, {10, 0}, "wary"},
        {"calm", Mood::calm, 0.1, false, 0, {10, 0}, "tickled"},
    };
    for (const Case& c : cases) {
        Mind fresh;
        fresh.quiet();
        MascotState state = stateOf(c.mood, c.mood == Mood::tired ? 0.8 : 0.2);
        state.hurt = c.hurt;
        state.muted = c.muted;
        state.sulking = c.sulking;
        const MascotPose rest = MascotPose::resting(state);
        const MascotPose got = fresh.tick(state, t0, c.pointer);
        EXPECT_EQ(fresh.brain.isTickled(), c.face == "tickled") << c.what;
        if (c.face == "none") {
            EXPECT_EQ(got.brows, rest.brows) << c.what;
            EXPECT_EQ(got.smile, rest.smile) << c.what;
            EXPECT_EQ(got.eyes, rest.eyes) << c.what;
            EXPECT_EQ(got.look, fresh.brain.gaze()) << c.what;
        } else if (c.face == "frown") {
            EXPECT_EQ(got.brows, std::min(rest.brows, -0.7)) << c.what;
            EXPECT_EQ(got.smile, std::min(rest.smile, -0.4)) << c.what;
        } else if (c.face == "wary") {
            EXPECT_EQ(got.smile, std::min(rest.smile, 0.1)) << c.what;
            EXPECT_NEAR(got.look.x, 0.5 + 0.3 * fresh.brain.gaze().x, 1e-12) << c.what;  // the eyes slide aside
        } else if (c.face == "perk up") {
            EXPECT_NEAR(got.brows, rest.brows + 0.5, 1e-12) << c.what;
            EXPECT_NEAR(got.lids, std::clamp(rest.lids - 0.3, 0.0, 1.0), 1e-12) << c.what;
        } else {
            EXPECT_EQ(got.eyes, Eyes::happy) << c.what;
            EXPECT_EQ(got.smile, 1.0) << c.what;
            EXPECT_GE(got.mouthOpen, 0.35) << c.what;
        }
    }
}

TEST_F(Brain, AWornOutMoveIsLongerAndSmallerABuiltInOneUnchanged)
{
    struct Run { double length, size; };
    const auto run = [](MascotAct act, bool wear) {
        Mind fresh;
        fresh.rig.random.setFallback(0.5);
        fresh.brain.start(act, t0, wear);
        return Run{fresh.brain.act()->length, fresh.brain.act()->size};
    };
    const Run pogo = run(MascotAct::pogo, false), wornPogo = run(MascotAct::pogo, true);
    EXPECT_DOUBLE_EQ(wornPogo.length, pogo.length * 1.2);
    EXPECT_DOUBLE_EQ(wornPogo.size, pogo.size * 0.8);
    const Run yawn = run(MascotAct::yawn, false), wornYawn = run(MascotAct::yawn, true);
    EXPECT_EQ(wornYawn.length, yawn.length);
    EXPECT_EQ(wornYawn.size, yawn.size);

    // An idle pick of a tired mascot wears it out: the owned move comes last in the list.
    rig.own({MascotAct::pogo});
    brain.setNextWander(1e12);
    rig.script({0.999999});
    tick(stateOf(Mood::tired, 0.8), t0);
    ASSERT_TRUE(brain.act());
    EXPECT_EQ(brain.act()->kind, MascotAct::pogo);
    EXPECT_DOUBLE_EQ(brain.act()->length, wornPogo.length);
    EXPECT_DOUBLE_EQ(brain.act()->size, wornPogo.size);
}

TEST_F(Brain, StartingRecordsTheActAndItsFrames)
{
    rig.script({0.0, 0.9, 0.0, 0.25});  // length, side, size, aim
    brain.setLyingDrop(20);
    brain.start(MascotAct::wink, t0, false);
    const MascotPlaying& act = *brain.act();
    EXPECT_DOUBLE_EQ(act.length, 0.5 * 0.8);
    EXPECT_EQ(act.side, -1);
    EXPECT_DOUBLE_EQ(act.size, 0.7);
    EXPECT_NEAR(act.aim.x, 0, 1e-12);  // a quarter turn
    EXPECT_NEAR(act.aim.y, 0.6, 1e-12);
    EXPECT_EQ(act.drop, 20);
    EXPECT_EQ(brain.startedBody()->frames.size(), 13u);
    EXPECT_FALSE(brain.startedPartner());

    EXPECT_EQ(MascotBrain::bodyFrames(8.0 / 30), 9);
    EXPECT_EQ(MascotBrain::bodyFrames(0.1), 9);
    EXPECT_EQ(MascotBrain::bodyFrames(14 * 1.25), 526);  // the longest sulk

    brain.start(MascotAct::sneakIn, t0, false);
    EXPECT_EQ(brain.act()->side, -1);  // always from the left
    brain.start(MascotAct::smooch, t0, false);
    ASSERT_TRUE(brain.startedPartner());
    EXPECT_EQ(brain.startedPartner()->size(), brain.startedBody()->frames.size());
    EXPECT_EQ(brain.startedPartner()->back().shift, (MascotPoint{120, -20}));
    EXPECT_EQ(brain.startedPartner()->front().scale, 0.45);
}

TEST_F(Brain, RecentActsAndEntrancesAreKeptShort)
{
    const MascotAct acts[] = {MascotAct::hop, MascotAct::sneakIn, MascotAct::glance, MascotAct::fromAfar,
                              MascotAct::smooch, MascotAct::tilt};
    for (const MascotAct act : acts)
        brain.start(act, t0, false);
    ASSERT_EQ(brain.recent().size(), 4);
    EXPECT_EQ(brain.recent()[0], MascotAct::tilt);
    EXPECT_EQ(brain.recent()[3], MascotAct::glance);
    EXPECT_EQ(rig.defaults.value(QStringLiteral("mascotRecentEntrances")).toStringList(),
              (QStringList{QStringLiteral("smooch"), QStringLiteral("fromAfar")}));

    Mind before;  // no character set yet: the usual drop
    before.brain.start(MascotAct::flop, t0, false);
    EXPECT_EQ(before.brain.act()->drop, 4.0);
}

TEST_F(Brain, TheLastEntrancesWeighLeast)
{
    for (const MascotAct act : Mascot::allActs())
        rig.seen.add(act);  // no bonus for novelty
    const MascotState calm = stateOf(Mood::calm);

    // None owned: the moves alone, normalised.
    const auto movesOnly = brain.entranceOptions(calm);
    double sum = 0;
    for (const auto& option : movesOnly) {
        EXPECT_FALSE(MascotBrain::isEntrance(option.act));
        sum += option.weight;
    }
    EXPECT_NEAR(sum, 1.0, 1e-12);

    rig.own({MascotAct::sneakIn, MascotAct::fromAfar, MascotAct::smooch});
    rig.defaults.set(QStringLiteral("mascotRecentEntrances"),
                     QVariantList{QStringLiteral("fromAfar"), QStringLiteral("noSuchAct"), QStringLiteral("sneakIn")});
    const auto options = brain.entranceOptions(calm);
    ASSERT_GE(options.size(), 3u);
    EXPECT_EQ(options[0], (MascotBrain::Option{MascotAct::sneakIn, 3 * 0.2}));
    EXPECT_EQ(options[1], (MascotBrain::Option{MascotAct::fromAfar, 0}));
    EXPECT_EQ(options[2], (MascotBrain::Option{MascotAct::smooch, 1.2}));
    sum = 0;
    for (size_t i = 3; i < options.size(); ++i)
        sum += options[i].weight;
    EXPECT_NEAR(sum, 5.0, 1e-12);

    MascotState late = calm;
    late.lateNight = true;
    EXPECT_NE(brain.entranceOptions(late)[2].act, MascotAct::smooch);
    MascotState shushed = calm;
    shushed.muted = true;
    EXPECT_TRUE(brain.entranceOptions(shushed).empty());

    rig.script({0.0});
    brain.requestEntrance(calm);
    EXPECT_EQ(brain.requested(), MascotAct::sneakIn);
    EXPECT_TRUE(brain.showsOffNext());
}

TEST_F(Brain, AfterAnEntranceTheNextIdleActShowsOff)
{
    rig.own({MascotAct::flip});
    brain.setNextWander(1e12);
    brain.showOffNext();
    rig.script({0.0});
    tick(stateOf(Mood::calm), t0);
    ASSERT_TRUE(brain.act());
    EXPECT_TRUE(MascotBrain::isShowOff(brain.act()->kind));
    EXPECT_FALSE(brain.showsOffNext());
}

TEST_F(Brain, PausesByMoodAndWhileShowingOff)
{
    EXPECT_EQ(brain.rest(stateOf(Mood::calm), t0), (MascotBrain::Pause{1.0, 2.8}));
    EXPECT_EQ(brain.rest(stateOf(Mood::sleeping), t0), (MascotBrain::Pause{4.0, 8.0}));
    brain.setShowcaseUntil(t0 + 40);
    EXPECT_EQ(brain.rest(stateOf(Mood::exhausted, 1.2), t0), (MascotBrain::Pause{0.6, 1.6}));
    EXPECT_EQ(brain.rest(stateOf(Mood::celebrating), t0), (MascotBrain::Pause{0.1, 0.5}));
    MascotState hurt = stateOf(Mood::typing);
    hurt.hurt = 0.31;
    EXPECT_EQ(brain.rest(hurt, t0), (MascotBrain::Pause{1.2, 3.0}));
}

} // namespace
