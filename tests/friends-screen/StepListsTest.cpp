// What the composer's move, note and gift steps list, in which order, and which cell is picked, on
// the real friends client and the user's collection.
#include "ComposerRig.h"

#include "catalog/Collectible.h"
#include "friends-screen/NoteOrder.h"
#include "friends-screen/StepLists.h"
#include "text/PlainOrder.h"

namespace {

using Mode = composer::Mode;
using Step = composer::Step;
using Cell = steps::NoteCell;

QStringList actNames(const QList<MascotAct>& acts)
{
    QStringList list;
    for (const MascotAct act : acts)
        list.append(Mascot::rawValue(act));
    return list;
}

QStringList noteNames(const QList<Note>& notes)
{
    QStringList list;
    for (const Note note : notes)
        list.append(note.rawValue());
    return list;
}

QStringList costumeNames(const QList<Costume>& costumes)
{
    QStringList list;
    for (const Costume costume : costumes)
        list.append(costume.rawValue());
    return list;
}

QStringList wordsOf(const char* words) { return QString::fromLatin1(words).split(QLatin1Char(' ')); }

// Every move of the catalogue, owned.
QStringList everyMoveId()
{
    QStringList ids;
    for (const Collectible& item : Collectible::all())
        if (item.kind() == Collectible::Kind::move)
            ids.append(item.id());
    return ids;
}

QList<steps::MoveCell> moveCellsOf(screenrig::ComposerRig& rig)
{
    return steps::moveCells(rig.friends->sending.sendable(), rig.friends->sending.notYetSendable(), rig.model->move());
}

} // namespace

TEST(MoveStepList, NothingOwnedAndEverythingOwned)
{
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "every move owned" : "no move owned");
        screenrig::ComposerRig rig;
        if (all)
            rig.own(everyMoveId());
        const auto cells = moveCellsOf(rig);
        const auto locked = std::count_if(cells.begin(), cells.end(), [](const auto& c) { return c.locked; });
        EXPECT_EQ(cells.size() - locked, all ? 48 : 3);
        EXPECT_EQ(locked, all ? 0 : 45);
        EXPECT_TRUE(std::none_of(cells.begin(), cells.end(), [](const auto& c) { return c.act == MascotAct::smooch; }));
        // The stored move ("wink" by default) is the one picked, and only it.
        EXPECT_EQ(std::count_if(cells.begin(), cells.end(), [](const auto& c) { return c.picked; }), 1);
        EXPECT_EQ(cells.first(), (steps::MoveCell{.act = MascotAct::wink, .locked = false, .picked = true}));
        EXPECT_EQ(actNames(rig.friends->sending.sendable()).mid(0, 3), wordsOf("wink grin nod"));
    }
}

TEST(MoveStepList, OwnedMovesRarestFirstLockedOnesCommonestFirstByTitle)
{
    screenrig::ComposerRig rig;
    rig.own({QStringLiteral("move.curtsy"), QStringLiteral("move.flip"), QStringLiteral("move.hop"),
             QStringLiteral("move.handstand"), QStringLiteral("move.smooch")});
    EXPECT_EQ(actNames(rig.friends->sending.sendable()), wordsOf("wink grin nod handstand flip hop curtsy"));

    // Locked: by rarity, then by title in code points, in the interface language; French has
    // titles that begin upper-case and accented.
    for (const char* language : {"en", "fr", "de"}) {
        SCOPED_TRACE(language);
        rig.defaults.set(QStringLiteral("language"), QString::fromLatin1(language));
        const InterfaceText texts(rig.defaults, rig.translations, rig.words);
        const QList<MascotAct> locked = rig.friends->sending.notYetSendable();
        ASSERT_EQ(locked.size(), 41);
        for (qsizetype i = 1; i < locked.size(); ++i) {
            const auto before = steps::moveRarity(locked[i - 1]), now = steps::moveRarity(locked[i]);
            ASSERT_TRUE(before && now);
            const QString a = Mascot::title(locked[i - 1], texts.language(), rig.translations, rig.words);
            const QString b = Mascot::title(locked[i], texts.language(), rig.translations, rig.words);
            EXPECT_TRUE(*before < *now || (*before == *now && !plainLess(b, a))) << a.toStdString() << " / " << b.toStdString();
        }
        EXPECT_FALSE(locked.contains(MascotAct::smooch));
    }
}

TEST(MoveStepList, PickingAMoveStoresItReplaysAndClearsTheProblem)
{
    screenrig::ComposerRig rig(9);
    ComposerModel& model = *rig.model;
    rig.own({QStringLiteral("move.hop")});
    model.setHelloNote(Note::water);
    model.go(Step::way);
    model.send();  // 9 points: refused, with a problem
    ASSERT_TRUE(model.problem());
    for (const MascotAct act : {MascotAct::hop, MascotAct::hop}) {  // the picked one again still replays
        const int take = model.take();
        model.pickMove(act);
        EXPECT_EQ(model.moveName(), QStringLiteral("hop"));
        EXPECT_EQ(model.move(), MascotAct::hop);
        EXPECT_EQ(model.take(), take + 1);
        EXPECT_EQ(model.problem(), std::nullopt);
        EXPECT_EQ(model.step(), Step::way);  // the open step stays
    }
    // Sold back elsewhere: the stored move is no longer sendable and wink shows picked.
    rig.inventory.setOwned({});
    const auto cells = moveCellsOf(rig);
    EXPECT_TRUE(cells.first().picked);
    EXPECT_EQ(model.moveName(), QStringLiteral("hop"));
}

TEST(MoveStepList, HoverHelps)
{
    screenrig::ComposerRig rig;
    const InterfaceText texts(rig.defaults, rig.translations, rig.words);
    const struct {
        MascotAct act;
        const char* help;
    } cases[] = {
        {MascotAct::wink, "every mascot knows this one"},
        {MascotAct::hop, "Common"},
        {MascotAct::handstand, "Legendary"},
        {MascotAct::peekIn, "Epic \u00B7 comes onto their screen in its own way, from where you pick"},
        {MascotAct::fallIn, "Legendary \u00B7 comes onto their screen in its own way, from where you pick"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(steps::moveHelp(c.act, texts), QString::fromUtf8(c.help)) << Mascot::rawValue(c.act).toStdString();
    EXPECT_EQ(steps::lockedHelp(texts, Rarity::rare), QStringLiteral("rare \u00B7 not yours yet: tap to see it and buy it"));
    EXPECT_EQ(steps::lockedHelp(texts, std::nullopt), QStringLiteral("not yours yet: tap to see it and buy it"));
}

TEST(NoteStepList, TheGridsOfAHelloAndAGift)
{
    const char* helloLocked =
        "brb gg lol thanks sup afk didYouEat stretchNow notFound watching driveBy posture brighterScreen countingDays "
        "notTalking hmph ngl tfw logOff saveProgress moralSupport perMyLast meeting bestie mainCharacter okBoomer "
        "favouriteStat wheelForYou seenIt rememberMe veniVidi sponsored plotTwist newHelloWhoDis vibeCheck commit "
        "favouriteNotification moreThanStreak keyboardFirst ofAllTheScreens legendArrived generations dontAlways "
        "homeScreen forgiven";
    const char* giftLocked =
        "onSale keepReceipt welcomeInAdvance suitsYou dontAsk foundIt regift unboxing wrappedWithLove exquisiteTaste "
        "costMePoints stateOfMind littleSomething tagMe madeItMyself cuteInThis destined iWillKnow dressCode "
        "compliments thinkOfMe legacy songs wantedYouToHave";
    const char* helloFree = "hi thinkingOfYou keepGoing water missYou hugged smiling notSulking alwaysBusy";
    const struct {
        Note::Kind kind;
        bool ownsTwo;  // forgiven and brb
        QStringList sayable;
        QStringList locked;
    } cases[] = {
        {Note::Kind::hello, false, wordsOf(helloFree), wordsOf(helloLocked)},
        {Note::Kind::gift, false, wordsOf("gotYouSomething madeMeThink wearWithPride justBecause"), wordsOf(giftLocked)},
        {Note::Kind::hello, true, QStringList{"forgiven", "brb"} + wordsOf(helloFree),
         [&] {
             QStringList list = wordsOf(helloLocked);
             list.removeAll(QStringLiteral("forgiven"));
             list.removeAll(QStringLiteral("brb"));
             return list;
         }()},
        {Note::Kind::gift, true, wordsOf("gotYouSomething madeMeThink wearWithPride justBecause"), wordsOf(giftLocked)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind == Note::Kind::hello ? "hello" : "gift") + (c.ownsTwo ? ", two owned" : ""));
        screenrig::ComposerRig rig;
        if (c.ownsTwo)
            rig.own({QStringLiteral("note.forgiven"), QStringLiteral("note.brb")});
        const QList<Note> sayable = rig.friends->sending.sayable(c.kind);
        const QList<Note> locked = noteorder::locked(c.kind, rig.inventory.owned());
        EXPECT_EQ(noteNames(sayable), c.sayable);
        EXPECT_EQ(noteNames(locked), c.locked);
        const auto cells = steps::noteCells(sayable, locked, std::nullopt, false);
        ASSERT_EQ(cells.size(), 1 + c.sayable.size() + c.locked.size());
        EXPECT_EQ(cells.first(), (Cell{.kind = Cell::Kind::nothing, .note = std::nullopt, .picked = true,
                                       .chooses = false, .room = 0}));
        EXPECT_EQ(cells[1].kind, Cell::Kind::sayable);
        EXPECT_EQ(cells.last().kind, c.locked.isEmpty() ? Cell::Kind::sayable : Cell::Kind::locked);
    }
}

TEST(NoteStepList, EveryHelloNoteOwned)
{
    screenrig::ComposerRig rig;
    QStringList ids;
    for (const Note note : Note::allCases())
        if (note.kind() == Note::Kind::hello && !note.isFree())
            ids.append(Collectible(note).id());
    rig.own(ids);
    const QList<Note> sayable = rig.friends->sending.sayable(Note::Kind::hello);
    EXPECT_EQ(noteNames(sayable.mid(0, 6)), wordsOf("ofAllTheScreens legendArrived generations dontAlways homeScreen forgiven"));
    EXPECT_EQ(noteNames(sayable.mid(sayable.size() - 9)), wordsOf("hi thinkingOfYou keepGoing water missYou hugged smiling notSulking alwaysBusy"));
    EXPECT_TRUE(noteorder::locked(Note::Kind::hello, rig.inventory.owned()).isEmpty());
}

TEST(NoteStepList, ThePickAndTheChooseButton)
{
    const QList<Note> sayable{Note::hi, Note::water};
    const QList<Note> locked{Note::brb};
    const struct {
        std::optional<Note> picked;
        bool canChoose;
        int marked;   // the picked cell: 0 "say nothing", 1 hi, 2 water
        bool chooses;
    } cases[] = {
        {std::nullopt, false, 0, false},  // a hello: nowhere to go back to
        {std::nullopt, true, 0, true},    // a gift, nothing picked: on "say nothing"
        {Note::water, true, 2, true},     // a gift: on the picked note, with room for it
        {Note::water, false, 2, false},
        {Note::brb, true, -1, false},     // a faint note is never picked nor carries it
    };
    for (const auto& c : cases) {
        const auto cells = steps::noteCells(sayable, locked, c.picked, c.canChoose);
        for (int i = 0; i < cells.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(cells[i].picked, i == c.marked);
            EXPECT_EQ(cells[i].chooses, i == c.marked && c.chooses);
            EXPECT_EQ(cells[i].room, i == c.marked && c.chooses && i > 0 ? steps::chooseRoom : 0);
        }
    }
}

TEST(NoteStepList, HoverHelps)
{
    screenrig::ComposerRig rig;
    const InterfaceText texts(rig.defaults, rig.translations, rig.words);
    const auto cells = steps::noteCells({Note::hi, Note::forgiven}, {Note::brb}, Note::hi, true);
    QStringList helps;
    for (const Cell& cell : cells)
        helps.append(steps::noteHelp(cell, texts));
    EXPECT_EQ(helps, (QStringList{QString(), "everyone has this one", "Legendary",
                                  "not yours yet: tap to see it and buy it"}));
}

TEST(GiftStepList, GroupedBySlotThenRarityAndTitle)
{
    const struct {
        const char* owned;
        QList<steps::GiftGroup> groups;
    } cases[] = {
        {"", {}},
        {"lantern candle", {{Costume::Slot::lamp, {Costume::candle, Costume::lantern}}}},
        // A legendary hat before the epic ones whatever the titles; within a rarity by title.
        {"beanie halo partyHat sunglasses scarf wizardHat topHat",
         {{Costume::Slot::head, {Costume::halo, Costume::topHat, Costume::wizardHat, Costume::beanie, Costume::partyHat}},
          {Costume::Slot::eyes, {Costume::sunglasses}},
          {Costume::Slot::neck, {Costume::scarf}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owned);
        screenrig::ComposerRig rig;
        QStringList ids;
        for (const QString& raw : QString::fromLatin1(c.owned).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            ids.append(QStringLiteral("costume.") + raw);
        rig.own(ids);
        const auto groups = steps::giftGroups(rig.friends->sending.giftable());
        ASSERT_EQ(groups.size(), c.groups.size());
        for (qsizetype i = 0; i < groups.size(); ++i) {
            EXPECT_EQ(groups[i].slot, c.groups[i].slot);
            EXPECT_EQ(costumeNames(groups[i].costumes), costumeNames(c.groups[i].costumes));
        }
    }
}

TEST(GiftStepList, FigureWearingAndHelp)
{
    EXPECT_EQ(steps::giftFigure(QStringLiteral("pinky")), MascotCharacter::pinky);
    for (const char* unknown : {"", "Pinky", "nobody"})
        EXPECT_EQ(steps::giftFigure(QString::fromLatin1(unknown)), MascotCharacter::razare) << unknown;
    const std::map<Costume::Slot, Costume> equipped{{Costume::Slot::head, Costume::beanie}};
    EXPECT_TRUE(steps::wearing(equipped, Costume::beanie));
    EXPECT_FALSE(steps::wearing(equipped, Costume::halo));
    EXPECT_FALSE(steps::wearing(equipped, Costume::scarf));
    screenrig::ComposerRig rig;
    EXPECT_EQ(steps::giftHelp(Costume::partyHat, InterfaceText(rig.defaults, rig.translations, rig.words)),
              QStringLiteral("Party hat \u00B7 Common"));
}
