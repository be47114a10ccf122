#include "mascot/TravellingActs.h"

#include "mascot/ActMotion.h"
#include "mascot/MascotBrain.h"

using namespace ActMotion;

const std::array<MascotBrain::Turn, 4> MascotBrain::bootyTurns{{
    {0, 0.11, 1, 1, true},
    {0.47, 0.54, 1, 0.55, false},
    {0.62, 0.69, 0.55, 1, true},
    {0.78, 0.89, 1, 1, false},
}};

const std::array<MascotBrain::Turn, 2> MascotBrain::backInTurns{{
    {0.12, 0.16, 1, 1, true},
    {0.52, 0.58, 1, 1, false},
}};

void MascotBrain::stroll(MascotBody& b, double t, double from, double to, double steps)
{
    const double s = std::sin(steps * pi * t), e = envelope(6, t);
    b.lean = e * ((from < to ? 3 : -3) + 4 * s);
    b.shift = {from + t * (to - from), -2 * std::abs(s)};
    b.stretch = 0.03 * std::abs(s);
}

void MascotBrain::walkFromFar(MascotBody& b, double t, double far, MascotPoint from)
{
    const double k = 1 - S(t), s = std::sin(7 * pi * t);
    b.scale = 1 - (1 - far) * k;
    b.shift = {from.x * k, from.y * k - 2.2 * std::abs(s) * b.scale};
    b.lean = 3.5 * s * std::min(6 * (1 - t), 1.0);
}

void MascotBrain::hips(MascotBody& b, double t, double swings, double lean, double half)
{
    const double s = std::sin(2 * pi * swings * t), h = std::abs(s), e = envelope(5, t);
    const double sign = s > 0 ? 1 : s < 0 ? -1 : 0;
    b.lean = -e * lean * sign * std::pow(h, 0.6);
    const double g = std::sin(b.lean * pi / 180);
    b.shift = {-58 * g, -2.5 * e * (1 - h) - positive(half - 10) * std::abs(g)};
    b.stretch = -0.07 * e * h * h * h;
}

MascotBrain::Facing MascotBrain::turn(double t, std::span<const Turn> turns)
{
    const Turn* passed = nullptr;  // the last turn over by t
    for (const Turn& each : turns) {
        if (each.end <= t) {
            passed = &each;
            continue;
        }
        if (each.start > t)
            break;  // between turns
        const bool before = passed && passed->away;
        const double h = (each.end - each.start - 0.03) / 2;
        if (t < each.start + h)
            return {std::max(each.before * std::cos(pi / 2 * (t - each.start) / h), 0.06), before};
        if (t < each.end - h)
            return {0.06, each.away};
        return {std::max(each.after * std::sin(pi / 2 * (t - each.end + h) / h), 0.06), each.away};
    }
    if (!passed)
        return {};  // no turns, or before the first
    return {passed->after, passed->away};
}

void travellingBody(const MascotPlaying& act, double t, MascotBody& b)
{
    const double s = act.side, z = act.size, d = act.drop;
    switch (act.kind) {
    case MascotAct::sneakIn:
        if (t < 0.32) {
            b.shift.x = 100 * s;  // waits out of sight
        } else if (t < 0.46) {
            const double w = S((t - 0.32) / 0.14);  // leans in from the side
            b.lean = -16 * s * w;
            b.shift.x = s * (100 - 48 * w);
        } else if (t < 0.76) {
            b.lean = -s * (16 + 3 * std::sin(2 * pi * (t - 0.46) / 0.3));  // peeks
            b.shift.x = 52 * s;
        } else {
            const double w = S((t - 0.76) / 0.24);  // two hops to the middle
            b.lean = -16 * s * (1 - w);
            b.shift.x = 52 * s * (1 - w);
            b.shift.y = t < 0.9 ? -5 * std::sin(pi * (t - 0.76) / 0.14) : -2.5 * std::sin(pi * (t - 0.9) / 0.1);
        }
        return;
    case MascotAct::flop:
        if (t < 0.14) {
            b.lean = 5 * s * std::sin(2 * pi * t / 0.14);  // wobble
        } else if (t < 0.26) {
            const double k = std::pow((t - 0.14) / 0.12, 2);  // falls over
            b.shift = {10 * s * k, d * k};
            b.spin = 90 * s * k;
        } else if (t < 0.33) {
            const double q = std::sin(pi * (t - 0.26) / 0.07);  // bounces once
            b.shift = {10 * s, d - 3 * q};
            b.stretch = -0.06 * q;
            b.spin = 90 * s;
        } else if (t < 0.72) {
            b.shift = {10 * s, d};  // lies on its side
            b.spin = 90 * s;
        } else {
            const double w = S((t - 0.72) / 0.22);  // gets up, hops
            b.shift = {10 * s * (1 - w), d * (1 - w)};
            if (t >= 0.86)
                b.shift.y -= 4 * std::sin(pi * (t - 0.86) / 0.14);
            b.spin = 90 * s * (1 - w);
        }
        return;
    case MascotAct::walkUp:
        if (t < 0.36 || t >= 0.64) {
            const bool coming = t < 0.36;  // toward the viewer, then back
            const double u = coming ? t / 0.36 : (t - 0.64) / 0.36;
            const double w = coming ? S(u) : 1 - S(u), h = std::abs(std::sin(4 * pi * u));
            b.lean = 4 * std::sin(4 * pi * u);
            b.shift.y = 7 * w - 2.2 * h;
            b.stretch = 0.04 * h;
            b.scale = 1 + 0.32 * w;
        } else {
            b.shift.y = 7;
            if (t >= 0.42 && t < 0.58)
                b.shift.y -= 3 * std::sin(pi * (t - 0.42) / 0.16);
            b.scale = 1.32;
        }
        return;
    case MascotAct::pace:
        if (t < 0.2)
            MascotBrain::stroll(b, t / 0.2, 0, 105 * s, 5);
        else if (t < 0.34)
            b.shift.x = 105 * s;
        else if (t < 0.66)
            MascotBrain::stroll(b, (t - 0.34) / 0.32, 105 * s, -105 * s, 9);
        else if (t < 0.78)
            b.shift.x = -105 * s;
        else
            MascotBrain::stroll(b, (t - 0.78) / 0.22, -105 * s, 0, 5);
        return;
    case MascotAct::hopAway:
        if (t < 0.36) {
            const double u = t / 0.36, w = S(u), h = std::abs(std::sin(4 * pi * u)), k = 1 - 0.58 * w;
            b.shift = {6 * s * w, -24 * w - 9 * h * k};  // hops away into the distance
            b.stretch = std::min(8 * u, 1.0) * (0.1 * h - 0.07 * std::pow(1 - h, 6));
            b.scale = k;
        } else if (t < 0.6) {
            b.shift = {6 * s, -24};  // sits there
            b.stretch = -0.14 * MascotBrain::plateau(t, 0.36, 0.6, 0.04);
            b.scale = 0.42;
        } else {
            const double u = (t - 0.6) / 0.4, w = S(u), k = 1 - 0.58 * (1 - w);  // walks back
            b.lean = 3 * std::sin(6 * pi * u) * std::min(6 * (1 - u), 1.0);
            b.shift = {6 * s * (1 - w), -24 * (1 - w) - 2 * std::abs(std::sin(6 * pi * u)) * k};
            b.scale = k;
        }
        return;
    case MascotAct::fromAfar:
        if (t < 0.42) {
            // Sits far away, stands up, hops.
            b.shift = {14 * s, -24};
            if (t >= 0.32)
                b.shift.y -= 2.52 * std::sin(pi * (t - 0.32) / 0.1);
            b.stretch = -0.14 * (1 - S((t - 0.3) / 0.05));
            b.scale = 0.42;
        } else {
            MascotBrain::walkFromFar(b, (t - 0.42) / 0.58, 0.42, {14 * s, -24});
        }
        return;
    case MascotAct::smooch:
        if (t < 0.42) {
            const double h = std::abs(std::sin(3 * pi * t / 0.42));  // three kisses toward its partner
            b.lean = 10 * h;
            b.shift = {3 * h - 13, -20};
            b.scale = 0.45;
        } else if (t < 0.5) {
            b.shift = {-13, -20 - 3.6 * std::sin(pi * (t - 0.42) / 0.08)};
            b.scale = 0.45;
        } else {
            MascotBrain::walkFromFar(b, 2 * (t - 0.5), 0.45, {-13, -20});
        }
        return;
    case MascotAct::booty:
        b.squeeze = MascotBrain::turn(t, MascotBrain::bootyTurns).width;
        if (t < 0.11)
            b.shift.y = -3.5 * std::sin(pi * t / 0.11);  // hops while turning its back
        else if (t < 0.47)
            MascotBrain::hips(b, (t - 0.11) / 0.36, 4, 11 * s * z, 37 - d);
        else if (t >= 0.5 && t < 0.66) {
            const double u = (t - 0.5) / 0.16;  // a look over the shoulder
            b.lean = 4 * s * std::sin(2 * pi * u) * std::sin(pi * u);
        } else if (t >= 0.69 && t < 0.78)
            MascotBrain::hips(b, (t - 0.69) / 0.09, 3, -7 * s * z, 37 - d);
        else if (t >= 0.78 && t < 0.89)
            b.shift.y = -3.5 * std::sin(pi * (t - 0.78) / 0.11);  // hops while turning back
        return;
    case MascotAct::peekaboo:
    case MascotAct::popUp:
        // Both crouch and sink out of sight first.
        if (t < 0.3) {
            const double u = t / 0.3;
            b.shift.y = 100 * std::pow(positive(u - 0.25) / 0.75, 2);
            if (u < 0.35)
                b.stretch = -0.12 * std::sin(pi * u / 0.35);
        } else if (act.kind == MascotAct::peekaboo) {
            if (t < 0.58) {
                b.shift.y = 100;
            } else if (t < 0.7) {
                const double u = (t - 0.58) / 0.12;  // pops up, 8 above its spot
                b.shift.y = 100 - 108 * S(u);
                b.stretch = 0.15 * std::sin(pi * u);
            } else {
                const double v = (t - 0.7) / 0.3;
                b.shift.y = -8 * (1 - S(v));
                if (v >= 0.35 && v < 0.7)
                    b.stretch = -0.08 * std::sin(pi * (v - 0.35) / 0.35);
            }
        } else if (t < 0.45) {
            b.shift.y = 100;
        } else if (t < 0.72) {
            const double k = 1 - (t - 0.45) / 0.27;  // shoots up to 34 above its spot
            b.shift.y = 100 - 134 * (1 - k * k);
            b.stretch = 0.16 * k;
        } else if (t < 0.86) {
            const double u = (t - 0.72) / 0.14;  // falls
            b.shift.y = -34 * (1 - u * u);
        } else {
            const double v = (t - 0.86) / 0.14;
            b.stretch = v < 0.6 ? -0.16 * std::sin(pi * v / 0.6) : 0.04 * std::sin(pi * (v - 0.6) / 0.4);
        }
        return;
    case MascotAct::roll:
        if (t < 0.35) {
            const double w = S(t / 0.35);
            b.shift = {26 * s * w, -5 * std::abs(std::sin(4 * pi * w))};
            b.spin = 360 * s * w;
        } else if (t < 0.58) {
            const double u = (t - 0.35) / 0.23;  // dizzy wobble
            b.lean = 6 * std::sin(4 * pi * u) * (1 - u);
            b.shift.x = 26 * s;
            b.spin = 360 * s;
        } else if (t < 0.93) {
            const double w = S((t - 0.58) / 0.35);  // rolls back
            b.shift = {26 * s * (1 - w), -5 * std::abs(std::sin(4 * pi * w))};
            b.spin = 360 * s * (1 - w);
        }
        return;
    case MascotAct::sulk:
        // Stomps off to the left whichever its side.
        if (t < 0.04) {
            b.squeeze = std::max(std::abs(std::cos(pi / 2 * t / 0.04)), 0.06);  // turns its back
        } else if (t < 0.2) {
            const double w = S((t - 0.04) / 0.16);
            b.lean = -3;
            b.shift = {-48 * w, -1.6 * std::abs(std::sin(4 * pi * w))};
        } else if (t < 0.25) {
            const double u = (t - 0.2) / 0.05;  // slumps
            b.lean = 6 * u;
            b.shift = {-48, 3 * u};
            b.stretch = -0.14 * u;
        } else if (t < 0.8) {
            b.lean = 6;
            b.shift = {-48, 3};
            b.stretch = -0.14;
            for (const double window : {0.36, 0.58}) {  // two huffs
                if (t >= window && t < window + 0.07) {
                    const double q = std::sin(pi * (t - window) / 0.07);
                    b.shift.y = 3 - 1.5 * q;
                    b.stretch = -0.14 + 0.05 * q;
                }
            }
        } else if (t < 0.96) {
            const double w = S((t - 0.8) / 0.16);  // comes back
            b.lean = 3;
            b.shift = {-48 * (1 - w), -1.6 * std::abs(std::sin(4 * pi * w))};
        } else {
            b.squeeze = std::max(std::abs(std::cos(pi / 2 * (1 - (t - 0.96) / 0.04))), 0.06);  // faces the viewer
        }
        return;
    case MascotAct::moonwalk:
        if (t < 0.6) {
            const double u = t / 0.6, h = std::abs(std::sin(8 * pi * u));  // glides backward
            b.lean = 5 * s * std::min(8 * u, 1.0);
            b.shift = {-30 * s * S(u), -1.5 * h};
            b.stretch = 0.02 * h;
        } else if (t < 0.74) {
            b.shift.x = -30 * s;  // spins once on the spot
            b.squeeze = std::max(std::abs(std::cos(2 * pi * (t - 0.6) / 0.14)), 0.06);
        } else {
            const double u = (t - 0.74) / 0.26;
            b.shift.x = -30 * s * (1 - S(u));
            if (u >= 0.6)
                b.lean = -8 * s * std::sin(pi * (u - 0.6) / 0.4);
            if (u >= 0.7)
                b.stretch = 0.08 * std::sin(pi * (u - 0.7) / 0.3);
        }
        return;
    case MascotAct::limbo:
        if (t < 0.16) {
            const double w = S(t / 0.16);  // bends far back
            b.lean = -50 * s * w;
            b.shift.x = -20 * s * w;
        } else if (t < 0.8) {
            const double u = (t - 0.16) / 0.64;  // shuffles under the bar
            b.lean = -s * (50 + 4 * std::sin(6 * pi * u));
            b.shift = {s * (40 * u - 20), 2 - 1.2 * std::abs(std::sin(10 * pi * u))};
            b.stretch = -0.05;
        } else {
            const double v = (t - 0.8) / 0.2, w = S(v);
            b.lean = -50 * s * (1 - w);
            b.shift = {20 * s * (1 - w), -8 * std::sin(pi * v)};
            if (v > 0.3 && v <= 0.9)
                b.stretch = 0.1 * std::sin(pi * (v - 0.3) / 0.6);
        }
        return;
    case MascotAct::cartwheel:
        if (t < 0.5) {
            const double w = S(2 * t);  // two wheels
            b.shift = {34 * s * w, -10 * std::abs(std::sin(4 * pi * t))};
            b.spin = 720 * s * w;
        } else if (t < 0.62) {
            b.shift.x = 34 * s;
            b.stretch = 0.12 * std::sin(pi * (t - 0.5) / 0.12);
        } else {
            const double u = (t - 0.62) / 0.38;  // hops back
            b.shift = {34 * s * (1 - S(u)), -6 * std::abs(std::sin(3 * pi * u))};
        }
        return;
    case MascotAct::vanish:
        if (t < 0.25) {
            b.scale = 1 - 0.98 * S(4 * t);  // spins away to nothing
            b.squeeze = std::max(std::abs(std::cos(12 * pi * t)), 0.06);
        } else if (t < 0.4) {
            b.shift.x = 24 * s;
            b.scale = 0.02;
        } else if (t < 0.56) {
            const double u = (t - 0.4) / 0.16;  // reappears beside its spot, overshooting
            b.shift.x = 24 * s;
            b.scale = std::max(0.02, (1 + 0.18 * std::sin(pi * u)) * S(u));
        } else {
            const double u = (t - 0.56) / 0.44;
            b.shift = {24 * s * (1 - S(u)), -5 * std::abs(std::sin(2 * pi * u))};
        }
        return;
    case MascotAct::zoomies:
        if (t < 0.14) {
            const double u = t / 0.14;  // dashes out of sight
            b.lean = 14 * s * std::min(4 * u, 1.0);
            b.shift = {110 * s * u * u, -2 * std::abs(std::sin(10 * pi * u))};
        } else if (t < 0.2) {
            b.shift.x = 110 * s;
        } else if (t < 0.46) {
            const double u = (t - 0.2) / 0.26;  // in from the other side and across
            b.lean = 14 * s;
            b.shift = {110 * s * (2 * u - 1), -2 * std::abs(std::sin(10 * pi * u))};
        } else if (t < 0.52) {
            b.shift.x = 110 * s;
        } else if (t < 0.8) {
            const double u = (t - 0.52) / 0.28;  // in again, braking
            b.lean = 14 * s * (1 - u);
            b.shift.x = -110 * s * (1 - S(u));
            if (u >= 0.7)
                b.shift.x += 4 * s * std::sin(pi * (u - 0.7) / 0.3);
            b.shift.y = -2 * std::abs(std::sin(10 * pi * u)) * (1 - u);
        } else {
            const double q = std::sin(pi * (t - 0.8) / 0.2);
            b.lean = -12 * s * q;
            b.shift.x = 4 * s * q;
            b.stretch = -0.08 * q;
        }
        return;
    case MascotAct::dropIn:
        if (t < 0.08) {
            b.stretch = -0.12 * std::sin(pi / 2 * t / 0.08);  // crouch
        } else if (t < 0.3) {
            const double k = 1 - (t - 0.08) / 0.22;  // jumps up out of sight
            b.shift.y = -130 * (1 - k * k);
            b.stretch = 0.12 * k;
        } else if (t < 0.45) {
            b.shift.y = -130;
        } else if (t < 0.75) {
            const double u = (t - 0.45) / 0.3;  // falls back in
            b.shift.y = -130 * (1 - u * u);
            b.stretch = 0.1 * u;
        } else {
            const double v = 4 * (t - 0.75);  // lands and rebounds
            b.shift.y = -7 * std::sin(pi * v) * (1 - v);
            if (v < 0.35)
                b.stretch = -0.18 * std::sin(pi * v / 0.35);
            else if (v < 0.7)
                b.stretch = 0.06 * std::sin(pi * (v - 0.35) / 0.35);
        }
        return;
    case MascotAct::skidIn:
        if (t < 0.25) {
            const double u = 4 * t;  // runs out of sight
            b.lean = 12 * s * std::min(4 * u, 1.0);
            b.shift = {110 * s * u * u, -2 * std::abs(std::sin(8 * pi * u))};
        } else if (t < 0.4) {
            b.shift.x = 110 * s;
        } else if (t < 0.72) {
            const double u = (t - 0.4) / 0.32;  // slides back in, braking
            b.shift.x = 110 * s * std::pow(1 - u, 3);
            b.lean = u < 0.5 ? -10 * s * (1 - S(2 * u)) : 8 * s * S(2 * u - 1);
        } else {
            const double u = (t - 0.72) / 0.28, w = S(u);
            b.lean = 8 * s * (1 - w);
            if (u < 0.5)
                b.lean += 10 * s * std::sin(2 * pi * u) * (1 - w);
            if (u < 0.6) {
                b.shift.x = -3 * s * std::sin(pi * u / 0.6);
                b.stretch = -0.08 * std::sin(pi * u / 0.6);
            }
        }
        return;
    case MascotAct::rollIn:
        if (t < 0.3) {
            const double w = S(t / 0.3);  // rolls out of sight
            b.shift.x = 110 * s * w;
            b.spin = 360 * s * w;
            b.scale = 1 - 0.2 * std::min(t / 0.06, 1.0);
        } else if (t < 0.42) {
            b.shift.x = 110 * s;
            b.spin = 360 * s;
            b.scale = 0.8;
        } else if (t < 0.85) {
            const double w = S((t - 0.42) / 0.43);  // rolls back in
            b.shift.x = 110 * s * (1 - w);
            b.spin = 360 * s * (1 - w);
            b.scale = 0.8 + 0.2 * w;
        } else {
            b.stretch = 0.1 * std::sin(pi * (t - 0.85) / 0.15);
        }
        return;
    case MascotAct::cannonball:
        if (t < 0.1) {
            b.stretch = -0.14 * std::sin(pi / 2 * t / 0.1);
        } else if (t < 0.35) {
            const double u = 4 * (t - 0.1);  // shot out of sight
            b.shift = {115 * s * u, -90 * std::sin(0.75 * pi * u)};
            b.stretch = 0.1 * (1 - u);
            b.spin = 180 * s * u;
        } else if (t < 0.5) {
            b.shift = {115 * s, -64};  // the spin goes back to 0 while unseen
        } else if (t < 0.82) {
            const double u = (t - 0.5) / 0.32;  // flies back in an arc
            b.shift = {115 * s * (1 - u), -64 * (1 - u) - 50 * std::sin(pi * u)};
            b.spin = -360 * s * S(u);
        } else {
            const double v = (t - 0.82) / 0.18;
            b.shift.y = -6 * std::sin(pi * v);
            if (v < 0.4)
                b.stretch = -0.16 * std::sin(pi * v / 0.4);
            else if (v < 0.8)
                b.stretch = 0.05 * std::sin(pi * (v - 0.4) / 0.4);
        }
        return;
    case MascotAct::peekIn:
        if (t < 0.16) {
            MascotBrain::stroll(b, t / 0.16, 0, 110 * s, 4);  // walks out of sight
        } else if (t < 0.28) {
            b.shift.x = 110 * s;
        } else if (t < 0.4) {
            const double w = S((t - 0.28) / 0.12);  // leans in from the edge
            b.lean = -32 * s * w;
            b.shift = {s * (110 - 70 * w), -16 * w};
        } else if (t < 0.78) {
            b.lean = -s * (32 + 4 * std::sin(4 * pi * (t - 0.4) / 0.38));
            b.shift = {40 * s, -16};
        } else if (t < 0.86) {
            const double w = S((t - 0.78) / 0.08);
            b.lean = -32 * s * (1 - w);
            b.shift = {s * (40 + 70 * w), -16 * (1 - w)};
        } else {
            MascotBrain::stroll(b, (t - 0.86) / 0.14, 110 * s, 0, 4);  // walks back in
        }
        return;
    case MascotAct::backIn:
        b.squeeze = MascotBrain::turn(t, MascotBrain::backInTurns).width;
        if (t < 0.12) {
            const double w = S(t / 0.12);  // hops out of sight
            b.shift = {110 * s * w, -7 * std::abs(std::sin(3 * pi * t / 0.12))};
        } else if (t < 0.16) {
            b.shift.x = 110 * s;
        } else if (t < 0.26) {
            const double w = S((t - 0.16) / 0.1);  // backs in, leaning
            b.lean = 30 * s * w;
            b.shift.x = s * (110 - 68 * w);
        } else if (t < 0.5) {
            const double u = (t - 0.26) / 0.24, q = std::sin(10 * pi * u) * envelope(6, u);  // wiggles its back
            b.lean = s * (30 + 8 * q);
            b.shift = {42 * s - 4 * s * q, -2 * std::abs(q)};
        } else if (t < 0.62) {
            const double w = S((t - 0.5) / 0.12);  // flops over
            b.lean = 30 * s * (1 - w);
            b.shift = {s * (42 - 24 * w), d * w - 16 * std::sin(pi * w)};
            b.spin = 90 * s * w;
        } else if (t < 0.82) {
            const double u = (t - 0.62) / 0.2;  // laughs on its side
            b.shift = {18 * s, d - 2 * std::abs(std::sin(8 * pi * u))};
            if (t < 0.66)
                b.shift.y -= 3 * std::sin(pi * (t - 0.62) / 0.04);
            b.spin = s * (90 + 4 * std::sin(8 * pi * u));
        } else if (t < 0.9) {
            const double w = S((t - 0.82) / 0.08);  // pops up
            b.shift = {18 * s * (1 - w), d * (1 - w) - 6 * std::sin(pi * w)};
            b.spin = 90 * s * (1 - w);
        } else {
            const double q = std::sin(pi * (t - 0.9) / 0.1);
            b.shift.y = -9 * q;
            b.stretch = 0.08 * q;
        }
        return;
    case MascotAct::fallIn:
        if (t < 0.04) {
            b.stretch = -0.14 * std::sin(pi / 2 * t / 0.04);
        } else if (t < 0.1) {
            const double k = 1 - (t - 0.04) / 0.06;  // jumps out of sight
            b.shift.y = -135 * (1 - k * k);
            b.stretch = 0.14 * k;
        } else if (t < 0.2) {
            b.shift.y = -135;
        } else if (t < 0.3) {
            const double u = (t - 0.2) / 0.1;  // falls
            b.shift.y = -135 * (1 - u * u);
            b.stretch = 0.18 * u;
        } else if (t < 0.36) {
            b.stretch = -0.5 * std::sin(pi / 2 * (t - 0.3) / 0.06);  // lands flat
        } else if (t < 0.6) {
            b.stretch = -0.5 + 0.08 * (t - 0.36) / 0.24;
        } else if (t < 0.7) {
            b.shift.y = -10 * std::sin(pi * (t - 0.6) / 0.1);  // pops back into shape
            b.stretch = -0.42 + 0.57 * S((t - 0.6) / 0.1);
        } else if (t < 0.88) {
            const double u = (t - 0.7) / 0.18;
            b.lean = 9 * std::sin(6 * pi * u) * (1 - u);
            b.stretch = 0.15 * (1 - S(3 * u));
        } else if (t >= 0.9) {
            b.shift.y = -6 * std::sin(pi * (t - 0.9) / 0.1);
        }
        return;
    default:
        return;
    }
}
