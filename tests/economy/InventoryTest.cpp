#include "economy/Inventory.h"

#include <gtest/gtest.h>

namespace {

TEST(Inventory, OwnsTheLightAlwaysAndOtherEntrancesByTheirId)
{
    Inventory inventory;
    EXPECT_TRUE(inventory.owns(Entrance::beam));
    EXPECT_FALSE(inventory.owns(Entrance::puff));
    inventory.setOwned({QStringLiteral("entrance.puff"), QStringLiteral("move.portal"), QStringLiteral("portal")});
    EXPECT_TRUE(inventory.owns(Entrance::puff));
    EXPECT_FALSE(inventory.owns(Entrance::portal));  // only "entrance." and the raw value count
    EXPECT_FALSE(inventory.owns(Entrance::door));
}

TEST(Inventory, EquippedPerSlotAndObservable)
{
    Inventory inventory;
    int changed = 0;
    QObject::connect(&inventory, &Inventory::equippedChanged, [&] { ++changed; });
    EXPECT_TRUE(inventory.equipped().empty());
    const Inventory::Equipped worn{{Costume::Slot::head, Costume::wizardHat}, {Costume::Slot::neck, Costume::lei}};
    inventory.setEquipped(worn);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(inventory.equipped().at(Costume::Slot::head), Costume::wizardHat);
    EXPECT_FALSE(inventory.equipped().contains(Costume::Slot::eyes));
    inventory.setEquipped(worn);  // the same again tells no one
    EXPECT_EQ(changed, 1);
    inventory.setEquipped({});
    EXPECT_EQ(changed, 2);
    EXPECT_TRUE(inventory.equipped().empty());
}

} // namespace
