#include "economy-screen/PickerLists.h"

#include "catalog/Collectible.h"
#include "economy/Inventory.h"

#include <algorithm>

namespace pickers {

Characters characters(const Inventory& inventory)
{
    Characters out;
    for (const MascotCharacter character : Mascot::allCharacters()) {
        if (character == MascotCharacter::razare || inventory.owns(Collectible(character).id()))
            out.owned.append(character);
        else
            out.locked.append(character);
    }
    std::stable_sort(out.locked.begin(), out.locked.end(), [](MascotCharacter a, MascotCharacter b) {
        return Collectible(a).rarity() < Collectible(b).rarity();
    });
    return out;
}

Costumes costumes(const Inventory& inventory, Costume::Slot slot, const std::function<QString(Costume)>& title)
{
    Costumes out;
    for (const Costume costume : Costume::allCases()) {
        if (costume.slot() != slot)
            continue;
        if (inventory.owns(Collectible(costume).id()))
            out.owned.append(costume);
        else
            out.locked.append(costume);
    }
    struct Keyed {
        Costume costume;
        Rarity rarity;
        QString title;
    };
    std::vector<Keyed> keyed;
    for (const Costume costume : std::as_const(out.locked))
        keyed.push_back({costume, Collectible(costume).rarity(), title(costume).normalized(QString::NormalizationForm_C)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.rarity != b.rarity)
            return a.rarity < b.rarity;
        return a.title.toUcs4() < b.title.toUcs4();
    });
    out.locked.clear();
    for (const Keyed& k : keyed)
        out.locked.append(k.costume);
    return out;
}

} // namespace pickers
