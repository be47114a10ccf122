#pragma once
#include "catalog/Costume.h"
#include "catalog/MascotCharacter.h"

#include <QList>
#include <QString>

#include <functional>

class Inventory;

// The rows of the character picker and of a costume slot's picker: what the user has, in the
// catalogue's order, then what is still locked, the cheaper rarities first.
namespace pickers {

struct Characters {
    QList<MascotCharacter> owned;   // razare first, always
    QList<MascotCharacter> locked;
};
Characters characters(const Inventory& inventory);

struct Costumes {
    QList<Costume> owned;
    QList<Costume> locked;
};
// `title`: a costume's title in the interface language; within a rarity the locked rows follow
// the titles' code points (after canonical normalisation), not a language's alphabet.
Costumes costumes(const Inventory& inventory, Costume::Slot slot, const std::function<QString(Costume)>& title);

} // namespace pickers
