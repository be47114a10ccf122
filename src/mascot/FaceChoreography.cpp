// The face each act plays over the mood's face, as a function of the act's progress. Only face
// fields change; lean, shift, stretch, bags and the tape are the mood's and the gaze's.
#include "mascot/ActMotion.h"
#include "mascot/MascotBrain.h"

using namespace ActMotion;
using Eyes = MascotPose::Eyes;

namespace {

void atLeast(double& field, double x)
{
    field = std::max(field, x);
}
void atMost(double& field, double x)
{
    field = std::min(field, x);
}
// The happy close: eyes in a smiling arc and the broadest smile.
void beaming(MascotPose& p)
{
    p.eyes = Eyes::happy;
    p.smile = 1;
}

} // namespace

void MascotBrain::face(const Playing& act, double progress, MascotPose& p)
{
    const double t = progress, s = act.side, z = act.size, a = arc(t);
    switch (act.kind) {
    case MascotAct::glance:
    case MascotAct::hop:
    case MascotAct::wiggle:
    case MascotAct::lookAround:
    case MascotAct::bounce:
        return;

    // Over the whole act.
    case MascotAct::tilt: p.brows += 0.25 * a; return;
    case MascotAct::wink:
        p.wink = s * a;
        p.smile += 0.4 * a;
        return;
    case MascotAct::curious:
        p.brows += 0.9 * a;
        p.smile -= 0.4 * a;
        atLeast(p.mouthOpen, 0.3 * a);
        return;
    case MascotAct::grin:
        p.smile += a * (1 - p.smile);
        atLeast(p.mouthOpen, 0.35 * a);
        if (a > 0.6)
            p.eyes = Eyes::happy;
        return;
    case MascotAct::squint:
        atLeast(p.lids, 0.4 * a);
        p.brows -= 0.35 * a;
        return;
    case MascotAct::yawn:
        atLeast(p.lids, 0.8 * a);
        p.brows -= 0.3 * a;
        atLeast(p.mouthOpen, std::min(z * a, 1.0));
        return;
    case MascotAct::droop: p.lids += 0.25 * a; return;
    case MascotAct::sigh:
        atLeast(p.lids, 0.5 * a);
        atLeast(p.mouthOpen, 0.35 * a);
        return;
    case MascotAct::mumble: atLeast(p.mouthOpen, 0.28 * a * std::abs(std::sin(7 * pi * t))); return;
    case MascotAct::nod: p.smile += 0.25 * a; return;
    case MascotAct::headShake:
        p.brows -= 0.25 * a;
        p.smile -= 0.3 * a;
        return;
    case MascotAct::whistle:
        p.brows += 0.35 * a;
        p.smile *= 1 - a;
        atLeast(p.mouthOpen, 0.2 * std::min(3 * a, 1.0));
        return;
    case MascotAct::peek: p.brows += 0.6 * a; return;
    case MascotAct::giggle:
        atLeast(p.smile, a);
        atLeast(p.mouthOpen, 0.35 * a);
        if (a > 0.3)
            p.eyes = Eyes::happy;
        return;
    case MascotAct::flip: beaming(p); return;
    case MascotAct::pace:
        p.brows -= 0.2;
        atMost(p.smile, 0.25);
        return;
    case MascotAct::sideHops:
        atLeast(p.smile, 0.8);
        if (std::abs(std::sin(8 * pi * t)) > 0.7)
            p.eyes = Eyes::happy;
        return;
    case MascotAct::twirl:
        beaming(p);
        p.turnedAway = std::cos(4 * pi * S(t / 0.8)) < 0;  // the back shows during the two turns
        return;
    case MascotAct::meditate:
        p.eyes = Eyes::closed;
        p.brows += 0.1;
        p.smile = 0.45;
        return;
    case MascotAct::drumroll:
        atLeast(p.lids, 0.3);
        p.brows -= 0.2;
        atLeast(p.smile, 0.6);
        return;
    case MascotAct::sulk:
        atMost(p.brows, -0.7);
        atMost(p.smile, -0.4);
        p.turnedAway = t > 0.04 && t < 0.96;
        return;
    case MascotAct::mmph:
        p.look = {0.25 * std::sin(9 * pi * t), 0.15};
        atMost(p.lids, -0.25);
        atLeast(p.brows, 0.9);
        return;
    case MascotAct::shade:
        p.look.x += 0.5 * a;
        p.look.y += 0.4 * a;
        atLeast(p.lids, 0.65 * a);
        p.brows -= 0.75 * a;
        p.smile -= 0.45 * a;
        return;
    case MascotAct::peer:
        p.look.x *= 1 - a;
        p.look.y += 0.6 * a;
        atLeast(p.lids, 0.45 * a);
        p.brows -= 0.6 * a;
        p.smile -= 0.2 * a;
        return;
    case MascotAct::jelly:
        atLeast(p.smile, 0.8);
        atLeast(p.mouthOpen, 0.2 * a);
        if (t < 0.4)
            p.eyes = Eyes::happy;
        return;
    case MascotAct::pogo:
        p.brows += 0.5;
        atLeast(p.smile, 0.85);
        atLeast(p.mouthOpen, 0.3 * std::abs(std::sin(6 * pi * t)));
        return;
    case MascotAct::headbang:
        p.brows -= 0.3;
        atLeast(p.smile, 0.7);
        atLeast(p.mouthOpen, 0.45 * a);
        if (t > 0.08 && t < 0.92)
            p.eyes = Eyes::closed;
        return;
    case MascotAct::skate:
        p.eyes = Eyes::happy;
        atLeast(p.smile, 0.9);
        return;
    case MascotAct::headspin:
        p.brows += 0.6;
        atLeast(p.smile, 0.8);
        atLeast(p.mouthOpen, 0.35);
        if (t > 0.15 && t < 0.8)
            p.eyes = Eyes::closed;
        return;

    // In stages.
    case MascotAct::nodOff:
        if (t < 0.72) {
            atLeast(p.lids, t / 0.72);
        } else {
            atLeast(p.lids, std::max(1 - (t - 0.72) / 0.1, 0.0));
            if (t < 0.95)
                p.brows += 1.2 * std::sin(pi * (t - 0.72) / 0.23);  // startles awake
        }
        return;
    case MascotAct::doubleTake:
        if (t >= 0.35 && t < 0.8) {
            const double q = std::sin(pi * (t - 0.35) / 0.45);
            p.lids -= 0.3 * q;
            p.brows += 1.1 * q;
            atLeast(p.mouthOpen, 0.25 * q);
        }
        return;
    case MascotAct::stretchUp:
        if (t >= 0.1 && t < 0.7) {
            const double q = std::sin(pi * (t - 0.1) / 0.6);
            atLeast(p.lids, 0.7 * q);
            p.brows -= 0.3 * q;
            if (t >= 0.15 && t < 0.6)
                atLeast(p.mouthOpen, 0.45 * std::sin(pi * (t - 0.15) / 0.45));
        }
        return;
    case MascotAct::sneeze:
        if (t < 0.55) {
            const double k = t / 0.55;  // the build-up
            atLeast(p.lids, 0.55 * k);
            p.brows += 0.6 * k;
            atLeast(p.mouthOpen, 0.45 * k);
        } else if (t < 0.7) {
            p.eyes = Eyes::closed;  // the sneeze
            atLeast(p.mouthOpen, 0.6);
        } else {
            const double k = (1 - t) / 0.3;
            atLeast(p.lids, 0.3 * k);
            p.smile -= 0.25 * k;
        }
        return;
    case MascotAct::snort:
        if (t < 0.35) {
            p.brows += 0.9 * std::sin(pi * t / 0.35);
            if (t < 0.3)
                atLeast(p.mouthOpen, 0.3 * std::sin(pi * t / 0.3));
        }
        return;
    case MascotAct::handstand: {
        const bool upsideDown = t >= 0.2 && t <= 0.78;
        p.brows += 0.4;
        atLeast(p.smile, 0.8);
        atLeast(p.mouthOpen, t > 0.78 ? 0.4 : 0.15);
        if (!upsideDown)
            p.eyes = Eyes::happy;
        return;
    }
    case MascotAct::bumper: {
        for (const double bump : {0.22, 0.58}) {
            if (t >= bump && t < bump + 0.14 && std::sin(pi * (t - bump) / 0.14) > 0.3) {
                p.eyes = Eyes::closed;
                atLeast(p.mouthOpen, 0.35);
                return;
            }
        }
        p.brows += 0.3;
        atLeast(p.smile, 0.7);
        return;
    }
    case MascotAct::sneakIn:
        if (t >= 0.34 && t < 0.76) {
            p.brows += 0.6 * std::sin(pi * (t - 0.34) / 0.42);
        } else if (t >= 0.76) {
            const double q = t >= 0.8 ? std::sin(pi * (t - 0.8) / 0.2) : 0;
            atLeast(p.smile, q);
            if (q > 0.5)
                p.eyes = Eyes::happy;
        }
        return;
    case MascotAct::flop:
        if (t < 0.14) {
            atLeast(p.lids, 0.5);
            p.brows -= 0.3;
        } else if (t < 0.72) {
            p.eyes = Eyes::closed;  // lies knocked out
            atLeast(p.mouthOpen, 0.15);
        } else {
            atLeast(p.lids, 0.55 * (1 - t) / 0.28);
            if (t < 1)
                p.brows += 0.6 * std::sin(pi * (t - 0.72) / 0.28);
        }
        return;
    case MascotAct::walkUp:
        if (t >= 0.36 && t < 0.64) {
            const double q = std::sin(pi * (t - 0.36) / 0.28);
            p.brows += 0.5 * q;
            atLeast(p.smile, 0.4 + 0.6 * q);
            atLeast(p.mouthOpen, 0.35 * q);
            if (q > 0.6)
                p.eyes = Eyes::happy;
        } else {
            atLeast(p.smile, 0.4);
        }
        return;
    case MascotAct::hopAway:
        if (t < 0.36) {
            atLeast(p.smile, 0.8);
            if (std::abs(std::sin(4 * pi * t / 0.36)) > 0.6)
                p.eyes = Eyes::happy;  // at the top of each hop
        } else {
            atLeast(p.smile, 0.6);
        }
        return;
    case MascotAct::fromAfar:
        if (t < 0.3) {
            atLeast(p.lids, 0.3);  // far away, sleepy
            p.smile = 0.3;
        } else if (t < 0.42) {
            const double q = std::sin(pi * (t - 0.3) / 0.12);  // notices the viewer
            p.lids -= 0.25 * q;
            p.brows += q;
            atLeast(p.mouthOpen, 0.35 * q);
        } else {
            atLeast(p.smile, 0.7);
            if (t > 0.88)
                p.eyes = Eyes::happy;
        }
        return;
    case MascotAct::booty:
        p.turnedAway = turn(t, bootyTurns).away;
        if (t > 0.47 && t < 0.69) {
            p.look = {-0.75 * s, 0.1};  // looks back over the shoulder
            p.brows += 0.8;
            atLeast(p.smile, 0.8);
        } else if (t >= 0.78) {
            p.smile = 1;
            p.wink = t >= 0.88 && t < 1 ? s * std::sin(pi * (t - 0.88) / 0.12) : 0;
        }
        return;
    case MascotAct::smooch:
        if (t < 0.42) {
            p.eyes = Eyes::closed;  // kisses
            p.smile = 0.7;
            p.mouthOpen = 0.1;
        } else if (t < 0.5) {
            p.lids = -0.25;  // surprised
            p.brows = 1;
            p.mouthOpen = 0.4;
        } else {
            p.brows += 0.3;
            atLeast(p.smile, t > 0.85 ? 0.9 : 0.5);
            if (t > 0.9)
                p.eyes = Eyes::happy;
        }
        return;
    case MascotAct::peekaboo:
        if (t < 0.25) {
            p.wink = s * std::sin(4 * pi * t);
            p.smile = 0.7;
        } else if (t < 0.58) {
            p.wink = 0;  // hidden
            p.smile = 0.7;
        } else if (t < 0.9) {
            const double q = std::sin(pi * (t - 0.58) / 0.32);  // pops up
            p.lids -= 0.3 * q;
            p.brows += q;
            p.smile = 1;
            atLeast(p.mouthOpen, 0.65 * q);
            if (t > 0.88)
                p.eyes = Eyes::happy;
        } else {
            beaming(p);
        }
        return;
    case MascotAct::roll:
        if (t < 0.35) {
            p.eyes = Eyes::closed;
            p.smile = 1;
            atLeast(p.mouthOpen, 0.3);
        } else if (t < 0.58) {
            p.look = {0.6 * std::sin(30 * t), 0.4 * std::cos(30 * t)};  // the eyes circle: dizzy
            p.smile = 0.2;
            p.dull = 1;
        } else if (t > 0.58 && t < 0.93) {
            p.eyes = Eyes::closed;
            p.smile = 1;
            atLeast(p.mouthOpen, 0.3);
        }
        return;
    case MascotAct::freeze:
        if (t > 0.05 && t < 0.84) {
            p.brows += 0.8;  // frozen in surprise
            p.smile *= 0.3;
            atLeast(p.mouthOpen, 0.3);
        } else if (t > 0.86 && t < 0.92) {
            p.eyes = Eyes::closed;  // one blink after the freeze
        }
        return;
    case MascotAct::curtsy:
        if (t >= 0.15 && t < 0.78) {
            const double q = std::sin(pi * (t - 0.15) / 0.63);
            atLeast(p.smile, 0.5 + 0.5 * q);
            if (q > 0.4)
                p.eyes = Eyes::happy;
        } else {
            atLeast(p.smile, 0.5);
        }
        return;
    case MascotAct::boing:
        if (t < 0.25) {
            atLeast(p.lids, 0.3);  // winds up
            p.brows -= 0.35;
        } else if (t < 0.62) {
            p.brows += 1;  // flies
            atLeast(p.mouthOpen, 0.6);
        } else {
            beaming(p);
        }
        return;
    case MascotAct::moonwalk:
        if (t < 0.6) {
            atLeast(p.lids, 0.35);  // cool
            p.brows += 0.2;
            atLeast(p.smile, 0.6);
        } else if (t < 0.74) {
            p.brows += 0.9;  // the spin
            atLeast(p.mouthOpen, 0.45);
        } else {
            beaming(p);
        }
        return;
    case MascotAct::limbo:
        if (t < 0.8) {
            p.brows += 0.7;
            p.smile *= 0.5;
            atLeast(p.mouthOpen, 0.25);
        } else {
            beaming(p);
            atLeast(p.mouthOpen, 0.35);
        }
        return;
    case MascotAct::cartwheel:
        if (t < 0.5) {
            p.eyes = Eyes::closed;
            p.brows += 0.8;
            atLeast(p.mouthOpen, 0.4);
        } else {
            beaming(p);
        }
        return;
    case MascotAct::vanish:
        if (t < 0.16) {
            p.wink = s * std::sin(pi * t / 0.16);
            atLeast(p.smile, 0.9);
        } else if (t > 0.4 && t < 0.75) {
            p.brows += 0.8 * std::sin(pi * (t - 0.4) / 0.35);
            p.smile = 1;
            if (t < 0.7)
                atLeast(p.mouthOpen, 0.4 * std::sin(pi * (t - 0.4) / 0.3));
            if (t > 0.6)
                p.eyes = Eyes::happy;
        } else if (t >= 0.75) {
            beaming(p);
        }
        return;  // 0.16…0.4: too small to see
    case MascotAct::zoomies:
        if (t < 0.8) {
            p.brows += 1;
            atLeast(p.smile, 0.9);
            atLeast(p.mouthOpen, 0.5);
        } else {
            beaming(p);
        }
        return;
    case MascotAct::dropIn:
    case MascotAct::popUp:
        if (t < (act.kind == MascotAct::dropIn ? 0.76 : 0.72)) {
            p.brows += 0.7;
            atLeast(p.mouthOpen, 0.45);
        } else {
            beaming(p);
        }
        return;
    case MascotAct::skidIn:
        if (t < 0.74) {
            p.brows += 0.5;
            atLeast(p.smile, 0.7);
        } else {
            beaming(p);
        }
        return;
    case MascotAct::rollIn:
    case MascotAct::cannonball:
        if (t < (act.kind == MascotAct::rollIn ? 0.85 : 0.82)) {
            p.eyes = Eyes::closed;
            atLeast(p.mouthOpen, 0.35);
        } else {
            beaming(p);
        }
        return;
    case MascotAct::peekIn:
        if (t > 0.3 && t < 0.8) {
            p.brows += 0.7 * plateau(t, 0.3, 0.8, 0.06);
            atLeast(p.smile, 0.85);
            p.wink = t >= 0.56 && t < 0.68 ? s * std::sin(pi * (t - 0.56) / 0.12) : 0;
        } else if (t >= 0.9) {
            beaming(p);
        }
        return;
    case MascotAct::backIn:
        p.turnedAway = turn(t, backInTurns).away;
        if (t >= 0.56 && t < 0.66) {
            atMost(p.lids, -0.25);  // lands on its side
            p.brows += 1;
            p.smile = 0.4;
            atLeast(p.mouthOpen, 0.55);
        } else if (t >= 0.66 && t < 0.82) {
            beaming(p);  // laughs
            atLeast(p.mouthOpen, 0.35 + 0.2 * std::abs(std::sin(60 * t)));
        } else if (t >= 0.88) {
            if (t < 1) {
                const double q = std::sin(pi * (t - 0.88) / 0.12);
                p.brows += 0.6 * q;
                atLeast(p.mouthOpen, 0.45 * q);
            }
            p.smile = 1;
            p.eyes = t <= 0.94 ? Eyes::open : Eyes::happy;
        }
        return;
    case MascotAct::fallIn:
        if (t < 0.1) {
            p.brows += 0.5;
            atLeast(p.smile, 0.7);
        } else if (t < 0.31) {
            atMost(p.lids, -0.25);  // falling
            p.brows += 1;
            p.smile = 0.3;
            atLeast(p.mouthOpen, 0.6);
        } else if (t < 0.62) {
            p.look = {0.7 * std::sin(40 * t), 0.5 * std::cos(40 * t)};  // dazed, squashed
            p.brows -= 0.3;
            p.smile = 0.15;
            atLeast(p.mouthOpen, 0.2);
            p.dull = 1;
        } else if (t < 0.88) {
            p.eyes = t > 0.7 ? Eyes::closed : Eyes::open;
            p.brows += 0.4;
            atLeast(p.smile, 0.5);
        } else {
            beaming(p);
        }
        return;
    }
}
