#include "BrainTestSupport.h"

#include "economy/Inventory.h"

namespace braintest {

void BrainRig::own(std::initializer_list<MascotAct> acts)
{
    QSet<QString> ids = inventory.owned();
    for (const MascotAct act : acts)
        ids.insert(QStringLiteral("move.") + Mascot::rawValue(act));
    inventory.setOwned(ids);
}

} // namespace braintest
