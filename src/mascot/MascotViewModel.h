#pragma once
#include "catalog/Costume.h"
#include "catalog/MascotCharacter.h"
#include "mascot/MascotState.h"

#include <QList>
#include <QString>

class Inventory;
namespace platform {
class Defaults;
}

// What the user's own live mascot shows: the chosen character when the user may show it, the
// worn costumes in the order the figure puts them on, and what accessibility says of it.
namespace MascotViewModel {

// "mascot" in the defaults; a character not owned (razare always is), or no character at all,
// shows razare.
MascotCharacter shown(const platform::Defaults& defaults, const Inventory& inventory);
// The equipped costumes of the neck, face, eyes and head, in that order; the lamp is never worn.
QList<Costume> worn(const Inventory& inventory);
// "<name>, <description>": the character's name in lower case, then the mood's short label.
QString accessibleName(MascotCharacter character, const QString& description);

} // namespace MascotViewModel
