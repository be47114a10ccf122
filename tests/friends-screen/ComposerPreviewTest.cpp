// The composer's preview through its model and the real friends client: what the stage plays and
// wears, and watching the composition on this computer's desktop through the visit panel.
#include "ComposerRig.h"
#include "friends/PanelStandIn.h"

#include "platform/DefaultsKey.h"

namespace {

using screenrig::ComposerRig;
using Mode = composer::Mode;
using Cue = ComposerModel::Cue;
using friendstest::PanelStandIn;

PanelStandIn& visits(ComposerRig& rig)
{
    return static_cast<friendstest::ClientRig&>(rig).panel;
}

} // namespace

TEST(ComposerPreview, TheStagePlaysTheMoveOrACurtsyOnlyWhenTheTakeMoves)
{
    ComposerRig rig(100, true, false);
    ComposerModel& model = *rig.model;
    EXPECT_EQ(model.cue(), (Cue{MascotAct::wink, 0}));  // shown, not played: the stage starts at take 0
    model.replay();
    EXPECT_EQ(model.cue(), (Cue{MascotAct::wink, 1}));

    // A gift without its costume: no cue, nothing to watch; a change to it does not replay.
    rig.panel.setMode(Mode::gift);
    EXPECT_TRUE(model.giftMissing());
    EXPECT_EQ(model.cue(), std::nullopt);
    EXPECT_EQ(model.take(), 1);
    rig.own({QStringLiteral("costume.beanie")});
    model.pickGift(Costume::beanie);
    EXPECT_FALSE(model.giftMissing());
    EXPECT_EQ(model.cue(), (Cue{MascotAct::curtsy, 2}));
    // Back to a hello, and to the gift again with its costume: each change plays once more.
    rig.panel.setMode(Mode::hello);
    EXPECT_EQ(model.cue(), (Cue{MascotAct::wink, 3}));
    rig.panel.setMode(Mode::gift);
    EXPECT_EQ(model.cue(), (Cue{MascotAct::curtsy, 4}));
}

TEST(ComposerPreview, TheOwnMascotAndTheFriendsCharacter)
{
    ComposerRig rig(100, true, false);
    ComposerModel& model = *rig.model;
    // What is worn shows at the neck, face, eyes and head, in that order; a lamp never.
    rig.inventory.setEquipped({{Costume::Slot::head, Costume::beanie},
                               {Costume::Slot::lamp, Costume::candle},
                               {Costume::Slot::neck, Costume::scarf}});
    EXPECT_EQ(model.ownCostumes(), (QList<Costume>{Costume::scarf, Costume::beanie}));

    const struct {
        const char* name;
        QString stored;
        QStringList owned;
        MascotCharacter shown;
    } characters[] = {
        {"the first, always owned", QStringLiteral("razare"), {}, MascotCharacter::razare},
        {"another one owned", QStringLiteral("pinky"), {QStringLiteral("character.pinky")}, MascotCharacter::pinky},
        {"another one not owned", QStringLiteral("knox"), {}, MascotCharacter::razare},
        {"a name of no character", QStringLiteral("Pinky"), {}, MascotCharacter::razare},
    };
    for (const auto& c : characters) {
        SCOPED_TRACE(c.name);
        rig.defaults.set(platform::keys::mascot, c.stored);
        rig.own(c.owned);
        EXPECT_EQ(model.ownCharacter(), c.shown);
    }

    friendsrecords::Person friendOf;
    friendOf.id = QStringLiteral("x");
    friendOf.character = QStringLiteral("pinky");
    model.setPerson(friendOf);
    EXPECT_EQ(model.friendCharacter(), MascotCharacter::pinky);
    friendOf.character = QStringLiteral("someone new");
    model.setPerson(friendOf);
    EXPECT_EQ(model.friendCharacter(), MascotCharacter::razare);
}

TEST(ComposerPreview, WatchingPlaysTheCompositionOnceAtATime)
{
    ComposerRig rig;
    PanelStandIn& panel = visits(rig);
    panel.ready = true;
    ComposerModel& model = *rig.model;
    rig.own({QStringLiteral("entrance.portal"), QStringLiteral("move.hop")});
    model.setEntranceName(QStringLiteral("portal"));
    model.setMoveName(QStringLiteral("hop"));
    model.setPlace(Visitor::Place::topLeft);
    model.setHelloNote(Note::water);
    const int requests = int(rig.primary.requests().size());

    model.watch();
    ASSERT_EQ(panel.shown.size(), 1);
    const PanelStandIn::Shown& hello = panel.shown.last();
    EXPECT_TRUE(hello.preview);
    EXPECT_FALSE(hello.shushed);
    EXPECT_EQ(hello.outcome, std::nullopt);
    EXPECT_EQ(hello.hello.move, QStringLiteral("hop"));
    EXPECT_EQ(hello.hello.note, QStringLiteral("water"));
    EXPECT_EQ(hello.hello.place, QStringLiteral("topLeft"));
    EXPECT_EQ(hello.hello.entrance, QStringLiteral("portal"));
    EXPECT_EQ(hello.hello.costume, std::nullopt);
    EXPECT_TRUE(model.watching());

    model.watch();  // already watching: nothing more
    EXPECT_EQ(panel.shown.size(), 1);
    panel.closePreview();
    EXPECT_FALSE(model.watching());

    // The portal no longer owned: the same hello arrives by the light, the stored name kept.
    rig.inventory.setOwned({QStringLiteral("move.hop")});
    model.watch();
    ASSERT_EQ(panel.shown.size(), 2);
    EXPECT_EQ(panel.shown.last().hello.entrance, std::nullopt);
    EXPECT_EQ(model.entranceName(), QStringLiteral("portal"));
    panel.closePreview();

    // A gift: the gift's outcome, no move and no way in.
    rig.panel.setMode(Mode::gift);
    model.watch();  // no costume chosen yet
    EXPECT_EQ(panel.shown.size(), 2);
    rig.own({QStringLiteral("costume.beanie")});
    model.pickGift(Costume::beanie);
    model.watch();
    ASSERT_EQ(panel.shown.size(), 3);
    EXPECT_EQ(panel.shown.last().outcome, friendsrecords::GiftOutcome::yours);
    EXPECT_EQ(panel.shown.last().hello.costume, QStringLiteral("beanie"));
    EXPECT_EQ(panel.shown.last().hello.note, QStringLiteral("gotYouSomething"));
    EXPECT_EQ(panel.shown.last().hello.move, std::nullopt);
    EXPECT_EQ(panel.shown.last().hello.entrance, std::nullopt);
    EXPECT_EQ(int(rig.primary.requests().size()), requests);  // nothing went to the server

    // The composer closed before its visit ended: the end finds nothing to clear.
    rig.model.reset();
    panel.closePreview();
}

TEST(ComposerPreview, WithoutADesktopTheWatchEndsAtOnce)
{
    ComposerRig rig;
    PanelStandIn& panel = visits(rig);
    panel.ready = false;
    int changes = 0;
    QObject::connect(rig.model.get(), &ComposerModel::changed, [&] { ++changes; });
    rig.model->watch();
    EXPECT_TRUE(panel.shown.isEmpty());
    EXPECT_FALSE(rig.model->watching());
    EXPECT_EQ(changes, 0);
    // It can be tried again at once.
    panel.ready = true;
    rig.model->watch();
    EXPECT_EQ(panel.shown.size(), 1);
    EXPECT_TRUE(rig.model->watching());
}
