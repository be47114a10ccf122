#pragma once
#include "mascot/MascotBody.h"
#include "mascot/MascotPlaying.h"

// The body of the acts that leave their spot (walk off, leave the view, lie down, turn their
// back), at a progress in 0…1; part of MascotBrain::body.
void travellingBody(const MascotPlaying& act, double t, MascotBody& body);
