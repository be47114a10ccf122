#pragma once
#include "mascot/MascotCanvas.h"

class Inventory;

// The user's own mascot as a still picture: dressed in what is equipped, read at every paint so
// that it follows the inventory, and caught at an act's photo moment, under the street lamp of
// the lamp slot (the plain one when the slot is empty): its post behind the figure, its light over it.
class MascotPortrait {
public:
    // `lamp` starts as the costume equipped in the lamp slot, if any.
    MascotPortrait(const Inventory& inventory, MascotCharacter character, MascotState state,
                   std::optional<MascotAct> act, double light, qreal size);

    MascotCharacter character;
    MascotState state;
    std::optional<MascotAct> act;
    std::optional<Costume> lamp;
    double light;
    qreal size;  // the side of the square picture, in points

    // The equipped costumes worn, neck first, then face, eyes and head; never the lamp.
    QList<Costume> costumes() const;
    MascotCanvas canvas() const;
    // Paints the size × size picture at the painter's origin, and the lamp beside it in lampFrame().
    void paint(QPainter& painter, const Palette& palette, Shade shade) const;
    // Where the lamp draws, around the picture at the origin: half a size out on the leading side
    // (the painter's layout direction) and a fifth of a size above.
    QRectF lampFrame(Qt::LayoutDirection direction = Qt::LeftToRight) const;

private:
    const Inventory& m_inventory;
};
