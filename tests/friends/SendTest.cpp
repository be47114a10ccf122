// What the user may send, the sends themselves, answers to visits, visits shown again and the
// local previews, against the test server on loopback.
#include "friends/PanelStandIn.h"
#include "friends/SendRequest.h"
#include "SocialRig.h"

#include "catalog/Collectible.h"
#include "catalog/MascotAct.h"
#include "economy/Inventory.h"
#include "friends/FriendsSaved.h"

namespace friendstest {
namespace {

struct SendRig : SocialRig {
    explicit SendRig(Kept kept = Kept::inMemory) : SocialRig(kept)
    {
        social.befriend(ana, bo);
        joined();
        friends->lists.refresh();
        settle();
    }
    void own(const QStringList& ids)
    {
        QSet<QString> owned = inventory.owned();
        for (const QString& id : ids)
            owned.insert(id);
        inventory.setOwned(owned);
    }
    friendsrecords::Visit visitFrom(const QString& from, std::optional<QString> id = QStringLiteral("v1")) const
    {
        return {.nickname = QStringLiteral("bo"), .character = QStringLiteral("razare"), .move = QStringLiteral("wink"),
                .at = 0, .from = from, .costume = {}, .note = {}, .id = std::move(id), .replied = {},
                .entrance = {}, .sentAt = {}, .free = {}};
    }
    // Answers a visit to its end.
    std::variant<QDateTime, ServerLink::Problem> reply(const friendsrecords::Visit& visit)
    {
        std::optional<std::variant<QDateTime, ServerLink::Problem>> result;
        friends->sending.reply(visit, [&](std::variant<QDateTime, ServerLink::Problem> r) { result = std::move(r); });
        settle();
        EXPECT_TRUE(result);
        return result.value_or(ServerLink::Problem{});
    }
};

QStringList raws(const QList<MascotAct>& acts)
{
    QStringList names;
    for (const MascotAct act : acts)
        names.append(Mascot::rawValue(act));
    return names;
}

} // namespace

TEST(FriendsSendTest, WithNothingOwnedEveryoneSendsThreeMovesAndTheRestAreLockedCommonsFirst)
{
    SendRig t;
    EXPECT_EQ(raws(t.friends->sending.sendable()), (QStringList{"wink", "grin", "nod"}));
    const QList<MascotAct> locked = t.friends->sending.notYetSendable();
    ASSERT_EQ(locked.size(), 45);
    EXPECT_FALSE(locked.contains(MascotAct::smooch));
    for (qsizetype i = 1; i < locked.size(); ++i) {
        const Rarity before = Collectible(locked[i - 1]).rarity(), now = Collectible(locked[i]).rarity();
        EXPECT_LE(before, now) << i;
        if (before == now) {
            EXPECT_LT(Mascot::englishTitle(locked[i - 1]), Mascot::englishTitle(locked[i])) << i;
        }
    }
    EXPECT_EQ(Collectible(locked.first()).rarity(), Rarity::common);

    EXPECT_EQ(t.friends->sending.sayable(Note::Kind::gift),
              (QList<Note>{Note::gotYouSomething, Note::madeMeThink, Note::wearWithPride, Note::justBecause}));
    EXPECT_TRUE(t.friends->sending.giftable().isEmpty());
}

TEST(FriendsSendTest, OwnedThingsJoinTheListsRarestFirst)
{
    SendRig t;
    t.own({"move.twirl", "move.flip", "move.moonwalk", "move.smooch", "move.bounce", "note.legendArrived",
           "costume.beanie"});
    EXPECT_EQ(raws(t.friends->sending.sendable()), (QStringList{"wink", "grin", "nod", "moonwalk", "flip", "twirl", "bounce"}));
    EXPECT_FALSE(t.friends->sending.notYetSendable().contains(MascotAct::smooch));
    EXPECT_FALSE(t.friends->sending.notYetSendable().contains(MascotAct::flip));
    EXPECT_EQ(t.friends->sending.notYetSendable().size(), 41);

    const QList<Note> hello = t.friends->sending.sayable(Note::Kind::hello);
    ASSERT_FALSE(hello.isEmpty());
    EXPECT_EQ(hello.first(), Note::legendArrived);
    EXPECT_EQ(hello.size(), 10);  // the nine built-in ones after it
    EXPECT_EQ(hello.at(1), Note::hi);

    t.inventory.wear(Costume::beanie, Costume(Costume::beanie).slot());
    EXPECT_EQ(t.friends->sending.giftable(), QList<Costume>{Costume::beanie});
}

// The bodies on the wire when a visit is answered.
TEST(FriendsSendTest, AReplyCarriesTheFavouriteMoveAndAWayInOnlyWhereOneShows)
{
    struct Case {
        const char* what;
        QStringList owned;
        std::optional<QString> favourite;
        std::optional<QString> entrance;
        QString move;
        std::optional<QString> sentEntrance;
    };
    const QList<Case> cases{
        {"no favourite", {}, {}, {}, QStringLiteral("wink"), {}},
        {"an everyday favourite", {}, QStringLiteral("nod"), {}, QStringLiteral("nod"), {}},
        {"smooch", {"move.smooch"}, QStringLiteral("smooch"), {}, QStringLiteral("wink"), {}},
        {"a favourite no longer owned", {}, QStringLiteral("flip"), {}, QStringLiteral("wink"), {}},
        {"the door", {"entrance.door"}, {}, QStringLiteral("door"), QStringLiteral("wink"), QStringLiteral("door")},
        {"the light", {}, {}, QStringLiteral("beam"), QStringLiteral("wink"), {}},
        {"a move that brings its own way in", {"entrance.door", "move.backIn"}, QStringLiteral("backIn"),
         QStringLiteral("door"), QStringLiteral("backIn"), {}},
    };
    for (const Case& c : cases) {
        SendRig t;
        t.own(c.owned);
        if (c.favourite)
            t.defaults.set(platform::keys::favoriteMove, *c.favourite);
        if (c.entrance)
            t.defaults.set(QStringLiteral("friendsEntrance"), *c.entrance);
        ASSERT_TRUE(std::holds_alternative<QDateTime>(t.reply(t.visitFrom(t.bo)))) << c.what;
        ASSERT_EQ(t.social.sends.size(), 1) << c.what;
        QJsonObject expected{{"to", t.bo}, {"kind", "hello"}, {"move", c.move}, {"place", "bottomRight"},
                             {"note", "hi"}, {"replyTo", "v1"}};
        if (c.sentEntrance)
            expected.insert(QStringLiteral("entrance"), *c.sentEntrance);
        QJsonObject body = t.social.sends.first();
        body.remove(QStringLiteral("look"));
        EXPECT_EQ(body, expected) << c.what;
    }
}

TEST(FriendsSendTest, TheLookGoesOnlyWhileOnlineIsSharedAndTheModelIsThere)
{
    for (const auto& [shared, model, look] : {std::tuple{"", true, true}, {"keys,online", true, true},
                                              {"keys,active", true, false}, {"", false, false}}) {
        SendRig t;
        if (*shared)
            t.defaults.set(platform::keys::friendsSee, QString::fromLatin1(shared));
        if (model)
            t.friends->upkeep.start(&t.model);
        t.model.tired = 1.0;
        t.reply(t.visitFrom(t.bo));
        ASSERT_EQ(t.social.sends.size(), 1);
        EXPECT_EQ(t.social.sends[0].value(QStringLiteral("look")).toString(), look ? "exhausted" : "")
            << shared << model;
    }
}

TEST(FriendsSendTest, AReplyToAVisitWithoutAnIdOrFromAStrangerSendsNothing)
{
    SendRig t;
    const QString stranger = t.social.idOf(t.server.add(QStringLiteral("cy")));
    for (const friendsrecords::Visit& visit : {t.visitFrom(t.bo, std::nullopt), t.visitFrom(stranger), t.visitFrom({})}) {
        const auto result = t.reply(visit);
        ASSERT_TRUE(std::holds_alternative<ServerLink::Problem>(result));
        EXPECT_EQ(std::get<ServerLink::Problem>(result).reason, QStringLiteral("not_friends"));
        EXPECT_EQ(std::get<ServerLink::Problem>(result).message, QStringLiteral("You're not friends any more."));
    }
    EXPECT_TRUE(t.social.sends.isEmpty());
    EXPECT_TRUE(t.friends->state.sentLog().isEmpty());
}

TEST(FriendsSendTest, ASuccessfulReplyIsLoggedMarkedPaidForAndSendsTheMascotOff)
{
    SendRig t;
    t.social.points[t.ana] = 30;
    t.social.sendCosts = 10;
    t.friends->state.setGuestbook({t.visitFrom(t.bo)});
    const auto result = t.reply(t.visitFrom(t.bo));
    ASSERT_TRUE(std::holds_alternative<QDateTime>(result));
    EXPECT_EQ(t.inventory.points(), 20);
    ASSERT_EQ(t.friends->state.sentLog().size(), 1);
    const friendsrecords::Sent& sent = t.friends->state.sentLog().first();
    EXPECT_EQ(sent.to, t.bo);
    EXPECT_EQ(sent.move, QStringLiteral("wink"));
    EXPECT_EQ(sent.note, QStringLiteral("hi"));
    EXPECT_EQ(sent.id, QStringLiteral("d1"));
    EXPECT_EQ(t.friends->state.guestbook().first().replied, true);
    EXPECT_EQ(t.friends->state.trip(), std::nullopt);
    t.advance(1600ms, 100ms);
    ASSERT_TRUE(t.friends->state.trip());
    EXPECT_EQ(t.friends->state.trip()->id, QStringLiteral("d1"));
}

TEST(FriendsSendTest, ARefusedSendChangesNothing)
{
    SendRig t;
    t.social.sendCosts = 10;  // ana has no points
    const auto result = t.reply(t.visitFrom(t.bo));
    ASSERT_TRUE(std::holds_alternative<ServerLink::Problem>(result));
    EXPECT_EQ(std::get<ServerLink::Problem>(result).reason, QStringLiteral("points"));
    EXPECT_TRUE(t.friends->state.sentLog().isEmpty());
    t.advance(5s, 100ms);
    EXPECT_EQ(t.friends->state.trip(), std::nullopt);
}

TEST(FriendsSendTest, TheSentLogKeepsTheFiftyNewest)
{
    SendRig t;
    for (int i = 1; i <= 51; ++i)
        t.friends->sending.noteSent({.to = t.bo, .move = QStringLiteral("wink"), .at = double(i), .costume = {}, .note = {},
                             .id = QString::number(i), .deliveredAt = {}, .seenAt = {}});
    ASSERT_EQ(t.friends->state.sentLog().size(), 50);
    EXPECT_EQ(t.friends->state.sentLog().first().id, QStringLiteral("51"));
    EXPECT_EQ(t.friends->state.sentLog().last().id, QStringLiteral("2"));
    EXPECT_EQ(friendsrecords::SavedRead::load(t.defaults, t.clock).saved.sent.size(), 50);
}

TEST(FriendsSendTest, TheGuestbookKeepsTheThirtyNewest)
{
    SendRig t;
    for (int i = 1; i <= 31; ++i) {
        friendsrecords::Hello hello;
        hello.id = QString::number(i);
        hello.from.id = t.bo;
        t.friends->inbox.shown(hello);
    }
    ASSERT_EQ(t.friends->state.guestbook().size(), 30);
    EXPECT_EQ(t.friends->state.guestbook().first().id, QStringLiteral("31"));
    EXPECT_EQ(t.friends->state.guestbook().last().id, QStringLiteral("2"));
}

TEST(FriendsSendTest, AReplayShowsThePastVisitAsAPreviewAndChangesNothing)
{
    SendRig t;
    friendsrecords::Visit gift = t.visitFrom(t.bo);
    gift.costume = QStringLiteral("beanie");
    gift.move = QStringLiteral("flip");
    EXPECT_TRUE(t.friends->visits.replay(gift));
    ASSERT_EQ(t.panel.shown.size(), 1);
    const PanelStandIn::Shown& shown = t.panel.shown[0];
    EXPECT_EQ(shown.hello.id, QStringLiteral("replay"));
    EXPECT_EQ(shown.hello.kind, QStringLiteral("gift"));
    EXPECT_EQ(shown.hello.move, std::nullopt);
    EXPECT_EQ(shown.outcome, friendsrecords::GiftOutcome::yours);
    EXPECT_TRUE(shown.preview);
    EXPECT_FALSE(shown.shushed);

    // From someone no longer a friend: as the visit remembers them.
    friendsrecords::Visit former = t.visitFrom(QStringLiteral("gone"));
    former.nickname = QStringLiteral("ex");
    former.character = QStringLiteral("boo");
    t.friends->visits.replay(former);
    const friendsrecords::Hello& hello = t.panel.shown.last().hello;
    EXPECT_EQ(hello.from.nickname, QStringLiteral("ex"));
    EXPECT_EQ(hello.from.character, QStringLiteral("boo"));
    EXPECT_TRUE(hello.from.costumes.isEmpty());
    EXPECT_EQ(hello.move, QStringLiteral("wink"));
    EXPECT_EQ(t.panel.shown.last().outcome, std::nullopt);
    EXPECT_TRUE(t.friends->state.guestbook().isEmpty());
    EXPECT_EQ(t.sent(QStringLiteral("/v1/inbox/seen")), 0);
}

TEST(FriendsSendTest, APreviewIsFromTheUserAndAGiftHasNeitherMoveNorWayIn)
{
    SendRig t;
    const friendsrecords::Hello gift = t.friends->sending.preview(MascotAct::flip, Costume::beanie, Note::justBecause,
                                                   Visitor::Place::top, Entrance::door);
    EXPECT_EQ(gift.id, QStringLiteral("preview"));
    EXPECT_EQ(gift.kind, QStringLiteral("gift"));
    EXPECT_EQ(gift.move, std::nullopt);
    EXPECT_EQ(gift.entrance, std::nullopt);
    EXPECT_EQ(gift.costume, QStringLiteral("beanie"));
    EXPECT_EQ(gift.note, QStringLiteral("justBecause"));
    EXPECT_EQ(gift.place, QStringLiteral("top"));
    EXPECT_EQ(gift.from.id, t.ana);
    EXPECT_EQ(gift.from.nickname, QStringLiteral("ana"));
    EXPECT_EQ(gift.from.favorite, std::nullopt);

    // A hello's way in goes with it whatever the move; the light is none.
    const friendsrecords::Hello hello = t.friends->sending.preview(MascotAct::backIn, std::nullopt, std::nullopt,
                                                    Visitor::Place::bottomRight, Entrance::door);
    EXPECT_EQ(hello.kind, QStringLiteral("hello"));
    EXPECT_EQ(hello.move, QStringLiteral("backIn"));
    EXPECT_EQ(hello.entrance, QStringLiteral("door"));
    EXPECT_EQ(t.friends->sending.preview(MascotAct::wink, std::nullopt, std::nullopt, Visitor::Place::left, Entrance::beam).entrance,
              std::nullopt);
}

} // namespace friendstest

namespace friendstest {
namespace {

using Request = FriendsSending::SendRequest;

// ana's wallet, the server's, holding so many points on both sides.
void holdPoints(SendRig& t, qint64 points)
{
    t.social.points[t.ana] = points;
    Inventory::Wallet wallet;
    wallet.points = points;
    wallet.owned = t.inventory.owned().values();
    t.inventory.apply(wallet);
}

// Sends to its end; the outcome, or none while it has not ended.
struct Outcome {
    std::optional<FriendsSending::Delivered> sent;
    std::optional<ServerLink::Problem> refused;
};
Outcome sendThrough(SendRig& t, const Request& request)
{
    Outcome outcome;
    const auto started = t.friends->sending.send(request);
    if (const auto* problem = std::get_if<ServerLink::Problem>(&started)) {
        outcome.refused = *problem;
        return outcome;
    }
    FriendsSending::Send* send = std::get<FriendsSending::Send*>(started);
    QObject::connect(send, &FriendsSending::Send::sent, [&outcome](const FriendsSending::Delivered& d) { outcome.sent = d; });
    QObject::connect(send, &FriendsSending::Send::refused, [&outcome](const ServerLink::Problem& p) { outcome.refused = p; });
    t.settle();
    return outcome;
}

} // namespace

// The composer's hello and gift and the quick hi, as the screens ask for them: the body, the
// points, the sent log and the wallet after each, and what a refusal leaves.
TEST(FriendsSendTest, ASendRequestIsDeliveredLoggedAndPaidForOrLeavesNothingBehind)
{
    struct Case {
        const char* name;
        bool gift;
        bool quick;
        qint64 points;             // ana's on both sides before
        const char* refusal;       // the server's, or none
        const char* problem;       // how it ends when not sent
        int requests;              // sends that reach the server
        QJsonObject body;          // without "to" and "look"
        qint64 pointsAfter;
    };
    const QJsonObject hello{{"kind", "hello"}, {"move", "grin"}, {"place", "top"}, {"entrance", "door"}, {"note", "hugged"}};
    const QJsonObject gift{{"kind", "gift"}, {"costume", "beanie"}, {"place", "left"}, {"note", "gotYouSomething"}};
    const QJsonObject quick{{"kind", "hello"}, {"move", "peekIn"}, {"place", "bottomRight"}, {"note", "hi"}, {"quick", true}};
    const Case cases[] = {
        {"the composer's hello", false, false, 30, nullptr, nullptr, 1, hello, 20},
        {"the composer's gift, which costs nothing", true, false, 30, nullptr, nullptr, 1, gift, 30},
        {"the quick hi", false, true, 10, nullptr, nullptr, 1, quick, 0},
        {"too few points, asked nowhere", false, true, 9, nullptr, "points", 0, {}, 9},
        {"a hello the server refuses", false, false, 30, "limit", "limit", 1, hello, 30},
        {"a gift the server refuses", true, false, 30, "full", "full", 1, gift, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SendRig t;
        t.social.sendCosts = 10;
        t.own({"costume.beanie"});
        t.social.owned[t.ana].append(QStringLiteral("costume.beanie"));
        holdPoints(t, c.points);
        if (c.refusal)
            t.primary.route("POST", QStringLiteral("/v1/send"), [&c](const auto&) {
                return testsupport::TestServer::Response::refusal(QString::fromLatin1(c.refusal), 409);
            });
        const friendsrecords::Person bo = t.friends->state.friends().value(0);
        Request request{.to = bo, .move = MascotAct::grin};
        if (c.quick) {
            request = {.to = bo, .move = MascotAct::peekIn, .note = Note(Note::hi), .quick = true,
                       .price = FriendsSending::helloPrice};
        } else if (c.gift) {
            request = {.to = bo, .move = MascotAct::curtsy, .gift = Costume(Costume::beanie),
                       .note = Note(Note::gotYouSomething), .place = Visitor::Place::left, .entrance = Entrance::door};
        } else {
            request = {.to = bo, .move = MascotAct::grin, .note = Note(Note::hugged), .place = Visitor::Place::top,
                       .entrance = Entrance::door, .price = FriendsSending::helloPrice};
        }
        const Outcome outcome = sendThrough(t, request);

        EXPECT_EQ(t.sent("POST", QStringLiteral("/v1/send")), c.requests);
        EXPECT_EQ(t.inventory.points(), c.pointsAfter);
        const QList<friendsrecords::Sent>& log = t.friends->state.sentLog();
        if (c.problem) {
            ASSERT_TRUE(outcome.refused);
            EXPECT_EQ(outcome.refused->reason, QString::fromLatin1(c.problem));
            EXPECT_FALSE(outcome.sent);
            EXPECT_TRUE(log.isEmpty());  // the attempt taken out again
            EXPECT_TRUE(t.inventory.owns(QStringLiteral("costume.beanie")));  // a gift back whole
            t.advance(5s, 100ms);
            EXPECT_EQ(t.friends->state.trip(), std::nullopt);
            continue;
        }
        ASSERT_TRUE(outcome.sent);
        QJsonObject body = t.social.sends.value(0);
        EXPECT_EQ(body.take(QStringLiteral("to")), QJsonValue(t.bo));
        body.remove(QStringLiteral("look"));
        EXPECT_EQ(body, c.body);
        ASSERT_EQ(log.size(), 1);
        EXPECT_EQ(log.first().id, outcome.sent->id);
        EXPECT_FALSE(log.first().unsettled());
        EXPECT_EQ(log.first().to, t.bo);
        EXPECT_EQ(log.first().move, c.gift ? QStringLiteral("wink") : c.body.value("move").toString());
        EXPECT_EQ(log.first().costume, c.gift ? std::optional<QString>(QStringLiteral("beanie")) : std::nullopt);
        EXPECT_EQ(log.first().note, c.body.value("note").toString());
        EXPECT_EQ(t.inventory.owns(QStringLiteral("costume.beanie")), !c.gift);
        EXPECT_EQ(friendsrecords::SavedRead::load(t.defaults, t.clock).saved.sent, log);
        t.advance(1600ms, 100ms);
        ASSERT_TRUE(t.friends->state.trip());  // the user's mascot on its way
        EXPECT_EQ(t.friends->state.trip()->id, outcome.sent->id);
    }
}

// A send the server carried out whose reply never came: the app ended with it under way. The
// client made again from what it stored shows the attempt as not known to have gone, and the
// receipt of the delivery settles it; nothing is logged twice.
TEST(FriendsSendTest, AnAttemptCutShortIsShownAfterARestartAndSettledByItsReceipt)
{
    SendRig t(ClientRig::Kept::onFile);
    t.social.sendCosts = 10;
    holdPoints(t, 30);
    QString delivered;
    t.primary.route("POST", QStringLiteral("/v1/send"), [&t, &delivered](const auto&) {
        t.social.points[t.ana] -= 10;
        delivered = t.social.send(t.ana, t.bo);
        return testsupport::TestServer::Response::stall();
    });
    const friendsrecords::Person bo = t.friends->state.friends().value(0);
    const auto started = t.friends->sending.send({.to = bo, .move = MascotAct::nod, .note = Note(Note::water),
                                                  .price = FriendsSending::helloPrice});
    ASSERT_TRUE(std::holds_alternative<FriendsSending::Send*>(started));
    ASSERT_TRUE(testsupport::waitUntil([&] { return t.sent("POST", QStringLiteral("/v1/send")) == 1; }, 10s));
    ASSERT_EQ(t.friends->state.sentLog().size(), 1);
    EXPECT_TRUE(t.friends->state.sentLog().first().unsettled());

    // Ended there, and started again: the stored log still holds the attempt.
    t.joined();
    ASSERT_EQ(t.friends->state.sentLog().size(), 1);
    const friendsrecords::Sent attempt = t.friends->state.sentLog().first();
    EXPECT_TRUE(attempt.unsettled());
    EXPECT_FALSE(attempt.id);
    EXPECT_EQ(attempt.to, t.bo);
    EXPECT_EQ(attempt.move, QStringLiteral("nod"));
    EXPECT_EQ(attempt.note, QStringLiteral("water"));

    // bo's computer takes it in; ana's next round reads the receipt.
    ASSERT_FALSE(delivered.isEmpty());
    t.social.acknowledge(delivered);
    t.poll();
    ASSERT_EQ(t.friends->state.sentLog().size(), 1);
    const friendsrecords::Sent settled = t.friends->state.sentLog().first();
    EXPECT_FALSE(settled.unsettled());
    EXPECT_EQ(settled.id, delivered);
    EXPECT_TRUE(settled.deliveredAt);
    EXPECT_EQ(friendsrecords::SavedRead::load(t.defaults, t.clock).saved.sent.first(), settled);
}

} // namespace friendstest

namespace friendstest {

// A gift whose reply is lost on the way: the wallet, read at once, says whether the server took it.
// Taken, the logged attempt stands as sent; not taken, it goes and the costume is back.
TEST(FriendsSendTest, AGiftWhoseReplyIsLostIsSettledByTheWallet)
{
    for (const bool taken : {true, false}) {
        SCOPED_TRACE(taken ? "the server took it" : "the server never had it");
        SendRig t;
        t.own({"costume.beanie"});
        t.social.owned[t.ana].append(QStringLiteral("costume.beanie"));
        holdPoints(t, 30);
        t.walletOnline = true;
        t.primary.route("POST", QStringLiteral("/v1/send"), [&t, taken](const auto&) {
            if (taken)
                t.social.owned[t.ana].removeAll(QStringLiteral("costume.beanie"));
            return testsupport::TestServer::Response::stall();
        });
        t.primary.route("GET", QStringLiteral("/v1/wallet"), [&t](const auto&) {
            return testsupport::TestServer::Response::json(
                {{QStringLiteral("wallet"), QJsonObject{{QStringLiteral("points"), t.social.points.value(t.ana)},
                                                        {QStringLiteral("owned"), QJsonArray::fromStringList(t.social.owned.value(t.ana))},
                                                        {QStringLiteral("spinsSinceEpic"), 0},
                                                        {QStringLiteral("paidThrough"), QStringLiteral("2026-03-01")},
                                                        {QStringLiteral("tossesLeft"), 3}}}});
        });
        const Outcome outcome = sendThrough(t, {.to = t.friends->state.friends().value(0), .move = MascotAct::curtsy,
                                                .gift = Costume(Costume::beanie)});
        ASSERT_TRUE(outcome.refused);
        EXPECT_EQ(outcome.refused->reason, QStringLiteral("offline"));
        EXPECT_EQ(t.inventory.owns(QStringLiteral("costume.beanie")), !taken);
        const QList<friendsrecords::Sent>& log = t.friends->state.sentLog();
        if (taken) {
            ASSERT_EQ(log.size(), 1);
            EXPECT_FALSE(log.first().unsettled());
            EXPECT_EQ(log.first().costume, QStringLiteral("beanie"));
        } else {
            EXPECT_TRUE(log.isEmpty());
        }
    }
}

} // namespace friendstest
