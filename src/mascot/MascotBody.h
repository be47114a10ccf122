#pragma once
#include "mascot/MascotPose.h"

// One frame of an act's body motion. The rig turns it into transforms: x scale
// scale × squeeze / √(1 + stretch), y scale scale × (1 + stretch), a rotation by lean about the
// point between the feet, the shift, and the spin on the layer below.
struct MascotBody {
    double lean = 0;     // degrees about the point between the feet
    MascotPoint shift;   // design-box units; a negative y lifts the figure
    double stretch = 0;  // taller and thinner keeping its area; negative squashes
    double spin = 0;     // whole turns in degrees on a layer of its own (360 = back upright)
    double scale = 1;    // small = far away
    double squeeze = 1;  // extra width: 1 faces the viewer, toward 0.06 edge-on while turning
    bool operator==(const MascotBody&) const = default;
};
