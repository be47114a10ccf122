// The burst's numbers, the reveal card's texts and buttons, and the pickers' orders.
#include "economy-screen/BurstLook.h"
#include "economy-screen/PickerLists.h"
#include "economy-screen/PrizeRevealLook.h"
#include "economy/Inventory.h"

#include <gtest/gtest.h>

namespace {

TEST(Burst, StrengthByRarity)
{
    struct Case {
        Rarity rarity;
        double glow;
        int rays;
        double speed;
        int confetti;
    } cases[] = {{Rarity::common, 0.35, 0, 0, 0},
                 {Rarity::rare, 0.55, 12, 10, 26},
                 {Rarity::epic, 0.8, 16, 10, 56},
                 {Rarity::legendary, 1.0, 20, 18, 100}};
    for (const Case& c : cases) {
        const burst::Strength s = burst::of(c.rarity);
        EXPECT_DOUBLE_EQ(s.glow, c.glow);
        EXPECT_EQ(s.rays, c.rays);
        EXPECT_DOUBLE_EQ(s.raySpeed, c.speed);
        EXPECT_EQ(s.confetti, c.confetti);
    }
}

TEST(Burst, EveryPieceDrawsTheSameNumbersEveryTime)
{
    burst::PieceRandom random(0);
    EXPECT_DOUBLE_EQ(random.next(), 0.17545975040345752);
    EXPECT_DOUBLE_EQ(random.next(), 0.6660226166951394);
    EXPECT_DOUBLE_EQ(random.next(), 0.7022180730538407);
    EXPECT_DOUBLE_EQ(random.next(), 0.7359895264876443);
    // At the start every piece sits at the centre; later the same piece is where it was before.
    const QPointF centre(390, 360);
    EXPECT_EQ(burst::piece(7, 0, centre).at, centre);
    EXPECT_EQ(burst::piece(7, 1.2, centre).at, burst::piece(7, 1.2, centre).at);
    EXPECT_EQ(burst::piece(7, 1.2, centre).colour, 3);
}

TEST(Burst, TheFlashRaysAndConfettiOverTime)
{
    burst::Flash flash;
    ASSERT_TRUE(burst::flash(Rarity::epic, 0, flash));
    EXPECT_DOUBLE_EQ(flash.radius, 80);
    EXPECT_DOUBLE_EQ(flash.opacity, 0.8 * 0.6);
    EXPECT_FALSE(burst::flash(Rarity::epic, 0.7, flash));
    EXPECT_DOUBLE_EQ(burst::rayLength(0), 0);
    EXPECT_DOUBLE_EQ(burst::rayLength(0.5), 340);
    EXPECT_DOUBLE_EQ(burst::rayLength(2.9), 340);
    EXPECT_DOUBLE_EQ(burst::piece(0, 2.8, {}).opacity, 0);
}

TEST(PrizeReveal, KindLinesAndPictures)
{
    using namespace prizereveal;
    EXPECT_EQ(kindText(MascotAct::hop).written(), QStringLiteral("a new move"));
    EXPECT_FALSE(look(MascotAct::hop).explanation);
    EXPECT_EQ(look(MascotAct::hop).symbol, QStringLiteral("figure.dance"));
    for (const MascotAct act : {MascotAct::peekIn, MascotAct::backIn, MascotAct::fallIn})
        EXPECT_EQ(look(act).explanation->written(),
                  QStringLiteral("Send it to a friend: on their screen it comes in its own way, where you pick"));
    EXPECT_EQ(kindText(Costume::candle).written(), QStringLiteral("something to wear"));
    EXPECT_TRUE(look(Costume::candle).regularWeight);
    EXPECT_EQ(look(Costume::beanie).picture, Picture::mascot);
    EXPECT_EQ(kindText(MascotCharacter::goldie, QStringLiteral("a golden finger")).written(),
              QStringLiteral("a new character, a golden finger"));
    EXPECT_EQ(kindText(Entrance::portal).written(), QStringLiteral("a way to arrive at a friend's"));
    EXPECT_EQ(look(Entrance::portal).picture, Picture::portrait);
    for (const Note note : Note::allCases()) {
        if (note.isFree())
            continue;
        EXPECT_EQ(kindText(note).written(), note.kind() == Note::Kind::gift ? QStringLiteral("a note for gifts, for your friends")
                                                                            : QStringLiteral("something to say to your friends"));
        EXPECT_EQ(look(note).symbol, *note.rarity() == Rarity::legendary ? QStringLiteral("quote.bubble.fill")
                                                                        : QStringLiteral("text.bubble.fill"));
    }
}

TEST(PrizeReveal, Buttons)
{
    using namespace prizereveal;
    const auto labels = [](const QList<Button>& buttons) {
        QStringList out;
        for (const Button& b : buttons)
            out.append(b.label.written() + (b.enabled ? "" : " (off)"));
        return out;
    };
    EXPECT_EQ(labels(buttons(MascotAct::hop, {})), (QStringList{"Play it again", "Close"}));
    EXPECT_EQ(labels(buttons(MascotAct::hop, Context{MascotCharacter::razare, {}, false, true})), (QStringList{"Playing…", "Close"}));
    EXPECT_EQ(labels(buttons(Costume::beanie, {})), (QStringList{"Wear it", "Close"}));
    EXPECT_EQ(labels(buttons(Costume::beanie, Context{MascotCharacter::razare, {}, true, false})), (QStringList{"Take it off", "Close"}));
    EXPECT_EQ(labels(buttons(MascotCharacter::goldie, {})), (QStringList{"Be goldie", "Close"}));
    EXPECT_EQ(buttons(MascotCharacter::goldie, {}).first().label.key(), QStringLiteral("Be {0}"));
    EXPECT_EQ(labels(buttons(MascotCharacter::goldie, Context{MascotCharacter::goldie, {}, false, false})),
              (QStringList{"That's you now (off)", "Close"}));
    EXPECT_EQ(labels(buttons(Note::allCases().back(), {})), QStringList{"Close"});
    const QList<Button> arrive = buttons(Entrance::door, Context{MascotCharacter::razare, QStringLiteral("beam"), false, false});
    EXPECT_EQ(labels(arrive), (QStringList{"Arrive this way", "Close"}));
    EXPECT_EQ(arrive.first().symbol, QStringLiteral("door.left.hand.open"));
    EXPECT_EQ(labels(buttons(Entrance::door, Context{MascotCharacter::razare, QStringLiteral("door"), false, false})),
              (QStringList{"That's how you arrive (off)", "Close"}));
    EXPECT_EQ(buttons(Entrance::door, {}).last().sound, Chime::back);
    EXPECT_DOUBLE_EQ(playingSeconds(MascotAct::hop), Mascot::length(MascotAct::hop) * 1.15);
    // English rules lower-case the name whatever the interface language: indy keeps its dotted i.
    EXPECT_EQ(name(MascotCharacter::indy), QStringLiteral("indy"));
}

TEST(Pickers, CharactersWithOnlyRazare)
{
    Inventory inventory;
    const pickers::Characters list = pickers::characters(inventory);
    using C = MascotCharacter;
    EXPECT_EQ(list.owned, QList<C>{C::razare});
    EXPECT_EQ(list.locked, (QList<C>{C::indy, C::pinky, C::knox, C::tiny, C::whorl, C::capper, C::polly, C::gramps,
                                     C::inky, C::rubbie, C::robo, C::gummy, C::purl, C::boo, C::goldie, C::crumb,
                                     C::pixel, C::marble}));
    inventory.setOwned({QStringLiteral("character.marble"), QStringLiteral("character.indy")});
    EXPECT_EQ(pickers::characters(inventory).owned, (QList<C>{C::razare, C::indy, C::marble}));
}

TEST(Pickers, TheEyesSlotWithNothingOwned)
{
    Inventory inventory;
    const auto english = [](Costume c) { return englishTitle(c); };
    const pickers::Costumes list = pickers::costumes(inventory, Costume::Slot::eyes, english);
    EXPECT_TRUE(list.owned.isEmpty());
    EXPECT_EQ(list.locked, (QList<Costume>{Costume::threeDGlasses, Costume::nerdGlasses, Costume::sleepMask,
                                           Costume::eyePatch, Costume::heartGlasses, Costume::skiGoggles,
                                           Costume::sunglasses, Costume::monocle, Costume::starShades}));
    // Code points, not an alphabet: a title starting with Ç comes after the plain Latin letters.
    const auto turkish = [](Costume c) {
        return c == Costume::threeDGlasses ? QStringLiteral("Çift camlı gözlük") : englishTitle(c);
    };
    EXPECT_EQ(pickers::costumes(inventory, Costume::Slot::eyes, turkish).locked.mid(0, 3),
              (QList<Costume>{Costume::nerdGlasses, Costume::sleepMask, Costume::threeDGlasses}));
    inventory.setOwned({QStringLiteral("costume.monocle"), QStringLiteral("costume.sunglasses")});
    EXPECT_EQ(pickers::costumes(inventory, Costume::Slot::eyes, english).owned,
              (QList<Costume>{Costume::sunglasses, Costume::monocle}));
}

} // namespace
