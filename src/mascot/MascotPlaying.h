#pragma once
#include "catalog/MascotAct.h"
#include "catalog/MascotCharacter.h"
#include "mascot/MascotPose.h"

// One act in progress: the body and face of an act read nothing but this record and the act's
// progress, so a live figure and a still picture of the same record move alike.
struct MascotPlaying {
    MascotAct kind = MascotAct::glance;
    double start = 0;   // seconds since the reference date in the behaviour model's time; 0 for a still
    double length = 0;  // seconds
    double side = 1;    // +1 or −1: mirrors the act's motion and gaze
    double size = 1;    // how big the movements are: 0.56 to 1.3 live, 1 in a still
    MascotPoint aim;    // where a looking act looks
    double drop = 4;    // how far the figure sinks when the act lies it down

    bool operator==(const MascotPlaying&) const = default;
};

namespace Mascot {

// How far a character sinks, in design-box units, when an act lies it down.
double lyingDrop(MascotCharacter character);
// The fixed record a still picture of an act is drawn from: same act and character, same picture.
MascotPlaying stillPlaying(MascotAct act, MascotCharacter character);

} // namespace Mascot
