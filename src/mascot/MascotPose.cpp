#include "mascot/MascotPose.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

using Mood = MascotState::Mood;

MascotPose MascotPose::face(const MascotState& state)
{
    MascotPose pose;
    switch (state.mood) {
    case Mood::sleeping:
        pose.eyes = Eyes::closed;
        pose.lean = 3.0;
        pose.smile = 0.1;
        pose.mouthOpen = 0.12;
        return pose;
    case Mood::celebrating:
        pose.eyes = Eyes::happy;
        pose.brows = 0.8;
        pose.smile = 1.0;
        pose.mouthOpen = 0.55;
        return pose;
    case Mood::calm:
    case Mood::typing:
    case Mood::tired:
    case Mood::exhausted:
        break;
    }
    const bool typing = state.mood == Mood::typing;
    const double a = Mascot::smoothstep(2 * (state.fatigue - 0.5));
    const double b = Mascot::smoothstep((state.fatigue - 1.0) / 0.8);
    const double baseBrows = typing ? 0.15 : 0.0;
    const double baseSmile = typing ? 0.25 : 0.5;
    pose.lean = -5 * b;
    pose.shift = {0, 2 * a + 2 * b};
    pose.lids = 0.45 * a + 0.33 * b;
    pose.mouthOpen = 0.3 * b;
    pose.dull = b;
    pose.bags = 0.55 * a + 0.45 * b;
    pose.brows = baseBrows * (1 - a) - 0.6 * a - 0.3 * b;
    pose.smile = baseSmile * (1 - a) - 0.15 * a - 0.25 * b;
    if (state.resting) {
        // A tired user taking a breather: the mascot eases up with them.
        pose.brows += 0.3 * a;
        pose.smile += 0.25 * a;
    }
    pose.look = {0, typing ? 0.75 : 0.0};  // a typing mascot watches the keys
    return pose;
}

MascotPose MascotPose::resting(const MascotState& state)
{
    MascotPose pose = face(state);
    const bool sleeping = state.mood == Mood::sleeping;
    if (state.sulking >= 1 && !sleeping) {
        pose.brows = std::min(pose.brows, -0.5);
        pose.smile = std::min(pose.smile, -0.25);
    } else if (state.hurt >= 0.15 && !sleeping && state.mood != Mood::celebrating) {
        pose.brows = std::min(pose.brows, -0.6 * state.hurt);
        pose.smile = std::min(pose.smile, 0.25 - 0.7 * state.hurt);
    }
    pose.taped = state.muted;
    if (state.eyesShut)
        pose.eyes = Eyes::closed;
    return pose;
}

double MascotPose::travel(const MascotPose& other) const
{
    if (eyes != other.eyes || turnedAway != other.turnedAway || taped != other.taped)
        return std::numeric_limits<double>::infinity();
    const double head = 60 * std::abs(lean - other.lean) * M_PI / 180  // the head, 60 units above the feet
                      + std::hypot(shift.x - other.shift.x, shift.y - other.shift.y)
                      + 80 * std::abs(stretch - other.stretch);
    const double pupils = 4 * std::hypot(look.x - other.look.x, look.y - other.look.y);
    const std::pair<double, double> levels[] = {{lids, other.lids},   {wink, other.wink},           {brows, other.brows},
                                                {smile, other.smile}, {mouthOpen, other.mouthOpen}, {dull, other.dull},
                                                {bags, other.bags}};
    double face = 0;
    for (const auto& [a, b] : levels)
        face = std::max(face, 6 * std::abs(a - b));
    return head + std::max(pupils, face);
}

bool MascotPose::looksLike(const MascotPose& other) const
{
    auto near = [](double a, double b, double tolerance) { return std::abs(a - b) < tolerance; };
    constexpr double level = 0.005;  // lids, smile, brows and the like, 0 to 1
    return eyes == other.eyes && turnedAway == other.turnedAway && taped == other.taped
        && near(lean, other.lean, 0.05) && near(shift.x, other.shift.x, 0.02) && near(shift.y, other.shift.y, 0.02)
        && near(stretch, other.stretch, 0.001) && near(look.x, other.look.x, 0.01) && near(look.y, other.look.y, 0.01)
        && near(lids, other.lids, level) && near(wink, other.wink, level) && near(brows, other.brows, level)
        && near(smile, other.smile, level) && near(mouthOpen, other.mouthOpen, level) && near(dull, other.dull, level)
        && near(bags, other.bags, level);
}
