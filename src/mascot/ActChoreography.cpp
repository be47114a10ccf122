// The body of every act that stays on its spot, the dispatch over all acts, and the act that marks
// a change of mood. The acts that travel are in TravellingActs.cpp.
#include "economy/Inventory.h"
#include "mascot/ActMotion.h"
#include "mascot/MascotBrain.h"
#include "mascot/TravellingActs.h"

using namespace ActMotion;
using Mood = MascotState::Mood;

double MascotBrain::plateau(double t, double f, double g, double ramp)
{
    return S((t - f) / ramp) * (1 - S((t - (g - ramp)) / ramp));
}

namespace {

// The acts that stay on their spot. Returns false for an act it does not move.
bool onTheSpot(const MascotPlaying& act, double t, MascotBody& b)
{
    const double s = act.side, z = act.size, a = arc(t);
    switch (act.kind) {
    case MascotAct::glance:
    case MascotAct::wink:
    case MascotAct::grin:
    case MascotAct::lookAround:
    case MascotAct::squint:
    case MascotAct::mumble:
        return true;  // their whole show is in the face and the gaze

    // Swelling once over the act.
    case MascotAct::tilt: b.lean = 11 * s * z * a; return true;
    case MascotAct::curious: b.lean = 5 * s * z * a; return true;
    case MascotAct::yawn:
        b.lean = 4 * s * a;
        b.stretch = 0.06 * a;
        return true;
    case MascotAct::droop:
        b.lean = 8 * s * z * a;
        b.shift.y = 3.5 * a;
        return true;
    case MascotAct::sigh: b.stretch = -0.06 * a; return true;
    case MascotAct::peek:
        b.shift.y = -1.5 * a;
        b.stretch = 0.05 * z * a;
        return true;
    case MascotAct::shade:
        b.lean = 9 * a;
        b.shift.x = 2.5 * a;
        return true;
    case MascotAct::peer:
        b.shift.y = 2.5 * a;
        b.stretch = -0.05 * a;
        return true;
    case MascotAct::whistle: b.lean = 3 * std::sin(4 * pi * t) * a; return true;
    case MascotAct::giggle:
        b.lean = 3 * std::sin(8 * pi * t) * a;
        b.shift.y = -1.8 * std::abs(std::sin(8 * pi * t)) * a;
        return true;
    case MascotAct::headbang: {
        const double beat = positive(std::sin(8 * pi * t));
        b.lean = 4 * s * std::sin(4 * pi * t) * a;
        b.shift.y = 3 * z * beat;
        b.stretch = -0.07 * beat;
        return true;
    }

    // A rhythm over the whole act.
    case MascotAct::wiggle: b.lean = 7 * z * std::sin(6 * pi * t) * (1 - t); return true;
    case MascotAct::headShake: b.lean = 6 * z * std::sin(6 * pi * t) * (1 - 0.6 * t); return true;
    case MascotAct::jelly:
        b.lean = 2 * std::sin(5 * pi * t) * (1 - t);
        b.stretch = 0.14 * z * std::sin(7 * pi * t) * (1 - t);
        return true;
    case MascotAct::bounce: {
        const double h = std::abs(std::sin(3 * pi * t));
        b.shift.y = -7 * z * h;
        b.stretch = 0.08 * h - 0.06 * (1 - h);
        return true;
    }
    case MascotAct::nod: b.shift.y = 2.2 * z * positive(std::sin(6 * pi * t)); return true;
    case MascotAct::sideHops: {
        const double h = std::abs(std::sin(8 * pi * t));
        b.lean = 5 * s * std::cos(2 * pi * t) * h;
        b.shift = {20 * s * std::sin(2 * pi * t), -7 * z * h};
        b.stretch = std::min(10 * t, 1.0) * (0.1 * h - 0.06 * std::pow(1 - h, 6));
        return true;
    }
    case MascotAct::pogo: {
        const double h = std::abs(std::sin(6 * pi * t));
        b.shift = {6 * s * std::sin(2 * pi * t), -h * z * (4 + 10 * a)};
        b.stretch = 0.12 * h - 0.1 * std::pow(1 - h, 8);
        return true;
    }
    case MascotAct::drumroll: {
        const double e = envelope(8, t), beat = std::abs(std::sin(14 * pi * t));
        b.lean = 2.5 * std::sin(7 * pi * t) * e;
        b.shift.y = -2 * beat * e;
        b.stretch = -0.04 * beat * e;
        return true;
    }
    case MascotAct::mmph: {
        const double e = envelope(6, t);
        b.lean = 7 * std::sin(11 * pi * t) * e;
        b.shift = {3.5 * std::sin(16 * pi * t) * e, -4 * std::abs(std::sin(7 * pi * t)) * e};
        b.stretch = 0.05 * std::sin(14 * pi * t) * e;
        return true;
    }
    case MascotAct::skate: {
        const double p = MascotBrain::plateau(t, 0, 1, 0.12);
        b.lean = 10 * s * std::cos(2 * pi * t) * p;
        b.shift = {18 * s * std::sin(2 * pi * t) * p, -std::abs(std::sin(4 * pi * t))};
        return true;
    }
    case MascotAct::meditate:
        b.shift.y = -9 * MascotBrain::plateau(t, 0.12, 0.88, 0.25)
                    - 1.5 * std::sin(6 * pi * t) * MascotBrain::plateau(t, 0.2, 0.8, 0.1);
        b.stretch = -0.12 * MascotBrain::plateau(t, 0, 1, 0.12);
        return true;
    case MascotAct::freeze: {
        const double p = MascotBrain::plateau(t, 0.05, 0.84, 0.04);
        b.lean = 12 * s * p;
        b.shift.y = -1.5 * p;
        b.stretch = 0.05 * p;
        return true;
    }

    // In stages.
    case MascotAct::hop:
        if (t < 0.15) {
            b.stretch = -0.1 * std::sin(pi * t / 0.15);  // crouch
        } else if (t < 0.75) {
            b.shift.y = -8 * z * std::sin(pi * (t - 0.15) / 0.6);
            if (t < 0.6)
                b.stretch = 0.12 * std::sin(pi * (t - 0.15) / 0.45);
        } else {
            b.stretch = -0.1 * std::sin(4 * pi * (t - 0.75));  // landing
        }
        return true;
    case MascotAct::nodOff:
        if (t < 0.72) {
            const double k = t / 0.72;
            b.lean = -9 * k;
            b.shift.y = 6 * k;
        } else if (t < 0.82) {
            const double k = 1 - (t - 0.72) / 0.1;  // snaps awake
            b.lean = -9 * k;
            b.shift.y = 6 * k;
        }
        return true;
    case MascotAct::doubleTake:
        if (t >= 0.35 && t < 0.6)
            b.shift.y = -3 * std::sin(4 * pi * (t - 0.35));
        return true;
    case MascotAct::stretchUp:
        if (t >= 0.1 && t < 0.7)
            b.stretch = 0.16 * z * std::sin(pi * (t - 0.1) / 0.6);
        else if (t >= 0.7)
            b.stretch = -0.06 * std::sin(pi * (t - 0.7) / 0.3);
        return true;
    case MascotAct::sneeze:
        if (t < 0.55) {
            const double k = t / 0.55;  // the build-up
            b.lean = -5 * s * k;
            b.stretch = 0.05 * k;
        } else if (t < 0.7) {
            const double q = std::sin(4 * pi * (t - 0.5));  // the sneeze starts with a jolt
            b.lean = 10 * s * z * q;
            b.shift.y = 2 * q;
            b.stretch = -0.1 * q;
        }
        return true;
    case MascotAct::snort:
        if (t < 0.3)
            b.shift.y = -2 * std::sin(pi * t / 0.3);
        return true;
    case MascotAct::curtsy:
        if (t >= 0.15 && t < 0.78) {
            const double q = std::sin(pi * (t - 0.15) / 0.63);
            b.lean = 6 * s * q;
            b.shift.y = 4 * q;
            b.stretch = -0.1 * q;
        }
        return true;
    case MascotAct::boing:
        if (t < 0.25) {
            const double w = S(4 * t);  // wind-up
            b.shift.y = 2 * w;
            b.stretch = -0.22 * w;
        } else if (t < 0.62) {
            const double u = (t - 0.25) / 0.37;
            b.shift.y = -28 * z * std::sin(pi * u);
            b.stretch = 0.25 * (1 - u) * (u >= 0.5 ? 0.4 : 1.0);
        } else {
            const double u = (t - 0.62) / 0.38;
            b.stretch = -0.16 * std::sin(5 * pi * u) * (1 - u);
        }
        return true;
    case MascotAct::flip:
        b.spin = 360 * s * S((t - 0.1) / 0.8);
        b.shift.y = -12 * a;
        if (t < 0.12)
            b.stretch = -0.08 * std::sin(pi * t / 0.12);
        else if (t >= 0.88)
            b.stretch = -0.08 * std::sin(pi * (t - 0.88) / 0.12);
        return true;
    case MascotAct::handstand:
        if (t < 0.2) {
            b.shift.y = -10 * std::sin(pi * t / 0.2);
            b.spin = 180 * s * S(t / 0.2);
        } else if (t < 0.78) {
            const double u = (t - 0.2) / 0.58;
            b.shift.x = 2 * std::sin(5 * pi * u);
            b.spin = 180 * s + 6 * std::sin(5 * pi * u) * (1 - 0.5 * u);
        } else {
            const double v = (t - 0.78) / 0.22;
            b.shift.y = -13 * std::sin(pi * v);
            b.spin = s * (180 + 180 * S(v));
            if (t >= 0.95)
                b.stretch = -0.1 * std::sin(pi * (t - 0.95) / 0.05);
        }
        return true;
    case MascotAct::headspin:
        if (t < 0.15) {
            b.shift.y = -10 * std::sin(pi * t / 0.15);
            b.spin = 180 * s * S(t / 0.15);
        } else if (t < 0.8) {
            const double u = (t - 0.15) / 0.65;  // spinning on its head
            b.spin = 180 * s + 3 * std::sin(6 * pi * u);
            b.squeeze = std::max(std::abs(std::cos(10 * pi * S(u))), 0.06);
        } else {
            const double v = (t - 0.8) / 0.2;
            b.shift.y = -13 * std::sin(pi * v);
            b.spin = s * (180 + 180 * S(v));
            if (v > 0.75)
                b.stretch = -0.1 * std::sin(4 * pi * (v - 0.75));
        }
        return true;
    case MascotAct::twirl:
        if (t < 0.8) {
            b.shift.y = -3 * std::sin(pi * t / 0.8);
            b.squeeze = std::max(std::abs(std::cos(4 * pi * S(t / 0.8))), 0.06);  // turns around twice
        } else {
            b.shift.y = -5 * std::sin(pi * (t - 0.8) / 0.2);
            if (t >= 0.94)
                b.stretch = -0.06 * std::sin(pi * (t - 0.94) / 0.06);
        }
        return true;
    case MascotAct::bumper: {
        const double r = 16 * std::min(z, 1.1);
        if (t < 0.25) {
            const double k = 4 * t;
            b.lean = 8 * s * k;
            b.shift.x = s * r * k * k;
        } else if (t < 0.36) {
            const double u = (t - 0.25) / 0.11, q = std::sin(pi * u);  // the bump
            b.lean = s * (8 - 14 * std::sin(pi * u / 2));
            b.shift.x = s * r * (1 - 0.08 * q);
            b.stretch = 0.14 * q;
        } else if (t < 0.58) {
            b.lean = -8 * s;  // across to the other side
            b.shift.x = s * r * (1 - 2 * S((t - 0.36) / 0.22));
        } else if (t < 0.72) {
            const double u = (t - 0.58) / 0.14, q = std::sin(pi * u);
            b.lean = -s * (8 - 14 * std::sin(pi * u / 2));
            b.shift.x = -s * r * (1 - 0.08 * q);
            b.stretch = 0.14 * q;
        } else {
            const double u = (t - 0.72) / 0.28;
            b.lean = 6 * s * std::sin(3 * pi * u) * (1 - u);
            b.shift.x = -s * r * (1 - S(u));
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace

MascotBody MascotBrain::body(const Playing& act, double progress)
{
    MascotBody b;
    const double t = std::max(progress, 0.0);
    if (t >= 1) {
        // Every act ends at rest; three end a whole turn round, upright again.
        if (act.kind == MascotAct::flip || act.kind == MascotAct::handstand || act.kind == MascotAct::headspin)
            b.spin = 360 * act.side;
        return b;
    }
    if (!onTheSpot(act, t, b))
        travellingBody(act, t, b);
    return b;
}

std::optional<MascotAct> MascotBrain::transition(const MascotState& old, const MascotState& now,
                                                 const Inventory& inventory, platform::Random& random)
{
    if (now.mood == Mood::celebrating) {
        if (old.mood == Mood::celebrating)
            return std::nullopt;
        if (inventory.owns(QStringLiteral("move.flip")))
            return MascotAct::flip;
        return inventory.happyMove(random);
    }
    if (now.sulking > 0 && now.mood != Mood::sleeping && old.sulking == 0)
        return MascotAct::sulk;
    if (old.mood == Mood::sleeping)
        return now.mood != Mood::sleeping ? std::optional(MascotAct::stretchUp) : std::nullopt;
    if (now.mood == Mood::sleeping)
        return std::nullopt;
    if (now.fatigue >= 1.5 && (old.mood == Mood::celebrating || old.fatigue < 1.5))
        return MascotAct::droop;
    if (now.mood == Mood::tired && old.mood != Mood::tired && old.mood != Mood::exhausted)
        return MascotAct::yawn;
    if (now.mood == Mood::exhausted && old.mood != Mood::exhausted)
        return MascotAct::nodOff;
    if (now.resting && now.fatigue >= 0.5 && !old.resting)
        return MascotAct::sigh;
    if (now.glare && !old.glare)
        return MascotAct::shade;
    if (now.dim && !old.dim)
        return MascotAct::peer;
    if (now.lateNight && !old.lateNight)
        return MascotAct::yawn;
    return std::nullopt;
}
