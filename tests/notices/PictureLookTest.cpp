#include "platform/fake/FakeColorScheme.h"
#include "support/ModelRig.h"

#include <gtest/gtest.h>

// What the app core's gate hands the notices for their pictures: the palette chosen, the shade the
// app shows now, and the costumes worn.
TEST(NoticeLook, PaletteShadeAndCostumesAsTheAppShowsThemNow)
{
    ModelRig rig;
    platform::fake::FakeColorScheme scheme;
    ModelParts::Services services = rig.services();
    services.colorScheme = &scheme;
    auto parts = std::make_unique<ModelParts>(services);
    const NudgeGate& gate = parts->gate;

    EXPECT_EQ(gate.palette().id, Palette::named({}).id);
    EXPECT_EQ(gate.shade(), Shade::light);
    EXPECT_TRUE(gate.costumes().isEmpty());

    rig.defaults.set(QStringLiteral("palette"), QStringLiteral("grape"));
    scheme.setScheme(platform::ColorScheme::Scheme::dark);
    rig.inventory.setEquipped({{Costume::Slot::lamp, Costume::candle}, {Costume::Slot::head, Costume::fez},
                               {Costume::Slot::neck, Costume::lei}});
    EXPECT_EQ(gate.palette().id, QStringLiteral("grape"));
    EXPECT_EQ(gate.shade(), Shade::dark);  // the appearance follows the desktop
    EXPECT_EQ(gate.costumes(), (QList<Costume>{Costume::lei, Costume::fez}));

    rig.defaults.set(QStringLiteral("appearance"), QStringLiteral("light"));
    EXPECT_EQ(gate.shade(), Shade::light);

    // Without a desktop scheme to follow, the app looks light unless told otherwise.
    parts.reset();
    rig.defaults.set(QStringLiteral("appearance"), QStringLiteral("system"));
    ModelParts plain(rig.services());
    EXPECT_EQ(plain.gate.shade(), Shade::light);
    rig.defaults.set(QStringLiteral("appearance"), QStringLiteral("dark"));
    EXPECT_EQ(plain.gate.shade(), Shade::dark);
}
