// The mascot's state as the model's fields make it, and its pose at rest.
#include "ModelFixture.h"

#include "app/ModelMascot.h"
#include "mascot/MascotPose.h"
#include "platform/ReferenceDate.h"

#include <gtest/gtest.h>

namespace {

using Mood = MascotState::Mood;
using Reading = ModelMascot::Reading;

const QDateTime morning(QDate(2026, 3, 2), QTime(12, 0), QTimeZone::utc());

Reading at(const QDateTime& now)
{
    Reading r;
    r.now = now;
    r.present = now;
    return r;
}

TEST(MascotSnapshot, AFreshModelIsCalmWithNothingToNotice)
{
    const MascotState state = ModelMascot::derive(at(morning));
    EXPECT_EQ(state.mood, Mood::calm);
    EXPECT_FALSE(state.glare);
    EXPECT_FALSE(state.dim);
    EXPECT_FALSE(state.flagging);
    EXPECT_FALSE(state.lateNight);
    EXPECT_FALSE(state.muted);
    EXPECT_EQ(state.hurt, 0);
    EXPECT_EQ(state.warmth, 0.5);
    // Without a learned window the body keeps 00:00 to 07:00.
    EXPECT_TRUE(ModelMascot::derive(at(QDateTime(QDate(2026, 3, 2), QTime(6, 59), QTimeZone::utc()))).lateNight);
    EXPECT_FALSE(ModelMascot::derive(at(QDateTime(QDate(2026, 3, 2), QTime(7, 1), QTimeZone::utc()))).lateNight);
}

TEST(MascotSnapshot, TheMoodGoesByPrecedence)
{
    struct Case {
        const char* what;
        bool celebrating, away, resting;
        double fatigue;
        int keys;
        Mood mood;
    };
    const Case cases[] = {
        {"celebration over away and exhaustion", true, true, false, 1.2, 30, Mood::celebrating},
        {"away over exhaustion", false, true, false, 1.2, 30, Mood::sleeping},
        {"exhausted at exactly 1.0", false, false, false, 1.0, 30, Mood::exhausted},
        {"tired at exactly 0.75", false, false, false, 0.75, 30, Mood::tired},
        {"typing at 0.74 with keys", false, false, false, 0.74, 30, Mood::typing},
        {"calm at 0.74 while resting", false, false, true, 0.74, 30, Mood::calm},
        {"calm without keys", false, false, false, 0.2, 0, Mood::calm},
    };
    for (const Case& c : cases) {
        Reading r = at(morning);
        if (c.celebrating)
            r.celebrateUntil = morning.addSecs(5);
        r.away = c.away;
        r.resting = c.resting;
        r.fatigue = c.fatigue;
        r.keysPerMinute = c.keys;
        EXPECT_EQ(ModelMascot::derive(r).mood, c.mood) << c.what;
    }
    Reading over = at(morning);
    over.celebrateUntil = morning;  // a celebration that ends now is over
    EXPECT_EQ(ModelMascot::derive(over).mood, Mood::calm);
}

TEST(MascotSnapshot, MinutesAreTheFatigueInWorkMinutesTruncated)
{
    Reading r = at(morning);
    r.fatigue = 1.2;
    EXPECT_EQ(ModelMascot::derive(r).minutes, 60);
    r.fatigue = 0.019;
    EXPECT_EQ(ModelMascot::derive(r).minutes, 0);
    r.fatigue = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ModelMascot::derive(r).minutes, 0);
}

TEST(MascotSnapshot, GlareAndDimAgainstTheComfortableBrightness)
{
    // At midnight the comfortable brightness is 0.3.
    const QDateTime midnight(QDate(2026, 3, 2), QTime(0, 0), QTimeZone::utc());
    struct Case { double brightness; bool glare, dim; };
    for (const Case& c : {Case{0.5, false, false}, Case{0.5001, true, false}, Case{0.0, false, false}}) {
        Reading r = at(midnight);
        r.brightness = c.brightness;
        const MascotState state = ModelMascot::derive(r);
        EXPECT_EQ(state.glare, c.glare) << c.brightness;
        EXPECT_EQ(state.dim, c.dim) << c.brightness;
    }
    Reading noon = at(morning);  // comfortable at 0.75
    noon.brightness = 0.44;
    EXPECT_TRUE(ModelMascot::derive(noon).dim);
}

TEST(MascotSnapshot, FlaggingWhenSlowerOrSloppierThanUsual)
{
    struct Case { int wpm, usual; double fixes, usualFixes; bool flagging; };
    const Case cases[] = {
        {84, 100, 0, 0, true},         // 84 % of usual
        {85, 100, 0.05, 0.04, false},  // threshold max(0.06, 0.07)
        {85, 100, 0.07, 0.04, true},
        {85, 100, 0.5, 0, false},      // no usual share of fixes: speed alone
        {1, 0, 0, 0, false},           // a usual of 0 divides by 1
        {1, 1, 0, 0, false},
        {0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        Reading r = at(morning);
        r.fingers = BodyClock::Fingers{c.wpm, c.usual, c.fixes, c.usualFixes};
        EXPECT_EQ(ModelMascot::derive(r).flagging, c.flagging) << c.wpm << " of " << c.usual << ", fixes " << c.fixes;
    }
}

TEST(MascotSnapshot, TheMuteAndTheForgivenessAreJudgedAgainstThePresent)
{
    // A state for an hour ago, built now: a mute that ended half an hour ago is over.
    Reading r = at(morning.addSecs(-3600));
    r.present = morning;
    r.mutedUntil = morning.addSecs(-1800);
    EXPECT_FALSE(ModelMascot::derive(r).muted);
    r.mutedUntil = morning.addSecs(1);
    EXPECT_TRUE(ModelMascot::derive(r).muted);

    r.feelings.forgivenAt = morning.addSecs(-599);
    EXPECT_TRUE(ModelMascot::derive(r).forgaveLately);
    r.feelings.forgivenAt = morning.addSecs(-600);
    EXPECT_FALSE(ModelMascot::derive(r).forgaveLately);
}

TEST(MascotSnapshot, TheDeepestSulkLooksLikeTheSecond)
{
    for (const auto& [level, sulking] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 2}}) {
        Reading r = at(morning);
        r.sulkLevel = level;
        EXPECT_EQ(ModelMascot::derive(r).sulking, sulking) << level;
    }
}

TEST(MascotSnapshot, FeelingsAreTakenDecayedToNow)
{
    platform::fake::FakeClock clock(morning);
    platform::Defaults defaults;
    MascotMemory memory{clock, defaults};
    const auto store = [&](double hurt, double warmth, const QDateTime& when) {
        defaults.set(QStringLiteral("mascotFeelings"),
                     QStringLiteral(R"({"hurt":%1,"warmth":%2,"at":%3,"steps":0})")
                         .arg(hurt).arg(warmth).arg(ReferenceDate::seconds(when), 0, 'f', 3).toUtf8());
    };
    store(0.8, 1.0, morning);
    MascotFeelings feelings(clock, defaults, memory);
    Reading r = at(morning.addSecs(10800));
    r.feelings = feelings.decayed(r.now);
    EXPECT_NEAR(ModelMascot::derive(r).hurt, 0.4, 1e-12);
    r = at(morning.addSecs(259200));
    r.feelings = feelings.decayed(r.now);
    EXPECT_NEAR(ModelMascot::derive(r).warmth, 0.75, 1e-12);

    store(0.8, 1.0, morning.addSecs(3600));  // saved in the future: no decay
    MascotFeelings ahead(clock, defaults, memory);
    r = at(morning);
    r.feelings = ahead.decayed(r.now);
    EXPECT_EQ(ModelMascot::derive(r).hurt, 0.8);
    EXPECT_EQ(ModelMascot::derive(r).warmth, 1.0);
}

struct MascotSnapshotModel : ModelFixture {};

TEST_F(MascotSnapshotModel, TheModelReadsItsOwnFields)
{
    model->start();
    const MascotState state = parts->mascot.at(clock.now(), 4);
    EXPECT_EQ(state.streak, 4);
    EXPECT_EQ(state.mood, Mood::calm);
    EXPECT_FALSE(state.glare || state.dim || state.flagging || state.muted);
    parts->muting.mute(30);
    EXPECT_TRUE(parts->mascot.at(clock.now(), 4).muted);
    EXPECT_TRUE(MascotPose::resting(parts->mascot.at(clock.now(), 4)).taped);
}

} // namespace
