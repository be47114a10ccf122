#include "mascot/MascotPortrait.h"

#include "economy/Inventory.h"

namespace {

std::optional<Costume> equippedIn(const Inventory& inventory, Costume::Slot slot)
{
    const auto at = inventory.equipped().find(slot);
    return at == inventory.equipped().end() ? std::nullopt : std::optional<Costume>(at->second);
}

} // namespace

MascotPortrait::MascotPortrait(const Inventory& inventory, MascotCharacter character, MascotState state,
                               std::optional<MascotAct> act, double light, qreal size)
    : character(character), state(state), act(act), lamp(equippedIn(inventory, Costume::Slot::lamp)), light(light),
      size(size), m_inventory(inventory)
{
}

QList<Costume> MascotPortrait::costumes() const
{
    QList<Costume> worn;
    for (const Costume::Slot slot : {Costume::Slot::neck, Costume::Slot::face, Costume::Slot::eyes, Costume::Slot::head})
        if (const std::optional<Costume> costume = equippedIn(m_inventory, slot))
            worn.append(*costume);
    return worn;
}

MascotCanvas MascotPortrait::canvas() const
{
    return MascotCanvas{.character = character, .state = state, .look = {}, .costumes = costumes(), .act = act,
                        .progress = std::nullopt, .moves = true, .sparkles = true, .margin = 0};
}

void MascotPortrait::paint(QPainter& painter, const Palette& palette, Shade shade) const
{
    canvas().paint(painter, QSizeF(size, size), palette, shade);
}
