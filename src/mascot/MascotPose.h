#pragma once
#include "mascot/MascotState.h"

// A point of the figure's 100 x 100 design box (y grows downward), or a direction in it. Compared
// exactly, so that two poses are equal only when every number is.
struct MascotPoint {
    double x = 0;
    double y = 0;
    bool operator==(const MascotPoint&) const = default;
};

// The face and body of a live mascot at one moment, in design-box units.
struct MascotPose {
    enum class Eyes { open, happy, closed };  // happy: closed in a smiling arc

    Eyes eyes = Eyes::open;
    double lean = 0;       // tilt of the body in degrees
    MascotPoint shift;     // offset of the body
    double stretch = 0;    // vertical stretch, 0 none
    MascotPoint look;      // gaze, about -1 to 1 on each axis; positive y looks down
    double lids = 0;       // upper lids lowered, 0 open to 1 shut
    double wink = 0;       // one eye closing further; the sign picks the eye
    double brows = 0;      // -1 knitted to 1 raised
    double smile = 0;      // -1 frown to 1 broad smile
    double mouthOpen = 0;  // 0 closed to 1
    double dull = 0;       // how glazed the eyes look
    double bags = 0;       // bags under the eyes
    bool turnedAway = false;
    bool taped = false;    // tape over the mouth

    bool operator==(const MascotPose&) const = default;
    // Whether the two draw the same to the eye: every number within a small fraction of a point of
    // the design box (a hundredth of a look unit, a twentieth of a degree), every choice the same.
    // The gaze eases towards its target for ever; its last thousandths are not worth a frame.
    bool looksLike(const MascotPose& other) const;
    // About how far the farthest point of the figure moves from this pose to the other, in units
    // of the 100-unit design box: the lean swings the head about the feet, the look moves the
    // pupils, a change of face moves its lines by a few units.
    double travel(const MascotPose& other) const;

    // The pose of a state at rest, before any act, gaze or reaction: the mood's face, bent by
    // sulking or hurt, taped while shushed, its eyes closed while they are shut.
    static MascotPose resting(const MascotState& state);
    // The mood's face alone: tiredness builds from fatigue 0.5 to 1.0, exhaustion from 1.0 to 1.8.
    static MascotPose face(const MascotState& state);
};

namespace Mascot {

// The easing every motion shares: x² (3 − 2x) of x clamped to 0…1.
inline double smoothstep(double x)
{
    const double c = x < 0 ? 0 : x > 1 ? 1 : x;
    return c * c * (3 - 2 * c);
}

} // namespace Mascot
