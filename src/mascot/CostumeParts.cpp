#include "mascot/CostumeParts.h"

#include "mascot/CostumeDrawing.h"

namespace Mascot {

QList<CostumePart> costumeParts(Costume costume, MascotCharacter character)
{
    const CostumeFit fit(character);
    switch (costume.slot()) {
    case Costume::Slot::head: return CostumeDrawing::head(costume, fit);
    case Costume::Slot::eyes:
    case Costume::Slot::face: return CostumeDrawing::eyesOrFace(costume, fit);
    case Costume::Slot::neck: return CostumeDrawing::neck(costume, fit);
    case Costume::Slot::lamp: return {};
    }
    return {};
}

} // namespace Mascot
