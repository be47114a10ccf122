#include "mascot/MascotPortrait.h"

#include "economy/Inventory.h"
#include "mascot/StreetLamp.h"

#include <QPainter>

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
    // The lamp's frame is 1.5 × size by 1.2 × size with the picture at its bottom-trailing corner:
    // it reaches half a size past the leading edge and a fifth above, into the caller's margin.
    const auto lampPart = [&](StreetLamp::Part part) {
        painter.save();
        if (painter.layoutDirection() == Qt::RightToLeft) {
            painter.translate(1.5 * size, -0.2 * size);
            painter.scale(-1, 1);
        } else {
            painter.translate(-0.5 * size, -0.2 * size);
        }
        StreetLamp::paint(painter, 1.5 * size, part, light, lamp, palette, shade);
        painter.restore();
    };
    lampPart(StreetLamp::Part::post);
    canvas().paint(painter, QSizeF(size, size), palette, shade);
    lampPart(StreetLamp::Part::light);
}

QRectF MascotPortrait::lampFrame(Qt::LayoutDirection direction) const
{
    const qreal x = direction == Qt::RightToLeft ? 0 : -0.5 * size;
    return {x, -0.2 * size, 1.5 * size, 1.2 * size};
}
