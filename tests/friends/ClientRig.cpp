#include "ClientRig.h"

#include "PanelStandIn.h"
#include "economy/Inventory.h"

namespace friendstest {

ClientRig::ClientRig(Kept kept)
    : keptSettings(kept == Kept::onFile ? std::make_unique<platform::native::FileDefaults>(settingsFile())
                                        : std::make_unique<platform::Defaults>()),
      defaults(*keptSettings), heldInventory(std::make_unique<Inventory>(Inventory::Reach{.server = &walletThrough})),
      inventory(*heldInventory), heldPanel(std::make_unique<PanelStandIn>()), panel(*heldPanel)
{
    primary.trust();
    defaults.set(platform::keys::language, QStringLiteral("en"));
    defaults.set(platform::keys::primaryHost, primary.base());
}

ClientRig::~ClientRig() = default;

bool ClientRig::StageStandIn::ready() const
{
    return panel.ready;
}

bool ClientRig::StageStandIn::show(const friendsrecords::Hello& hello, std::optional<friendsrecords::GiftOutcome> outcome,
                                   bool preview, bool shushed, std::function<void()> done)
{
    return panel.show(hello, outcome, preview, shushed, std::move(done)) != nullptr;
}

} // namespace friendstest
