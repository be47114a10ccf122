// The mascot's face at rest: its mood's face, bent by a sulk or hurt, taped while shushed.
#include "mascot/MascotPose.h"

#include <gtest/gtest.h>

namespace {

using Mood = MascotState::Mood;

MascotState withMood(Mood mood, double fatigue)
{
    MascotState state;
    state.mood = mood;
    state.fatigue = fatigue;
    return state;
}

TEST(MascotRestingPose, AFreshFaceAndAnExhaustedOne)
{
    for (const double fatigue : {0.0, 0.5}) {
        const MascotPose fresh = MascotPose::face(withMood(Mood::calm, fatigue));
        EXPECT_EQ(fresh.brows, 0);
        EXPECT_EQ(fresh.smile, 0.5);
        EXPECT_EQ(fresh.lids, 0);
        EXPECT_EQ(fresh.bags, 0);
        EXPECT_EQ(fresh.shift, (MascotPoint{0, 0}));
    }
    for (const double fatigue : {1.8, 2.5}) {
        const MascotPose spent = MascotPose::face(withMood(Mood::exhausted, fatigue));
        EXPECT_EQ(spent.eyes, MascotPose::Eyes::open);
        EXPECT_DOUBLE_EQ(spent.lean, -5);
        EXPECT_EQ(spent.shift, (MascotPoint{0, 4}));
        EXPECT_DOUBLE_EQ(spent.lids, 0.78);
        EXPECT_DOUBLE_EQ(spent.brows, -0.9);
        EXPECT_DOUBLE_EQ(spent.smile, -0.4);
        EXPECT_DOUBLE_EQ(spent.mouthOpen, 0.3);
        EXPECT_EQ(spent.dull, 1);
        EXPECT_EQ(spent.bags, 1);
    }
    const MascotPose typing = MascotPose::face(withMood(Mood::typing, 0.2));
    EXPECT_EQ(typing.look, (MascotPoint{0, 0.75}));
    EXPECT_EQ(typing.brows, 0.15);
    EXPECT_EQ(typing.smile, 0.25);
}

TEST(MascotRestingPose, SulkAndHurtBendTheFaceUnlessAsleepOrCelebrating)
{
    MascotState sleepingSulk = withMood(Mood::sleeping, 0.3);
    sleepingSulk.sulking = 2;
    EXPECT_EQ(MascotPose::resting(sleepingSulk), MascotPose::face(sleepingSulk));

    MascotState party = withMood(Mood::celebrating, 0.3);
    party.hurt = 0.9;
    EXPECT_EQ(MascotPose::resting(party), MascotPose::face(party));

    MascotState calm = withMood(Mood::calm, 0.3);
    calm.hurt = 0.5;
    const MascotPose hurt = MascotPose::resting(calm);
    EXPECT_DOUBLE_EQ(hurt.brows, -0.3);
    EXPECT_DOUBLE_EQ(hurt.smile, -0.1);

    calm.sulking = 1;  // a sulk wins over the hurt
    EXPECT_EQ(MascotPose::resting(calm).brows, -0.5);
    EXPECT_EQ(MascotPose::resting(calm).smile, -0.25);
}

TEST(MascotRestingPose, AMutedMascotAlwaysShowsTheTape)
{
    for (const Mood mood : {Mood::calm, Mood::typing, Mood::tired, Mood::exhausted, Mood::sleeping, Mood::celebrating}) {
        MascotState state = withMood(mood, 1.0);
        state.muted = true;
        EXPECT_TRUE(MascotPose::resting(state).taped);
        state.muted = false;
        EXPECT_FALSE(MascotPose::resting(state).taped);
    }
}

TEST(MascotRestingPose, ShutEyesAreClosedInEveryMoodAndOpenAgainWithTheRestOfTheFaceKept)
{
    for (const Mood mood : {Mood::calm, Mood::typing, Mood::tired, Mood::exhausted, Mood::sleeping, Mood::celebrating}) {
        MascotState state = withMood(mood, 0.9);
        state.sulking = 1;
        const MascotPose open = MascotPose::resting(state);
        state.eyesShut = true;
        MascotPose shut = MascotPose::resting(state);
        EXPECT_EQ(shut.eyes, MascotPose::Eyes::closed) << int(mood);
        shut.eyes = open.eyes;
        EXPECT_EQ(shut, open) << int(mood);  // the brows, the smile and the lean stay as they were
    }
}

} // namespace
