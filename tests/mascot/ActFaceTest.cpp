// The face each act lays over the mood's face, and the act that marks a change of mood.
#include "BrainTestSupport.h"

#include <cmath>

namespace {

using braintest::playing;
using braintest::stateOf;
using Eyes = MascotPose::Eyes;
using Mood = MascotState::Mood;

struct ActFace : ::testing::Test {
    braintest::BrainRig rig;
    MascotPose faceOf(MascotAct act, double progress, MascotPose pose = {}, double side = 1, double size = 1)
    {
        rig.brain.face(playing(act, side, size), progress, pose);
        return pose;
    }
};

TEST_F(ActFace, ActsWithoutAFaceLeaveThePoseAlone)
{
    MascotPose tired;
    tired.lids = 0.6;
    tired.smile = -0.2;
    tired.look = {0.3, 0.1};
    for (const MascotAct act : {MascotAct::glance, MascotAct::hop, MascotAct::wiggle, MascotAct::lookAround,
                                MascotAct::bounce})
        for (const double t : {0.0, 0.3, 0.7})
            EXPECT_EQ(faceOf(act, t, tired), tired) << Mascot::rawValue(act).toStdString();
}

TEST_F(ActFace, ChosenFacesMatchTheirFormulas)
{
    const MascotPose wink = faceOf(MascotAct::wink, 0.5, {}, -1);
    EXPECT_EQ(wink.wink, -1);
    EXPECT_DOUBLE_EQ(wink.smile, 0.4);

    MascotPose smiling;
    smiling.smile = 0.2;
    const MascotPose grin = faceOf(MascotAct::grin, 0.5, smiling);
    EXPECT_DOUBLE_EQ(grin.smile, 1.0);
    EXPECT_EQ(grin.eyes, Eyes::happy);
    EXPECT_EQ(faceOf(MascotAct::grin, 0.1, smiling).eyes, Eyes::open);  // arc 0.31

    EXPECT_EQ(faceOf(MascotAct::yawn, 0.5, {}, 1, 1.3).mouthOpen, 1);

    const MascotPose dizzy = faceOf(MascotAct::roll, 0.4);
    EXPECT_EQ(dizzy.look, (MascotPoint{0.6 * std::sin(12.0), 0.4 * std::cos(12.0)}));
    EXPECT_EQ(dizzy.dull, 1);
    EXPECT_EQ(faceOf(MascotAct::roll, 0.58), MascotPose{});  // between the dizzy spell and rolling back

    EXPECT_DOUBLE_EQ(faceOf(MascotAct::nodOff, 0.36).lids, 0.5);
    EXPECT_EQ(faceOf(MascotAct::nodOff, 0.72).lids, 1);
    EXPECT_EQ(faceOf(MascotAct::sneeze, 0.6).eyes, Eyes::closed);
    EXPECT_EQ(faceOf(MascotAct::handstand, 0.5).eyes, Eyes::open);  // upside down
    EXPECT_EQ(faceOf(MascotAct::handstand, 0.9).eyes, Eyes::happy);
    EXPECT_EQ(faceOf(MascotAct::bumper, 0.29).eyes, Eyes::closed);  // the bump
    EXPECT_DOUBLE_EQ(faceOf(MascotAct::bumper, 0.45).brows, 0.3);
}

TEST_F(ActFace, TurningTheBack)
{
    struct Case { MascotAct act; double progress; bool away; };
    const Case cases[] = {
        {MascotAct::sulk, 0.02, false}, {MascotAct::sulk, 0.5, true},    {MascotAct::sulk, 0.98, false},
        {MascotAct::booty, 0.02, false}, {MascotAct::booty, 0.04, true}, {MascotAct::booty, 0.3, true},
        {MascotAct::booty, 0.58, false}, {MascotAct::twirl, 0.2, true},  {MascotAct::twirl, 0.8, false},
        {MascotAct::twirl, 0.95, false}, {MascotAct::backIn, 0.16, true}, {MascotAct::backIn, 0.4, true},
        {MascotAct::backIn, 0.52, true}, {MascotAct::backIn, 0.6, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(faceOf(c.act, c.progress).turnedAway, c.away)
            << Mascot::rawValue(c.act).toStdString() << " at " << c.progress;
}

TEST_F(ActFace, WideEyedActsPushTheLidsBelowOpen)
{
    MascotPose heavy;
    heavy.lids = 0.7;
    EXPECT_EQ(faceOf(MascotAct::mmph, 0.5, heavy).lids, -0.25);
    EXPECT_EQ(faceOf(MascotAct::backIn, 0.6, heavy).lids, -0.25);
}

TEST_F(ActFace, EveryActsFaceIsFinite)
{
    MascotPose tired;
    tired.lids = 0.5;
    tired.smile = 0.3;
    for (const MascotAct act : Mascot::allActs())
        for (int i = 0; i < 200; ++i) {
            const MascotPose p = faceOf(act, i / 200.0, tired, -1, 1.3);
            ASSERT_TRUE(std::isfinite(p.lids) && std::isfinite(p.brows) && std::isfinite(p.smile)
                        && std::isfinite(p.mouthOpen) && std::isfinite(p.wink) && std::isfinite(p.look.x)
                        && std::isfinite(p.look.y) && std::isfinite(p.dull))
                << Mascot::rawValue(act).toStdString();
            EXPECT_EQ(p.lean, tired.lean);  // acts never move the body through the face
            EXPECT_EQ(p.bags, tired.bags);
            EXPECT_EQ(p.taped, tired.taped);
        }
}

// --- the act that marks a change of mood ---

struct MoodChange : ::testing::Test {
    braintest::BrainRig rig;
    std::optional<MascotAct> between(const MascotState& from, const MascotState& to)
    {
        return MascotBrain::transition(from, to, rig.inventory, rig.random);
    }
};

TEST_F(MoodChange, ACelebrationFlipsWhenTheFlipIsOwned)
{
    MascotState calm = stateOf(Mood::calm), party = stateOf(Mood::celebrating);
    EXPECT_EQ(between(calm, party), MascotAct::grin);  // the cheerful move everyone has
    rig.own({MascotAct::hop});
    rig.script({0.0});
    EXPECT_EQ(between(calm, party), MascotAct::hop);
    rig.own({MascotAct::flip});
    party.glare = true;
    party.sulking = 1;
    EXPECT_EQ(between(calm, party), MascotAct::flip);
    EXPECT_EQ(between(party, party), std::nullopt);
}

TEST_F(MoodChange, WakingStretchesUnlessASulkBeganThen)
{
    const MascotState asleep = stateOf(Mood::sleeping);
    MascotState awake = stateOf(Mood::calm);
    EXPECT_EQ(between(asleep, awake), MascotAct::stretchUp);
    EXPECT_EQ(between(asleep, asleep), std::nullopt);
    EXPECT_EQ(between(awake, asleep), std::nullopt);
    awake.sulking = 1;
    EXPECT_EQ(between(asleep, awake), MascotAct::sulk);
}

TEST_F(MoodChange, TirednessLateNightAndTheScreen)
{
    struct Case {
        const char* what;
        MascotState from, to;
        std::optional<MascotAct> act;
    };
    MascotState late = stateOf(Mood::calm);
    late.lateNight = true;
    MascotState glaring = stateOf(Mood::calm);
    glaring.glare = true;
    MascotState dim = stateOf(Mood::calm);
    dim.dim = true;
    MascotState restingTired = stateOf(Mood::tired, 0.8);
    restingTired.resting = true;
    const Case cases[] = {
        {"only late night turned on", stateOf(Mood::calm), late, MascotAct::yawn},
        {"tired", stateOf(Mood::calm), stateOf(Mood::tired, 0.8), MascotAct::yawn},
        {"exhausted", stateOf(Mood::tired, 0.9), stateOf(Mood::exhausted, 1.1), MascotAct::nodOff},
        {"fried", stateOf(Mood::exhausted, 1.4), stateOf(Mood::exhausted, 1.6), MascotAct::droop},
        {"back to tired: no yawn", stateOf(Mood::exhausted, 1.1), stateOf(Mood::tired, 0.9), std::nullopt},
        {"back to tired, resting: the later checks", stateOf(Mood::exhausted, 1.1), restingTired, MascotAct::sigh},
        {"glare", stateOf(Mood::calm), glaring, MascotAct::shade},
        {"dim", stateOf(Mood::calm), dim, MascotAct::peer},
        {"nothing new", glaring, glaring, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(between(c.from, c.to), c.act) << c.what;
}

} // namespace
