#pragma once
#include "catalog/Costume.h"
#include "mascot/CostumePart.h"

namespace Mascot {

// The one source of a costume's geometry on a character, in drawing order (lowest first), for the
// live rig and every still picture alike. Lamps draw nothing here: they are the stage's lamp.
// Depends on nothing but its arguments; any thread may call it.
QList<CostumePart> costumeParts(Costume costume, MascotCharacter character);

} // namespace Mascot
