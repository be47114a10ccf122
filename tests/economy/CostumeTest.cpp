#include "catalog/Costume.h"
#include "catalog/Rarity.h"
#include "platform/Defaults.h"
#include "text/InterfaceText.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/RarityColor.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

using S = Costume::Slot;

struct CostumeRow {
    const char* raw;
    Costume::Slot slot;
};

TEST(Costumes, EveryCostumeInOrderWithItsSlot)
{
    const CostumeRow rows[] = {
        {"beanie", S::head}, {"partyHat", S::head}, {"headphones", S::head}, {"cowboyHat", S::head},
        {"chefHat", S::head}, {"wizardHat", S::head}, {"vikingHelmet", S::head}, {"hardHat", S::head},
        {"bunnyEars", S::head}, {"propellerCap", S::head}, {"topHat", S::head}, {"pirateHat", S::head},
        {"halo", S::head}, {"nerdGlasses", S::eyes}, {"sunglasses", S::eyes}, {"monocle", S::eyes},
        {"threeDGlasses", S::eyes}, {"heartGlasses", S::eyes}, {"eyePatch", S::eyes}, {"mustache", S::face},
        {"clownNose", S::face}, {"scarf", S::neck}, {"bowtie", S::neck}, {"cape", S::neck}, {"tie", S::neck},
        {"lei", S::neck}, {"goldChain", S::neck}, {"lantern", S::lamp}, {"neonLamp", S::lamp},
        {"paperLantern", S::lamp}, {"spotlight", S::lamp}, {"moonLamp", S::lamp}, {"discoBall", S::lamp},
        {"ufo", S::lamp}, {"auroraLamp", S::lamp}, {"fez", S::head}, {"mortarboard", S::head},
        {"beret", S::head}, {"laurel", S::head}, {"antennaBoppers", S::head}, {"astronautHelmet", S::head},
        {"skiGoggles", S::eyes}, {"starShades", S::eyes}, {"sleepMask", S::eyes}, {"freckles", S::face},
        {"beard", S::face}, {"kissMark", S::face}, {"nazarBead", S::neck}, {"medal", S::neck},
        {"featherBoa", S::neck}, {"lanyard", S::neck}, {"lavaLamp", S::lamp}, {"candle", S::lamp},
        {"lighthouse", S::lamp}, {"silverCoin", S::neck}, {"goldCoin", S::neck},
    };
    ASSERT_EQ(std::size(rows), size_t(Costume::count));
    ASSERT_EQ(Costume::allCases().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Costume costume = Costume::allCases()[i];
        SCOPED_TRACE(rows[i].raw);
        EXPECT_EQ(int(costume), int(i));
        EXPECT_EQ(costume.rawValue(), QLatin1String(rows[i].raw));
        EXPECT_EQ(Costume::fromRawValue(QLatin1String(rows[i].raw)), costume);
        EXPECT_EQ(costume.slot(), rows[i].slot);
    }
    for (const char* text : {"Beanie", "beanie ", "", "costume.beanie", "threedglasses"})
        EXPECT_EQ(Costume::fromRawValue(QLatin1String(text)), std::nullopt) << text;
    EXPECT_EQ(Costume::allSlots, (std::array{S::head, S::eyes, S::face, S::neck, S::lamp}));
}

// Names, titles and colours as a view shows them: in the interface language, read at each call.
TEST(Costumes, RaritiesAndSlotsSpeakTheInterfaceLanguage)
{
    Translations translations(testsupport::TestEnvironment::sourceDir() + u"/resources/Strings"_qs);
    Words words;
    platform::Defaults defaults;
    const InterfaceText text(defaults, translations, words);
    EXPECT_EQ(rarity::name(Rarity::legendary, text), u"Legendary"_qs);
    EXPECT_EQ(Costume::slotTitle(S::eyes, text), u"Eyes"_qs);
    defaults.set(QStringLiteral("language"), QStringLiteral("de"));
    EXPECT_EQ(rarity::name(Rarity::common, text), u"Gewöhnlich"_qs);
    EXPECT_EQ(Costume::slotTitle(S::lamp, text), u"Lampe"_qs);
    defaults.set(QStringLiteral("language"), QStringLiteral("xx"));  // not one of ours: the system's
    EXPECT_FALSE(rarity::name(Rarity::rare, text).isEmpty());

    EXPECT_EQ(rarity::color(Rarity::legendary).value(Shade::light), 0xC98F00u);
    EXPECT_EQ(rarity::color(Rarity::legendary).value(Shade::dark), 0xF2BE3Au);
    EXPECT_EQ(rarity::color(Rarity::common), (Color{0x6F7B87, 0xA3ADB8}));
    EXPECT_EQ(rarity::fromRawValue(4), std::nullopt);
    EXPECT_EQ(rarity::fromRawValue(-1), std::nullopt);
}

TEST(Costumes, LampsHaveTheirOwnSymbolAndEveryOtherCostumeTheShirt)
{
    int lamps = 0;
    for (const Costume costume : Costume::allCases()) {
        const bool lamp = costume.slot() == S::lamp;
        lamps += lamp;
        EXPECT_EQ(costume.symbol() == u"tshirt.fill"_qs, !lamp) << costume.rawValue().toStdString();
    }
    EXPECT_EQ(lamps, 11);
    EXPECT_EQ(Costume(Costume::discoBall).symbol(), u"circle.hexagongrid.fill"_qs);
    EXPECT_EQ(Costume(Costume::lighthouse).symbol(), u"light.beacon.min.fill"_qs);
}

} // namespace
