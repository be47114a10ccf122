#include "economy/Inventory.h"
#include "platform/fake/FakeColorScheme.h"
#include "support/ModelRig.h"
#include "support/NudgeDeck.h"
#include "support/WaitUntil.h"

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

// The app core's notices and whoever else words a nudge through the model (the speech bubble, the
// status line) draw under one memory: a two-line table never says the same line twice running.
TEST(NoticeLook, TheModelsVoiceIsTheOneItsNoticesSpeakWith)
{
    ModelRig rig;
    QHash<QString, QString> twoLines;
    const Nudge::Keys keys = Nudge::keys(Nudge::Table::rested);
    for (std::size_t i = 0; i < keys.en.size(); ++i)
        twoLines.insert(QString::fromLatin1(keys.en[i]), i < 2 ? QStringLiteral("back %1").arg(i) : QString());
    rig.words.install(testsupport::nudgeDeck(twoLines));
    ModelParts parts(rig.services());

    parts.queue.send(Nudge::Rested{5});
    ASSERT_TRUE(testsupport::waitUntil([&] { return !rig.desktop.posted.isEmpty(); }));
    const QString posted = rig.desktop.posted.first().body;
    EXPECT_TRUE(posted == u"back 0" || posted == u"back 1") << posted.toStdString();
    EXPECT_EQ(rig.desktop.posted.first().title, QStringLiteral("razare"));
    const auto bubble = [&] {
        return Nudge(Nudge::Rested{5}).message(QStringLiteral("razare"), parts.voice).second;
    };
    const QString next = bubble();
    EXPECT_NE(next, posted);
    EXPECT_EQ(bubble(), posted);
}
