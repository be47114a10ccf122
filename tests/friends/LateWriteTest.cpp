// A send whose reply did not come in time: the server may have carried it out all the same. The
// wallet and the sent log are read anew at the server's next answer, a reply that comes late is
// used for it, and the wallet goes on working.
#include "economy/Inventory.h"
#include "friends/SendRequest.h"
#include "friends/SentRecord.h"
#include "LiveRig.h"
#include "economy/Market.h"
#include "friends/FriendsReplies.h"

#include <QJsonArray>

namespace friendstest {
namespace {

using testsupport::TestServer;

constexpr qint64 startingPoints = 400;
constexpr qint64 sendCost = 30;
const QString hat = QStringLiteral("costume.beanie");  // common: 300 points at the market
constexpr qint64 hatPrice = 300;

// Ana, live, with bo as a friend; the wallet and the market served from the friends side's points,
// so that a send's cost and a purchase come off the same balance.
struct LateRig : LiveRig {
    QString ana = social.idOf(heldToken());
    QString bo = social.idOf(server.add(QStringLiteral("bo")));

    LateRig()
    {
        social.befriend(ana, bo);
        social.points.insert(ana, startingPoints);
        social.sendCosts = sendCost;
        primary.route("GET", QStringLiteral("/v1/wallet"), [this](const TestServer::Request&) {
            return TestServer::Response::json({{QStringLiteral("wallet"), wallet()}});
        });
        primary.route("POST", QStringLiteral("/v1/shop/buy"), [this](const TestServer::Request& request) {
            const QString item = request.json().value(QStringLiteral("item")).toString();
            if (item != hat || social.points.value(ana) < hatPrice)
                return TestServer::Response::refusal(QStringLiteral("points"));
            social.points[ana] -= hatPrice;
            social.owned[ana].append(item);
            return TestServer::Response::json({{QStringLiteral("item"), item}, {QStringLiteral("points"), social.points[ana]}});
        });
    }
    QJsonObject wallet() const
    {
        return {{QStringLiteral("points"), social.points.value(ana)},
                {QStringLiteral("owned"), QJsonArray::fromStringList(social.owned.value(ana))},
                {QStringLiteral("spinsSinceEpic"), 0},
                {QStringLiteral("paidThrough"), QStringLiteral("2026-03-01")},
                {QStringLiteral("tossesLeft"), 3}};
    }
    QJsonObject hello(const QString& move) const
    {
        return {{"to", bo}, {"kind", "hello"}, {"move", move}, {"place", "top"}, {"note", "hi"}};
    }
    int walletReads() const { return sent("GET", QStringLiteral("/v1/wallet")); }
};

using Sending = std::variant<FriendsSending::Delivered, ServerLink::Problem>;

} // namespace

TEST(FriendsLateWriteTest, ASendGivenUpIsReadAnewAtTheServersNextAnswerAndAPurchaseThenGoesThrough)
{
    enum class Ending {
        lateReply,     // the reply held past the ask's 12 s, then sent
        channelLost,   // the channel closes while the reply is held: it never comes
        httpsTimedOut, // over HTTPS, carried out and never answered
        httpsTrickled, // over HTTPS, carried out and its reply a byte at a time past the deadline
    };
    struct Case {
        const char* name;
        Ending ending;
        int sends;
        bool logged;  // the sends are in the sent log with the server's ids
    };
    const Case cases[] = {
        {"a reply after the ask was given up", Ending::lateReply, 1, true},
        {"two late replies, one reading", Ending::lateReply, 2, true},
        {"the channel lost with the reply", Ending::channelLost, 1, false},
        {"an HTTPS send that timed out", Ending::httpsTimedOut, 1, false},
        {"an HTTPS send whose reply trickled", Ending::httpsTrickled, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LateRig rig;
        FriendsClients& friends = rig.live();
        ASSERT_EQ(rig.inventory.points(), startingPoints);

        if (c.ending == Ending::httpsTimedOut || c.ending == Ending::httpsTrickled) {
            rig.primary.closeLive(1000);
            ASSERT_TRUE(testsupport::waitUntil([&] { return !friends.link.liveOpen(); }, 10s));
            // Carried out, and the reply lost on the way, or coming too slowly ever to end.
            const bool trickled = c.ending == Ending::httpsTrickled;
            rig.primary.route("POST", QStringLiteral("/v1/send"), [&rig, trickled](const TestServer::Request&) {
                rig.social.points[rig.ana] -= sendCost;
                const QString id = rig.social.send(rig.ana, rig.bo);
                if (!trickled)
                    return TestServer::Response::stall();
                return TestServer::Response::trickled(TestServer::Response::json({{QStringLiteral("id"), id}}),
                                                      200ms);
            });
            friends.link.setTransferTimeout(trickled ? 2s : 300ms);
            friends.link.setCallDeadline(1s);
        } else {
            rig.primary.live.holdReplies = true;
        }
        QList<std::optional<Sending>> ends(c.sends);
        for (int i = 0; i < c.sends; ++i)
            friends.sending.deliver(rig.hello(i == 0 ? QStringLiteral("flip") : QStringLiteral("twirl")),
                                    [&ends, i](Sending s) { ends[i] = std::move(s); });
        ASSERT_TRUE(testsupport::waitUntil([&] { return rig.primary.requests(QStringLiteral("/v1/send")).size() == c.sends; }, 10s));
        switch (c.ending) {
        case Ending::lateReply: rig.alarms.advance(12s); break;
        case Ending::channelLost: rig.primary.closeLive(1000); break;
        case Ending::httpsTimedOut:
        case Ending::httpsTrickled: break;
        }
        ASSERT_TRUE(testsupport::waitUntil([&] { return std::all_of(ends.cbegin(), ends.cend(), [](const auto& e) { return e.has_value(); }); }, 10s));
        for (const auto& end : ends)
            EXPECT_EQ(std::get<ServerLink::Problem>(*end).reason, QStringLiteral("offline"));
        EXPECT_TRUE(friends.link.outcomesUnknown());
        EXPECT_EQ(rig.inventory.points(), startingPoints);  // nothing known yet
        EXPECT_TRUE(friends.state.sentLog().isEmpty());

        // The server's next answer: the late replies themselves, or any other.
        const int wallets = rig.walletReads();
        rig.primary.live.holdReplies = false;
        if (c.ending == Ending::lateReply)
            rig.primary.releaseReplies();
        else
            friends.lists.refresh();
        rig.settle();

        const qint64 paid = startingPoints - c.sends * sendCost;
        EXPECT_EQ(rig.social.points.value(rig.ana), paid);
        EXPECT_EQ(rig.inventory.points(), paid);
        EXPECT_EQ(rig.walletReads(), wallets + 1);  // once, however many were given up
        EXPECT_FALSE(friends.link.outcomesUnknown());
        const QList<friendsrecords::Sent>& log = friends.state.sentLog();
        if (c.logged) {
            ASSERT_EQ(log.size(), c.sends);
            QStringList ids, moves;
            for (const auto& sent : log) {
                EXPECT_EQ(sent.to, rig.bo);
                EXPECT_EQ(sent.note, QStringLiteral("hi"));
                ASSERT_TRUE(sent.id);
                EXPECT_TRUE(rig.social.delivery(*sent.id));
                ids.append(*sent.id);
                moves.append(sent.move);
            }
            ids.removeDuplicates();
            EXPECT_EQ(ids.size(), c.sends);
            EXPECT_TRUE(moves.contains(QStringLiteral("flip")));
        } else {
            EXPECT_TRUE(log.isEmpty());  // no reply, no id to log it by
        }

        // Another answer reads nothing more.
        friends.lists.refresh();
        rig.settle();
        EXPECT_EQ(rig.walletReads(), wallets + 1);

        // A purchase the wallet now pays for.
        ASSERT_EQ(rig.inventory.offer(Collectible::find(hat).value())->kind, Inventory::Offer::Kind::ready);
        std::optional<std::optional<Inventory::Problem>> bought;
        rig.inventory.buy(Collectible::find(hat).value(), [&](std::optional<Inventory::Problem> p) { bought = std::move(p); });
        rig.settle();
        ASSERT_TRUE(bought);
        EXPECT_EQ(*bought, std::nullopt);
        EXPECT_EQ(rig.inventory.points(), paid - hatPrice);
        EXPECT_TRUE(rig.inventory.owns(hat));
    }
}

// A send the user asked for whose reply comes after the ask was given up: the attempt stays in
// the log as not known to have gone, and the late reply settles that same entry with the server's id.
TEST(FriendsLateWriteTest, ALateReplySettlesTheAttemptTheSendLogged)
{
    LateRig rig;
    FriendsClients& friends = rig.live();
    rig.primary.live.holdReplies = true;
    friendsrecords::Person bo;
    bo.id = rig.bo;
    bo.nickname = QStringLiteral("bo");
    const auto started = friends.sending.send({.to = bo, .move = MascotAct::grin, .note = Note(Note::hi)});
    ASSERT_TRUE(std::holds_alternative<FriendsSending::Send*>(started));
    std::optional<ServerLink::Problem> refused;
    QObject::connect(std::get<FriendsSending::Send*>(started), &FriendsSending::Send::refused,
                     [&refused](const ServerLink::Problem& p) { refused = p; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.primary.requests(QStringLiteral("/v1/send")).size() == 1; }, 10s));
    rig.alarms.advance(12s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return refused.has_value(); }, 10s));
    EXPECT_EQ(refused->reason, QStringLiteral("offline"));
    ASSERT_EQ(friends.state.sentLog().size(), 1);
    EXPECT_TRUE(friends.state.sentLog().first().unsettled());

    rig.primary.live.holdReplies = false;
    rig.primary.releaseReplies();
    rig.settle();
    ASSERT_EQ(friends.state.sentLog().size(), 1);
    const friendsrecords::Sent& sent = friends.state.sentLog().first();
    EXPECT_FALSE(sent.unsettled());
    ASSERT_TRUE(sent.id);
    EXPECT_TRUE(rig.social.delivery(*sent.id));
    EXPECT_EQ(sent.move, QStringLiteral("grin"));
    EXPECT_EQ(rig.inventory.points(), startingPoints - sendCost);
}

} // namespace friendstest

namespace friendstest {

// Which failures leave a write's outcome unknown, and when the wallet and sends are read again.
TEST(FriendsLateWriteTest, OnlyAWriteThatMayHaveBeenCarriedOutIsReadAgainAndAtTheNextAnswer)
{
    using Response = TestServer::Response;
    struct Case {
        const char* name;
        bool overLive;
        QByteArray method;
        std::function<Response()> reply;  // over HTTPS; over the channel there is none
        bool typed;         // read as a record that a reply {} does not make
        bool unknown;       // the outcome is unknown after the call
        int readsAtOnce;    // the reading asked for by the call's own answer
    };
    const Case cases[] = {
        {"a write over the channel, no reply in 12 s", true, "PUT", {}, false, true, 0},
        {"a read over the channel, no reply in 12 s", true, "GET", {}, false, false, 0},
        {"a write over HTTPS, no reply in time", false, "PUT", [] { return Response::stall(); }, false, true, 0},
        {"a write over HTTPS, the connection dropped", false, "PUT", [] { return Response::reset(); }, false, true, 0},
        {"a write over HTTPS, a 500 page", false, "PUT", [] { return Response::raw(500, "text/html", "<p>oops"); }, false, false, 0},
        {"a write over HTTPS, a JSON 500", false, "PUT", [] { return Response(500, "{}"); }, false, false, 0},
        {"a write over HTTPS, an HTML 200", false, "PUT", [] { return Response::raw(200, "text/html", "<p>hotel"); }, false, false, 0},
        {"a write over HTTPS, a success too long", false, "PUT",
         [] { return Response(200, "{}", "application/json", ServerLink::largestReply + 1); }, false, true, 0},
        {"a read over HTTPS, no reply in time", false, "GET", [] { return Response::stall(); }, false, false, 0},
        {"a write refused", false, "PUT", [] { return Response::refusal(QStringLiteral("full"), 409); }, false, false, 0},
        {"a write answered with a reply that does not read", false, "PUT", [] { return Response::json({}); }, true, false, 1},
        {"a write answered", false, "PUT", [] { return Response::json({{"id", "d1"}, {"deliverAfter", 0}}); }, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LateRig rig;
        FriendsClients& friends = rig.live();
        int reads = 0;
        QObject::connect(&friends.link, &ServerLink::outcomesToRead, [&reads] { ++reads; });
        const QString path = QStringLiteral("/v1/thing");
        if (c.overLive) {
            rig.primary.live.replyWith = [](const QJsonObject&) { return QString(); };
        } else {
            rig.primary.closeLive(1000);
            ASSERT_TRUE(testsupport::waitUntil([&] { return !friends.link.liveOpen(); }, 10s));
            friends.link.setTransferTimeout(300ms);
            rig.primary.route(c.method, path, [&c](const TestServer::Request&) { return c.reply(); });
        }
        bool ended = false;
        const auto framesBefore = rig.primary.liveFrames().size();
        const std::optional<QJsonObject> body = c.method == "GET" ? std::nullopt : std::optional(QJsonObject{});
        if (c.typed)
            friends.link.call<friendsrecords::Delivery>(QString::fromLatin1(c.method), path, body, true,
                                                        [&ended](auto) { ended = true; });
        else
            friends.link.answer(QString::fromLatin1(c.method), path, body, true, [&ended](auto) { ended = true; });
        if (c.overLive) {
            // The ask is on the server before its time runs out.
            ASSERT_TRUE(testsupport::waitUntil([&] { return rig.primary.liveFrames().size() > framesBefore; }, 10s));
            rig.alarms.advance(12s);
        }
        ASSERT_TRUE(testsupport::waitUntil([&] { return ended; }, 10s));
        EXPECT_EQ(friends.link.outcomesUnknown(), c.unknown);
        EXPECT_EQ(reads, c.readsAtOnce);

        // The server's next answer.
        rig.primary.live.replyWith = nullptr;
        friends.lists.refresh();
        rig.settle();
        EXPECT_EQ(reads, c.unknown ? 1 : c.readsAtOnce);
        EXPECT_FALSE(friends.link.outcomesUnknown());
    }
}

} // namespace friendstest
