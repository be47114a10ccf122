// The composer through its model and the real friends client: which move, step and tabs it
// shows, the launch word, and what a hello or a gift puts on the wire against the test server,
// with every outcome: the pause of "On its way", the toasts, the failures and what they leave.
#include "ComposerRig.h"
#include "friends/SentRecord.h"

#include "economy/Gift.h"
#include "text/Fmt.h"
#include "friends-screen/OwnCardTexts.h"

namespace {

using screenrig::ComposerRig;
using Mode = composer::Mode;
using Step = composer::Step;
using namespace std::chrono_literals;

QStringList titlesOf(const ComposerModel& model)
{
    QStringList titles{model.stepTitle(ComposerModel::defaultStep(model.mode()))};
    for (const Step step : ComposerModel::kept(model.mode()))
        titles.append(model.stepTitle(step));
    return titles;
}

} // namespace

TEST(Composer, TheMoveItSends)
{
    const struct {
        const char* name;
        std::optional<QString> stored;
        QStringList owned;
        MascotAct move;
    } cases[] = {
        {"nothing stored", std::nullopt, {}, MascotAct::wink},
        {"a stored move owned", QStringLiteral("hop"), {QStringLiteral("move.hop")}, MascotAct::hop},
        {"a stored move everyone has", QStringLiteral("nod"), {}, MascotAct::nod},
        // Not sendable: the first sendable move, the rarest owned coming after everyone's.
        {"a stored move not owned", QStringLiteral("hop"), {QStringLiteral("move.flip")}, MascotAct::wink},
        {"smooch, never sent", QStringLiteral("smooch"), {QStringLiteral("move.smooch")}, MascotAct::wink},
        {"a name of no act", QStringLiteral("Hop"), {}, MascotAct::wink},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ComposerRig rig(100, true, false);
        if (c.stored)
            rig.defaults.set(platform::keys::friendsMove, *c.stored);
        rig.own(c.owned);
        EXPECT_EQ(rig.model->move(), c.move);
        EXPECT_EQ(rig.defaults.find(platform::keys::friendsMove), c.stored);  // never rewritten
    }
    // A stored move that becomes sendable again is used again.
    ComposerRig rig(100, true, false);
    rig.model->setMoveName(QStringLiteral("hop"));
    EXPECT_EQ(rig.model->move(), MascotAct::wink);
    rig.own({QStringLiteral("move.hop")});
    EXPECT_EQ(rig.model->move(), MascotAct::hop);
}

TEST(Composer, TheStepsOfEachModeAndWhichIsOpen)
{
    ComposerRig rig(100, true, false);
    ComposerModel& model = *rig.model;
    int changes = 0;
    QObject::connect(&model, &ComposerModel::changed, [&] { ++changes; });

    EXPECT_EQ(rig.panel.tab(), PanelTab::day);
    EXPECT_EQ(model.mode(), Mode::hello);
    EXPECT_EQ(titlesOf(model), (QStringList{"Message", "Move", "Arrival", "Where"}));
    EXPECT_EQ(model.current(), Step::note);
    EXPECT_EQ(model.giftNote(), Note::gotYouSomething);
    EXPECT_EQ(model.place(), Visitor::Place::bottomRight);
    EXPECT_EQ(model.entrance(), Entrance::beam);

    model.go(Step::note);  // the default step is kept as none
    EXPECT_EQ(model.step(), std::nullopt);
    model.go(Step::place);
    EXPECT_EQ(model.step(), Step::place);
    EXPECT_GT(changes, 0);

    // A new mode opens on its default step and plays the preview again, a gift only when chosen.
    const int take = model.take();
    rig.panel.setMode(Mode::gift);
    EXPECT_EQ(titlesOf(model), (QStringList{"Gift", "Message", "Where"}));
    EXPECT_EQ(model.current(), Step::pick);
    EXPECT_EQ(model.take(), take);
    model.go(Step::place);
    rig.panel.setMode(Mode::hello);
    EXPECT_EQ(model.current(), Step::note);
    EXPECT_EQ(model.take(), take + 1);
    model.pickGift(Costume::beanie);
    EXPECT_EQ(model.take(), take + 2);
    EXPECT_EQ(model.current(), Step::note);  // choosing a costume leaves the open step
    rig.panel.setMode(Mode::gift);
    EXPECT_EQ(model.take(), take + 3);
    model.go(Step::pick);
    EXPECT_EQ(model.step(), std::nullopt);
    rig.panel.setMode(Mode::gift);  // the mode it holds: nothing happens
    EXPECT_EQ(model.take(), take + 3);
}

TEST(Composer, DraftingFollowsTheModesOwnChoice)
{
    ComposerRig rig(100, true, false);
    ComposerModel& model = *rig.model;
    EXPECT_FALSE(rig.panel.drafting());
    model.setMoveName(QStringLiteral("nod"));
    model.setPlace(Visitor::Place::top);
    model.setGiftNote(Note::madeMeThink);
    EXPECT_FALSE(rig.panel.drafting());  // none of these begins a hello
    model.setHelloNote(Note::hi);
    EXPECT_TRUE(rig.panel.drafting());
    rig.panel.setMode(Mode::gift);
    EXPECT_FALSE(rig.panel.drafting());
    model.pickGift(Costume::scarf);
    EXPECT_TRUE(rig.panel.drafting());
    model.setHelloNote(std::nullopt);
    EXPECT_TRUE(rig.panel.drafting());
}

TEST(Composer, TheTabsDetailsFollowTheChoices)
{
    ComposerRig rig(100, true, false);
    ComposerModel& model = *rig.model;
    rig.defaults.set(platform::keys::friendsEntrance, QStringLiteral("portal"));
    EXPECT_EQ(model.stepDetail(Step::way), QStringLiteral("Light"));  // the portal is not owned
    rig.own({QStringLiteral("entrance.portal")});
    EXPECT_EQ(model.stepDetail(Step::way), QStringLiteral("Portal"));
    EXPECT_EQ(model.stepDetail(Step::note), std::nullopt);
    EXPECT_EQ(model.stepDetail(Step::pick), QStringLiteral("Wink"));
    EXPECT_EQ(model.stepDetail(Step::place), QStringLiteral("Bottom right"));
    int changes = 0;
    QObject::connect(&model, &ComposerModel::changed, [&] { ++changes; });
    rig.defaults.set(platform::keys::friendsPlace, QStringLiteral("topLeft"));  // another view's write
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(model.stepDetail(Step::place), QStringLiteral("Top left"));
    rig.defaults.set(platform::keys::friendsPlace, QStringLiteral("middle"));
    EXPECT_EQ(model.place(), Visitor::Place::bottomRight);
    rig.panel.setMode(Mode::gift);
    EXPECT_EQ(model.stepDetail(Step::pick), std::nullopt);
    EXPECT_EQ(model.stepDetail(Step::note), QStringLiteral("got you something"));
    model.pickGift(Costume::beanie);
    EXPECT_EQ(model.stepDetail(Step::pick), QStringLiteral("Beanie"));
}

TEST(Composer, TheLaunchWordOpensAModeAndAStepOnTheNextTurn)
{
    const struct {
        std::optional<QString> word;
        Mode mode;
        std::optional<Step> step;
        bool helloNote;
    } cases[] = {
        {QStringLiteral("note"), Mode::hello, Step::note, true},
        {QStringLiteral("gift"), Mode::gift, std::nullopt, false},
        {QStringLiteral("giftplace"), Mode::gift, Step::place, false},
        {QStringLiteral("move"), Mode::hello, Step::pick, false},
        {QStringLiteral("way"), Mode::hello, Step::way, false},
        {QStringLiteral("giftnote"), Mode::gift, Step::note, true},
        {QStringLiteral("giftway"), Mode::gift, Step::way, false},  // no tab of a gift shows it as open
        {QStringLiteral("Gift"), Mode::hello, std::nullopt, false},  // the tests on the word are exact
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word->toStdString());
        ComposerRig rig(100, true, false);
        rig.own({QStringLiteral("costume.beanie"), QStringLiteral("costume.halo")});
        rig.model->go(Step::place);
        rig.word = c.word;
        rig.model->appeared();
        EXPECT_EQ(rig.panel.tab(), PanelTab::send);
        EXPECT_EQ(rig.panel.mode(), c.mode);
        EXPECT_EQ(rig.model->gift(), std::nullopt);  // the rest waits for the next turn
        rig.work.advance(0);
        EXPECT_EQ(rig.model->step(), c.step);
        EXPECT_EQ(rig.model->gift(), Costume::halo);  // the rarest giftable costume comes first
        EXPECT_EQ(rig.model->helloNote(), c.helloNote ? std::optional<Note>(Note::hi) : std::nullopt);
    }
    // Without the word, or with nothing to give, nothing more is chosen.
    ComposerRig rig(100, true, false);
    rig.model->go(Step::way);
    rig.model->appeared();
    rig.work.advance(0);
    EXPECT_EQ(rig.panel.tab(), PanelTab::day);
    EXPECT_EQ(rig.model->step(), Step::way);
    rig.word = QStringLiteral("gift");
    rig.model->appeared();
    rig.work.advance(0);
    EXPECT_EQ(rig.model->gift(), std::nullopt);
    EXPECT_EQ(rig.model->current(), Step::pick);
}

TEST(Composer, ReadinessLabelsAndHelp)
{
    const struct {
        const char* name;
        qint64 points;
        bool serverBacked;
        bool ready;
    } cases[] = {
        {"nine points", 9, true, false},
        {"ten points", 10, true, true},
        {"a wallet not on the server", 500, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ComposerRig rig(c.points, c.serverBacked, false);
        EXPECT_EQ(rig.model->ready(), c.ready);
        EXPECT_EQ(rig.model->canSend(), c.ready);
        EXPECT_EQ(rig.model->sendHelp(), c.ready ? QString() : QStringLiteral("a hello is 10 points: not enough yet"));
        EXPECT_EQ(rig.model->sendLabel(), QStringLiteral("Send hello"));
        EXPECT_EQ(rig.model->sendSymbol(), QStringLiteral("paperplane.fill"));
        EXPECT_TRUE(rig.model->showsPrice());
    }
    ComposerRig rig(0, false, false);
    rig.panel.setMode(Mode::gift);
    EXPECT_FALSE(rig.model->ready());  // points do not count for a gift; a costume does
    EXPECT_EQ(rig.model->sendHelp(), QString());
    rig.model->pickGift(Costume::beanie);
    EXPECT_TRUE(rig.model->ready());
    EXPECT_EQ(rig.model->sendLabel(), QStringLiteral("Give it"));
    EXPECT_EQ(rig.model->sendSymbol(), QStringLiteral("gift.fill"));
    EXPECT_FALSE(rig.model->showsPrice());
    EXPECT_EQ(rig.model->sendHelp(), QStringLiteral("Beanie goes from you to them: you won't have it any more"));
}

TEST(Composer, WhatAHelloOrAGiftPutsOnTheWire)
{
    const struct {
        const char* name;
        Mode mode;
        QStringList owned;
        QString move;
        QString entrance;
        std::optional<Note> note;
        QJsonObject body;  // "to" added below
        QString act;       // what the user's own mascot performs
    } cases[] = {
        {"a hello with a way in", Mode::hello, {"move.hop", "entrance.portal"}, "hop", "portal", Note::hi,
         {{"kind", "hello"}, {"move", "hop"}, {"place", "bottomRight"}, {"note", "hi"}, {"entrance", "portal"}},
         "hop"},
        {"a move that brings its own way in", Mode::hello, {"move.peekIn", "entrance.portal"}, "peekIn", "portal",
         Note::hi, {{"kind", "hello"}, {"move", "peekIn"}, {"place", "bottomRight"}, {"note", "hi"}}, "peekIn"},
        {"no note, a way in not owned", Mode::hello, {}, "nod", "door", std::nullopt,
         {{"kind", "hello"}, {"move", "nod"}, {"place", "bottomRight"}}, "nod"},
        {"a gift", Mode::gift, {"costume.beanie", "move.hop", "entrance.portal"}, "hop", "portal", Note::madeMeThink,
         {{"kind", "gift"}, {"costume", "beanie"}, {"place", "bottomRight"}, {"note", "madeMeThink"}}, "curtsy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ComposerRig rig;
        rig.own(c.owned);
        rig.defaults.set(platform::keys::friendsMove, c.move);
        rig.defaults.set(platform::keys::friendsEntrance, c.entrance);
        ComposerModel& model = *rig.model;
        rig.panel.setMode(c.mode);
        if (c.mode == Mode::gift) {
            model.pickGift(Costume::beanie);
            model.setGiftNote(c.note);
        } else {
            model.setHelloNote(c.note);
        }
        model.send();
        EXPECT_TRUE(model.sending());
        model.send();  // a second click while it runs
        rig.settle();
        ASSERT_EQ(rig.social.sends.size(), 1);
        QJsonObject body = c.body;
        body.insert(QStringLiteral("to"), rig.bo);
        EXPECT_EQ(rig.lastSend(), body);
        ASSERT_EQ(rig.friends->state.sentLog().size(), 1);
        const friendsrecords::Sent& sent = rig.friends->state.sentLog().first();
        EXPECT_EQ(sent.to, rig.bo);
        EXPECT_EQ(sent.move, c.mode == Mode::gift ? QStringLiteral("wink") : c.move);
        EXPECT_EQ(sent.costume, c.mode == Mode::gift ? std::optional<QString>(QStringLiteral("beanie")) : std::nullopt);
        EXPECT_EQ(sent.note, c.note ? std::optional(c.note->rawValue()) : std::nullopt);
        EXPECT_EQ(sent.id, QStringLiteral("d1"));
        EXPECT_EQ(rig.acted, QStringList{c.act});
        EXPECT_EQ(rig.chimes, std::vector<Chime>{Chime::whoosh});
        // A hello's price comes off the wallet as the server says; a gift's reply points are not applied.
        EXPECT_EQ(rig.inventory.points(), c.mode == Mode::hello ? 90 : 100);
        EXPECT_FALSE(rig.model->problem());
    }
}

TEST(Composer, OnItsWayForAMomentThenAGiftStartsAfresh)
{
    for (const Mode mode : {Mode::hello, Mode::gift}) {
        SCOPED_TRACE(mode == Mode::hello ? "hello" : "gift");
        ComposerRig rig;
        rig.own({QStringLiteral("costume.beanie")});
        ComposerModel& model = *rig.model;
        model.setHelloNote(Note::water);
        model.go(Step::place);
        rig.panel.setMode(mode);
        model.pickGift(Costume::beanie);
        model.go(Step::place);
        model.send();
        rig.settle();
        EXPECT_TRUE(model.sent());
        EXPECT_TRUE(model.sending());
        EXPECT_EQ(model.sendLabel(), QStringLiteral("On its way"));
        EXPECT_EQ(model.sendSymbol(), QStringLiteral("checkmark"));
        EXPECT_FALSE(model.canSend());
        model.send();  // pressed while it shows: nothing
        EXPECT_EQ(rig.social.sends.size(), 1);
        EXPECT_EQ(rig.toasts.toast(),
                  mode == Mode::gift ? std::optional<QString>(u"Beanie is on its way to "_qs + owncard::isolated(u"bo"_qs)) : std::nullopt);
        rig.work.advance(1.79);
        EXPECT_TRUE(model.sent());
        rig.work.advance(0.01);
        EXPECT_FALSE(model.sent());
        EXPECT_FALSE(model.sending());
        if (mode == Mode::gift) {
            EXPECT_EQ(model.gift(), std::nullopt);
            EXPECT_EQ(model.current(), Step::pick);
            EXPECT_FALSE(rig.panel.drafting());
        } else {
            EXPECT_EQ(model.gift(), Costume::beanie);
            EXPECT_EQ(model.step(), Step::place);
            EXPECT_EQ(model.helloNote(), Note::water);
        }
    }
}

TEST(Composer, AHelloHeldByQuietHoursSaysWhenItArrives)
{
    ComposerRig rig;
    const QTime now = rig.clock.now().time();
    rig.advance(std::chrono::milliseconds(60000 - now.second() * 1000 - now.msec()), 10s);
    // Quiet for one more minute: it arrives in 60 seconds, soon enough for no toast.
    rig.boQuietFor(1);
    rig.model->send();
    rig.settle();
    EXPECT_EQ(rig.toasts.toast(), std::nullopt);
    rig.work.advance(2);

    // 61 seconds away, on a clock whose local time then is 7:00 in the morning.
    rig.advance(59s, 10s);
    rig.boQuietFor(2);
    const QDateTime arrives = rig.clock.now().addSecs(61).toUTC();
    rig.clock.setTimeZone(QTimeZone(7 * 3600 - arrives.time().msecsSinceStartOfDay() / 1000));
    rig.model->send();
    rig.settle();
    const QString at = Fmt(rig.defaults, rig.translations, rig.words).time(rig.clock.local(arrives));
    EXPECT_EQ(QString(at).replace(QChar(0x202F), u' '), QStringLiteral("7:00 AM"));
    EXPECT_EQ(rig.toasts.toast(), QStringLiteral("Quiet hours there: it'll arrive at ") + at);

    // A gift into quiet hours says the same, not that it is on its way.
    rig.work.advance(2);
    rig.boQuietFor(3);
    rig.panel.setMode(Mode::gift);
    rig.own({QStringLiteral("costume.beanie")});
    rig.model->pickGift(Costume::beanie);
    rig.model->send();
    rig.settle();
    EXPECT_TRUE(rig.toasts.toast()->startsWith(QStringLiteral("Quiet hours there: it'll arrive at ")));
}

TEST(Composer, EveryFailureIsToldAndLeavesTheChoicesAndTheCollection)
{
    const struct {
        const char* reason;
        Mode mode;
        int requests;  // sends that reach the server
    } cases[] = {
        {"points", Mode::hello, 0},      {"not_yours", Mode::gift, 0}, {"not_friends", Mode::gift, 1},
        {"too_new", Mode::hello, 1},     {"full", Mode::gift, 1},      {"limit", Mode::hello, 1},
        {"offline", Mode::gift, 1},
    };
    const Inventory::Giver giver{QStringLiteral("ca-id"), QStringLiteral("ca"), QStringLiteral("razare"), {}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const QString reason = QString::fromLatin1(c.reason);
        ComposerRig rig(reason == QLatin1String("points") ? 9 : 100);
        // The scarf came as a gift from ca and is worn.
        rig.inventory.hold(Costume::scarf);
        rig.inventory.reveal(Costume::scarf, giver);
        rig.social.owned[rig.ana].append(QStringLiteral("costume.scarf"));
        rig.inventory.wear(Costume::scarf, Costume::Slot::neck);
        const auto record = rig.inventory.gifts().value(QStringLiteral("scarf"));
        ComposerModel& model = *rig.model;
        model.setHelloNote(Note::hugged);
        rig.panel.setMode(c.mode);
        model.pickGift(Costume::scarf);
        model.go(Step::place);
        if (reason == QLatin1String("not_yours"))
            rig.inventory.give(Costume::scarf);  // given away elsewhere meanwhile
        if (reason == QLatin1String("not_friends")) {
            rig.friendBo.id = rig.ca;
            model.setPerson(rig.friendBo);
        }
        if (reason == QLatin1String("offline"))
            rig.primary.route("POST", QStringLiteral("/v1/send"), [](const testsupport::TestServer::Request&) {
                return testsupport::TestServer::Response::stall();  // no answer within the client's wait
            });
        else if (c.requests && reason != QLatin1String("not_friends"))
            rig.refuseSends(reason);
        model.send();
        rig.settle();
        EXPECT_EQ(rig.sent("POST", QStringLiteral("/v1/send")), c.requests);
        EXPECT_EQ(model.problem(), rig.friends->link.problem(reason).message);
        EXPECT_FALSE(model.sending());
        EXPECT_FALSE(model.sent());
        EXPECT_TRUE(rig.acted.isEmpty());
        EXPECT_TRUE(rig.chimes.empty());
        EXPECT_EQ(rig.toasts.toast(), std::nullopt);
        EXPECT_TRUE(rig.friends->state.sentLog().isEmpty());
        EXPECT_EQ(model.mode(), c.mode);
        EXPECT_EQ(model.gift(), Costume::scarf);
        EXPECT_EQ(model.helloNote(), Note::hugged);
        EXPECT_EQ(model.step(), Step::place);
        if (reason != QLatin1String("not_yours")) {
            // Back whole: owned, with its giver's record, in its slot.
            EXPECT_TRUE(rig.inventory.owns(QStringLiteral("costume.scarf")));
            EXPECT_EQ(rig.inventory.gifts().value(QStringLiteral("scarf")), record);
            EXPECT_EQ(rig.inventory.gifts().value(QStringLiteral("scarf")).from, QStringLiteral("ca-id"));
            const auto worn = rig.inventory.equipped().find(Costume::Slot::neck);
            ASSERT_NE(worn, rig.inventory.equipped().end());
            EXPECT_EQ(worn->second, Costume::scarf);
        }
        // The next send, the mode or another friend clears the message.
        rig.panel.setMode(c.mode == Mode::hello ? Mode::gift : Mode::hello);
        EXPECT_EQ(model.problem(), std::nullopt);
    }
}

TEST(Composer, AGiftWhoseReplyIsLostIsNotTakenBackWhenTheServerHasIt)
{
    for (const bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "the server took it" : "the server never had it");
        ComposerRig rig;
        rig.own({QStringLiteral("costume.beanie")});
        // The server may have taken the gift when the reply is lost on the way.
        rig.primary.route("POST", QStringLiteral("/v1/send"), [&rig, accepted](const testsupport::TestServer::Request&) {
            if (accepted)
                rig.social.owned[rig.ana].removeAll(QStringLiteral("costume.beanie"));
            return testsupport::TestServer::Response::stall();
        });
        const int syncs = rig.sent("GET", QStringLiteral("/v1/wallet"));
        rig.panel.setMode(Mode::gift);
        rig.model->pickGift(Costume::beanie);
        rig.model->send();
        rig.settle();
        EXPECT_EQ(rig.sent("GET", QStringLiteral("/v1/wallet")), syncs + 1);  // the wallet asked at once
        // A gift the wallet shows gone went after all: "Can't reach the server" would no longer be true.
        EXPECT_EQ(rig.model->problem(),
                  accepted ? std::nullopt : std::optional(rig.friends->link.problem(QStringLiteral("offline")).message));
        EXPECT_EQ(rig.inventory.owns(QStringLiteral("costume.beanie")), !accepted);
    }
}

TEST(Composer, ASendOutlivesItsModel)
{
    ComposerRig rig;
    rig.panel.setMode(Mode::gift);
    rig.own({QStringLiteral("costume.beanie")});
    rig.model->pickGift(Costume::beanie);
    rig.model->send();
    rig.model.reset();  // the panel and its composer closed while the gift was on its way
    rig.settle();
    rig.work.advance(2);
    EXPECT_EQ(rig.friends->state.sentLog().size(), 1);
    EXPECT_EQ(rig.toasts.toast(), u"Beanie is on its way to "_qs + owncard::isolated(u"bo"_qs));
    EXPECT_EQ(rig.acted, QStringList{QStringLiteral("curtsy")});
    EXPECT_FALSE(rig.inventory.owns(QStringLiteral("costume.beanie")));
}

TEST(Composer, AnotherFriendClearsOnlyTheProblem)
{
    ComposerRig rig(9);
    ComposerModel& model = *rig.model;
    model.setHelloNote(Note::water);
    model.go(Step::way);
    model.send();
    ASSERT_TRUE(model.problem());
    friendsrecords::Person other = rig.friendBo;
    other.id = rig.ca;
    model.setPerson(rig.friendBo);  // the same friend again
    EXPECT_TRUE(model.problem());
    model.setPerson(other);
    EXPECT_EQ(model.problem(), std::nullopt);
    EXPECT_EQ(model.helloNote(), Note::water);
    EXPECT_EQ(model.step(), Step::way);
}

// A hello told as out of reach whose reply comes after all (the server had it): once the late reply
// has logged it, the composer no longer says the server can't be reached.
TEST(Composer, ALateSuccessTakesTheOfflineLineAway)
{
    ComposerRig rig;
    rig.friends->upkeep.start(&rig.ClientRig::model);
    rig.advance(5s);
    rig.alarms.advance(25s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.friends->link.isLive(); }, 10s));
    rig.settle();
    rig.primary.live.holdReplies = true;
    rig.model->send();
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.primary.requests(QStringLiteral("/v1/send")).size() == 1; }, 10s));
    rig.alarms.advance(12s);  // the ask gives up: the outcome is unknown
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.model->problem().has_value(); }, 10s));
    EXPECT_EQ(rig.model->problem(), rig.friends->link.problem(QStringLiteral("offline")).message);

    rig.primary.live.holdReplies = false;
    rig.primary.releaseReplies();
    rig.settle();
    ASSERT_EQ(rig.friends->state.sentLog().size(), 1);  // logged from the late reply
    EXPECT_EQ(rig.model->problem(), std::nullopt);
}
