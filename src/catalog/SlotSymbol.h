#pragma once
#include "catalog/Costume.h"

#include <QString>

// The symbol that stands for a costume slot in headings.
inline QString slotSymbol(Costume::Slot slot)
{
    switch (slot) {
    case Costume::Slot::head: return QStringLiteral("graduationcap.fill");
    case Costume::Slot::eyes: return QStringLiteral("eyeglasses");
    case Costume::Slot::face: return QStringLiteral("mustache.fill");
    case Costume::Slot::neck: return QStringLiteral("tshirt.fill");
    case Costume::Slot::lamp: return QStringLiteral("lamp.floor.fill");
    }
    return {};
}
