#include "mascot/MascotViewModel.h"

#include "economy/Inventory.h"
#include "platform/Defaults.h"

#include <QLocale>

namespace MascotViewModel {

MascotCharacter shown(const platform::Defaults& defaults, const Inventory& inventory)
{
    const std::optional<QString> raw = defaults.string(QStringLiteral("mascot"));
    const std::optional<MascotCharacter> chosen = raw ? Mascot::characterFromRaw(*raw) : std::nullopt;
    if (!chosen)
        return MascotCharacter::razare;
    if (*chosen != MascotCharacter::razare && !inventory.owns(QStringLiteral("character.") + Mascot::rawValue(*chosen)))
        return MascotCharacter::razare;
    return *chosen;
}

QList<Costume> worn(const Inventory& inventory)
{
    QList<Costume> out;
    for (const Costume::Slot slot : {Costume::Slot::neck, Costume::Slot::face, Costume::Slot::eyes, Costume::Slot::head}) {
        const auto at = inventory.equipped().find(slot);
        if (at != inventory.equipped().end())
            out.append(at->second);
    }
    return out;
}

QString accessibleName(MascotCharacter character, const QString& description)
{
    return QLocale(QStringLiteral("en_US")).toLower(Mascot::written(character)) + QStringLiteral(", ") + description;
}

} // namespace MascotViewModel
