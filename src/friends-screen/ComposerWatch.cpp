// The composer's preview: what its stage plays and watching the composition on this computer.
#include "friends-screen/ComposerModel.h"

#include "friends/FriendsSending.h"
#include "friends/FriendsVisits.h"
#include "friends/HelloRecord.h"
#include "friends/PersonRecord.h"
#include "economy/Inventory.h"
#include "platform/Bound.h"
#include "ui/Settings.h"

#include <array>
#include <memory>

bool ComposerModel::giftMissing() const
{
    return mode() == Mode::gift && !m_gift;
}

MascotCharacter ComposerModel::ownCharacter() const
{
    return s.settings ? s.settings->mascot() : MascotCharacter::razare;
}

QList<Costume> ComposerModel::ownCostumes() const
{
    using Slot = Costume::Slot;
    QList<Costume> out;
    const Inventory::Equipped& worn = s.inventory.equipped();
    for (const Slot slot : std::array{Slot::neck, Slot::face, Slot::eyes, Slot::head})
        if (const auto it = worn.find(slot); it != worn.end())
            out.append(it->second);
    return out;
}

std::optional<ComposerModel::Cue> ComposerModel::cue() const
{
    if (giftMissing())
        return std::nullopt;
    return Cue{mode() == Mode::hello ? move() : MascotAct::curtsy, m_take};
}

MascotCharacter ComposerModel::friendCharacter() const
{
    if (!person())
        return MascotCharacter::razare;
    return Mascot::characterFromRaw(person()->character).value_or(MascotCharacter::razare);
}

void ComposerModel::watch()
{
    if (giftMissing() || m_watching)
        return;
    const bool gift = mode() == Mode::gift;
    const friendsrecords::Hello hello = s.sending.preview(gift ? MascotAct::curtsy : move(), gift ? m_gift : std::nullopt,
                                                   saying(), place(), entrance());
    // The visit may end after this composer is gone, or at once when there is no desktop.
    auto over = std::make_shared<bool>(false);
    const bool shown = s.visits.watch(hello, gift ? std::optional(friendsrecords::GiftOutcome::yours) : std::nullopt,
                                     platform::bound<>(this, [this, over] {
                                         *over = true;
                                         if (m_watching)
                                             setWatching(false);
                                     }));
    if (shown && !*over)
        setWatching(true);
}
