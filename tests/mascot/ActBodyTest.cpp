// Every act's body as a function of its progress, against values worked out by hand.
#include "BrainTestSupport.h"

#include <cmath>
#include <numbers>

namespace {

using braintest::playing;
using std::numbers::pi;

constexpr double tolerance = 1e-9;

void expectBody(const MascotBody& got, const MascotBody& want, const std::string& what)
{
    EXPECT_NEAR(got.lean, want.lean, 1e-4) << what << " lean";
    EXPECT_NEAR(got.shift.x, want.shift.x, 1e-4) << what << " shift.x";
    EXPECT_NEAR(got.shift.y, want.shift.y, 1e-4) << what << " shift.y";
    EXPECT_NEAR(got.stretch, want.stretch, 1e-4) << what << " stretch";
    EXPECT_NEAR(got.spin, want.spin, 1e-4) << what << " spin";
    EXPECT_NEAR(got.scale, want.scale, 1e-4) << what << " scale";
    EXPECT_NEAR(got.squeeze, want.squeeze, 1e-4) << what << " squeeze";
}

MascotBody with(double lean, MascotPoint shift, double stretch = 0, double spin = 0, double scale = 1,
                double squeeze = 1)
{
    return {lean, shift, stretch, spin, scale, squeeze};
}

TEST(ActBody, ChosenFramesMatchTheirFormulas)
{
    struct Case {
        const char* what;
        MascotAct act;
        double side, size, progress;
        MascotBody want;
    };
    const double jolt = std::sin(0.2 * pi);  // the sneeze's first value, about 0.588
    const Case cases[] = {
        {"nodOff at its deepest", MascotAct::nodOff, 1, 1, 0.72, with(-9, {0, 6})},
        {"nodOff awake again", MascotAct::nodOff, 1, 1, 0.9, MascotBody{}},
        {"nodOff halfway down", MascotAct::nodOff, -1, 1, 0.36, with(-4.5, {0, 3})},
        {"flip upside down", MascotAct::flip, 1, 1, 0.5, with(0, {0, -12}, 0, 180)},
        {"flip the other way", MascotAct::flip, -1, 1, 0.5, with(0, {0, -12}, 0, -180)},
        {"sneeze building up", MascotAct::sneeze, 1, 1, 0.55 - 1e-9, with(-5, {0, 0}, 0.05)},
        {"sneeze", MascotAct::sneeze, 1, 1.2, 0.55, with(10 * 1.2 * jolt, {0, 2 * jolt}, -0.1 * jolt)},
        {"sneeze mirrored", MascotAct::sneeze, -1, 1, 0.55, with(-10 * jolt, {0, 2 * jolt}, -0.1 * jolt)},
        {"bumper at 0.6", MascotAct::bumper, 1, 0.6, 0.25, with(8, {9.6, 0})},
        {"bumper at 1.1", MascotAct::bumper, 1, 1.1, 0.25, with(8, {17.6, 0})},
        {"bumper at 1.3 reaches no further", MascotAct::bumper, -1, 1.3, 0.25, with(-8, {-17.6, 0})},
        {"cannonball just before out of sight", MascotAct::cannonball, 1, 1, 0.35 - 1e-9,
         with(0, {115, -90 * std::sin(0.75 * pi)}, 0, 180)},
        {"cannonball out of sight", MascotAct::cannonball, 1, 1, 0.35, with(0, {115, -64})},
        {"sulk off to the left", MascotAct::sulk, 1, 1, 0.5, with(6, {-48, 3}, -0.14)},
        {"sulk off to the left either side", MascotAct::sulk, -1, 1, 0.5, with(6, {-48, 3}, -0.14)},
        {"glance has no body", MascotAct::glance, 1, 1.3, 0.4, MascotBody{}},
        {"tilt at its height", MascotAct::tilt, -1, 1.2, 0.5, with(-13.2, {0, 0})},
        {"hopAway sitting far", MascotAct::hopAway, 1, 1, 0.5, with(0, {6, -24}, -0.14, 0, 0.42)},
        {"fromAfar at its far spot", MascotAct::fromAfar, -1, 1, 0.1, with(0, {-14, -24}, -0.14, 0, 0.42)},
        {"walkUp up close, hopping", MascotAct::walkUp, 1, 1, 0.5, with(0, {0, 4}, 0, 0, 1.32)},
    };
    for (const Case& c : cases)
        expectBody(MascotBrain::body(playing(c.act, c.side, c.size), c.progress), c.want, c.what);
}

TEST(ActBody, SpinningActsNeverTurnFullyEdgeOn)
{
    for (const MascotAct act : {MascotAct::twirl, MascotAct::headspin}) {
        double least = 1;
        for (int i = 0; i <= 20000; ++i)
            least = std::min(least, MascotBrain::body(playing(act), i / 20000.0).squeeze);
        EXPECT_EQ(least, 0.06) << Mascot::rawValue(act).toStdString();
    }
}

TEST(ActBody, TurnsOfTheBootyAndBackIn)
{
    EXPECT_EQ(MascotBrain::turn(0.3, {}), (MascotBrain::Facing{1, false}));
    EXPECT_EQ(MascotBrain::turn(0.1, MascotBrain::backInTurns), (MascotBrain::Facing{1, false}));

    const auto mid = MascotBrain::turn(0.48, MascotBrain::bootyTurns);
    EXPECT_NEAR(mid.width, std::cos(pi / 4), tolerance);
    EXPECT_TRUE(mid.away);  // still facing as the first turn left it
    EXPECT_EQ(MascotBrain::turn(0.5, MascotBrain::bootyTurns), (MascotBrain::Facing{0.06, false}));
    for (const double t : {0.54, 0.58, 0.6199})
        EXPECT_EQ(MascotBrain::turn(t, MascotBrain::bootyTurns), (MascotBrain::Facing{0.55, false})) << t;
    EXPECT_EQ(MascotBrain::turn(0.95, MascotBrain::bootyTurns), (MascotBrain::Facing{1, false}));
    EXPECT_EQ(MascotBrain::turn(0.3, MascotBrain::backInTurns), (MascotBrain::Facing{1, true}));
}

TEST(ActBody, HipsLiftALowCharacterLess)
{
    // At 5/16 of four swings the sway is at its full lean to one side.
    const double g = std::sin(-11 * pi / 180);
    for (const auto& [drop, lift] : {std::pair{20.0, 7.0}, {0.0, 27.0}}) {
        MascotBody b;
        MascotBrain::hips(b, 5.0 / 16, 4, 11, 37 - drop);
        expectBody(b, with(-11, {-58 * g, -lift * std::abs(g)}, -0.07), "hips with drop " + std::to_string(drop));
    }
}

TEST(ActBody, WalksFromFarAndAcross)
{
    MascotBody far;
    MascotBrain::walkFromFar(far, 0, 0.42, {14, -24});
    expectBody(far, with(0, {14, -24}, 0, 0, 0.42), "walkFromFar at 0");
    MascotBody near;
    MascotBrain::walkFromFar(near, 1, 0.42, {14, -24});
    expectBody(near, MascotBody{}, "walkFromFar at 1");

    int bobs = 0;
    bool up = false;
    for (int i = 0; i <= 1000; ++i) {
        MascotBody b;
        MascotBrain::stroll(b, i / 1000.0, 0, 105, 5);
        const bool high = b.shift.y < -1.9;
        bobs += high && !up;
        up = high;
    }
    EXPECT_EQ(bobs, 5);
    for (const double t : {0.0, 1.0}) {
        MascotBody b;
        MascotBrain::stroll(b, t, 0, 105, 5);
        EXPECT_NEAR(b.lean, 0, tolerance) << t;
    }
}

TEST(ActBody, EveryActIsFiniteAndEndsAtRest)
{
    for (const MascotAct act : Mascot::allActs()) {
        const std::string name = Mascot::rawValue(act).toStdString();
        for (const double side : {1.0, -1.0}) {
            for (const double size : {0.56, 1.0, 1.3}) {
                for (const double drop : {0.0, 20.0}) {
                    const MascotPlaying record = playing(act, side, size, drop);
                    for (int i = 0; i <= 300; ++i) {
                        const MascotBody b = MascotBrain::body(record, i / 300.0);
                        ASSERT_TRUE(std::isfinite(b.lean) && std::isfinite(b.shift.x) && std::isfinite(b.shift.y)
                                    && std::isfinite(b.stretch) && std::isfinite(b.spin) && std::isfinite(b.scale)
                                    && std::isfinite(b.squeeze))
                            << name << " at " << i / 300.0;
                    }
                    MascotBody end;
                    if (act == MascotAct::flip || act == MascotAct::handstand || act == MascotAct::headspin)
                        end.spin = 360 * side;  // a whole turn, upright
                    EXPECT_EQ(MascotBrain::body(record, 1), end) << name;
                }
            }
        }
    }
}

TEST(ActBody, ActsWithoutMotionStayAtRest)
{
    for (const MascotAct act : {MascotAct::glance, MascotAct::wink, MascotAct::grin, MascotAct::lookAround,
                                MascotAct::squint, MascotAct::mumble})
        for (int i = 0; i <= 20; ++i)
            EXPECT_EQ(MascotBrain::body(playing(act, -1, 1.3), i / 20.0), MascotBody{}) << Mascot::rawValue(act).toStdString();
}

TEST(ActBody, AStillIsTheSameRecordEveryTime)
{
    const MascotPlaying still = Mascot::stillPlaying(MascotAct::flop, MascotCharacter::pinky);
    EXPECT_EQ(still, Mascot::stillPlaying(MascotAct::flop, MascotCharacter::pinky));
    EXPECT_EQ(still.drop, 20);
    EXPECT_EQ(still.length, 3.4);
    EXPECT_EQ(still.size, 1);
    EXPECT_EQ(still.aim, (MascotPoint{0.6, -0.2}));
    // Lying down, pinky sinks furthest; whorl and knox not at all.
    EXPECT_EQ(MascotBrain::body(still, 0.5).shift.y, 20);
    EXPECT_EQ(MascotBrain::body(Mascot::stillPlaying(MascotAct::flop, MascotCharacter::whorl), 0.5).shift.y, 0);
    EXPECT_EQ(Mascot::lyingDrop(MascotCharacter::knox), 0);
    EXPECT_EQ(Mascot::lyingDrop(MascotCharacter::marble), 4);
}

} // namespace
