// Who may sign this computer out: only the server, in its own words, and only once it says so to
// GET /v1/me as well. Against the test server over HTTPS on loopback.
#include "friends/FriendsReplies.h"
#include "friends/LiveRig.h"
#include "friends/SocialRig.h"

#include "activity/KeyStore.h"
#include "economy/WalletCall.h"
#include "friends/FriendsWallet.h"

namespace {

using namespace friendstest;
using Kind = friendsrecords::Status::Kind;
using Response = testsupport::TestServer::Response;

const QString joinAgain = QStringLiteral("The server doesn't know this computer any more. Join again.");

Response challenged(Response response)
{
    response.headers.append({QByteArray("WWW-Authenticate"), QByteArray(R"(Basic realm="Members only")")});
    return response;
}

// What answers every request, the confirming GET /v1/me included, when something stands in front
// of the server: none of it is the server's word.
const struct Proxy {
    const char* name;
    Response answer;
} proxies[] = {
    {"a password prompt", challenged(Response::raw(401, "text/html", "<html><body>Log in</body></html>"))},
    {"a challenge with a JSON refusal", challenged(Response::refusal(QStringLiteral("signed_out"), 401))},
    {"a portal's page called JSON", Response::raw(401, "application/json", "<html>Accept the terms</html>")},
};

// At start, with a token and no saved profile, the account is looked up behind the token: a proxy's
// 401 leaves the token where it is and registers nothing; the profile is found once it goes.
TEST(FriendsSignedOutTest, AProxysRefusalAtStartForgetsNothingAndRegistersNothing)
{
    for (const Proxy& proxy : proxies) {
        SCOPED_TRACE(proxy.name);
        SocialRig rig;
        rig.holdToken(rig.anaToken);
        rig.primary.inFront = proxy.answer;
        FriendsClients& friends = rig.started();
        rig.advance(5s);
        rig.advance(120s);
        EXPECT_GE(rig.sent("GET", QStringLiteral("/v1/me")), 1);
        EXPECT_EQ(rig.sent(QStringLiteral("/v1/register")), 0);
        EXPECT_EQ(rig.heldToken(), rig.anaToken);
        EXPECT_FALSE(friends.state.me());
        EXPECT_NE(friends.state.status().message, joinAgain);

        rig.primary.inFront.reset();
        rig.advance(600s);
        ASSERT_TRUE(friends.state.me());
        EXPECT_EQ(friends.state.me()->id, rig.ana);
        EXPECT_EQ(rig.server.profiles(), 2);  // ana and bo, no third
    }
}

// A running client behind a proxy that starts asking for a password: offline, the account, its
// lists and what waits kept; once the proxy is gone the next round goes on as before.
TEST(FriendsSignedOutTest, AProxysRefusalInARunningClientReadsOffline)
{
    for (const Proxy& proxy : proxies) {
        SCOPED_TRACE(proxy.name);
        SocialRig rig;
        rig.social.befriend(rig.ana, rig.bo);
        FriendsClients& friends = rig.joined(true);
        friends.lists.refresh();
        rig.settle();
        ASSERT_EQ(friends.state.friends().size(), 1);

        rig.primary.inFront = proxy.answer;
        const int before = rig.primary.requestCount();
        rig.poll();
        friends.lists.refresh();
        rig.advance(60s);
        EXPECT_GT(rig.primary.requestCount(), before);
        ASSERT_TRUE(friends.state.me());
        EXPECT_EQ(rig.heldToken(), rig.anaToken);
        EXPECT_EQ(friends.state.friends().size(), 1);
        EXPECT_TRUE(rig.defaults.contains(platform::keys::friends.name));
        EXPECT_EQ(friends.state.status().kind, Kind::offline);
        EXPECT_NE(friends.state.status().message, joinAgain);

        rig.primary.inFront.reset();
        rig.poll();
        EXPECT_EQ(friends.state.status().kind, Kind::idle);
        EXPECT_TRUE(friends.state.isJoined());
    }
}

// Every signed call a user makes, refused 401 "signed_out" once by something that speaks the
// server's words, over the live channel as the running app sends them. The refusal is checked with
// one GET /v1/me: the profile found, the call is offline and nothing goes, no "Join again"; refused
// too, the account is forgotten at once. Refusals that come together share the one check.
TEST(FriendsSignedOutTest, EverySignedCallsRefusalIsCheckedWithOneReadOfTheOwnProfile)
{
    struct Rig : LiveRig {
        KeyStore store{dir.filePath(QStringLiteral("days.json")), clock};
        QString bo = social.idOf(server.add(QStringLiteral("bo")));
        Rig() { model.days = &store; }
    };
    // Starts the call as the app does; `told` hears the reason it ended with, where it tells one.
    using Told = std::function<void(QString)>;
    using Start = std::function<void(Rig&, Told)>;
    const auto reasonOf = [](const auto& answer) {
        using Answer = std::decay_t<decltype(answer)>;
        if constexpr (std::is_same_v<Answer, std::optional<ServerLink::Problem>>)
            return answer ? answer->reason : QStringLiteral("ok");
        else
            return std::visit(
                [](const auto& one) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(one)>, ServerLink::Problem>)
                        return one.reason;
                    else
                        return QStringLiteral("ok");
                },
                answer);
    };
    const auto wallet = [reasonOf](auto use) -> Start {
        return [reasonOf, use](Rig& rig, Told told) {
            FriendsWallet through(rig.friends->link, rig.friends->state);
            WalletCall* call = use(through, &rig.friends->state);
            QObject::connect(call, &WalletCall::finished, [told](const WalletCall::Answer& answer) {
                told(std::holds_alternative<QByteArray>(answer) ? QStringLiteral("ok")
                                                                : std::get<WalletServer::Problem>(answer).reason);
            });
        };
    };
    const auto send = [reasonOf](const char* kind) -> Start {
        return [reasonOf, kind](Rig& rig, Told told) {
            QJsonObject body{{"to", rig.bo}, {"kind", kind}, {"move", "flip"}, {"place", "top"}, {"note", "hi"}};
            if (QByteArrayView(kind) == "gift")
                body.insert("costume", "beanie");
            rig.friends->sending.deliver(body, [reasonOf, told](auto answer) { told(reasonOf(answer)); });
        };
    };
    const struct Call {
        const char* name;
        QByteArray method;
        QString path;
        Start start;
        bool tells = true;
    } calls[] = {
        {"a hello", "POST", "/v1/send", send("hello")},
        {"a gift", "POST", "/v1/send", send("gift")},
        {"the wallet read", "GET", "/v1/wallet", wallet([](FriendsWallet& w, QObject* maker) { return w.wallet(maker); })},
        {"a spin", "POST", "/v1/spin", wallet([](FriendsWallet& w, QObject* maker) { return w.spin(maker); })},
        {"a throw", "POST", "/v1/toss", wallet([](FriendsWallet& w, QObject* maker) { return w.toss(0.5, 0.1, -0.1, maker); })},
        {"a rename", "PATCH", "/v1/me",
         [reasonOf](Rig& rig, Told told) {
             rig.friends->account.rename(QStringLiteral("anna"), [reasonOf, told](auto answer) { told(reasonOf(answer)); });
         }},
        {"a new profile key", "PUT", "/v1/me/words",
         [reasonOf](Rig& rig, Told told) {
             rig.friends->account.makeKey([reasonOf, told](auto answer) { told(reasonOf(answer)); });
         }},
        {"presence", "PUT", "/v1/presence", [](Rig& rig, Told) { rig.friends->presence.sayPresence(true); }, false},
        {"shared numbers", "PUT", "/v1/stats",
         [](Rig& rig, Told) {
             rig.store.record({KeyMonitor::Press{rig.clock.now().toMSecsSinceEpoch(), 0, 0, false}}, rig.clock.now());
             rig.store.publishPending();
             rig.friends->shared.shareStats(true);
         },
         false},
        {"adding by code", "POST", "/v1/friends",
         [reasonOf](Rig& rig, Told told) {
             rig.friends->lists.add(QStringLiteral("BO1234"), [reasonOf, told](auto answer) { told(reasonOf(answer)); });
         }},
    };
    for (const bool stands : {true, false}) {
        for (const Call& call : calls) {
            SCOPED_TRACE(std::string(call.name) + (stands ? ", GET /v1/me 200" : ", GET /v1/me 401"));
            Rig rig;
            FriendsClients& friends = rig.live();
            ASSERT_TRUE(friends.link.isLive());
            const QByteArray token = rig.heldToken();
            rig.primary.route(call.method, call.path, [](const auto&) { return Response::refusal(QStringLiteral("signed_out"), 401); });
            if (!stands)
                rig.server.accounts().remove(token);
            const int refusedBefore = rig.sent(call.method, call.path);
            const int meBefore = rig.sent("GET", QStringLiteral("/v1/me"));
            std::optional<QString> told;
            call.start(rig, [&told](QString reason) { told = std::move(reason); });
            rig.settle();
            EXPECT_EQ(rig.sent(call.method, call.path), refusedBefore + 1);
            EXPECT_EQ(rig.sent("GET", QStringLiteral("/v1/me")), meBefore + 1);
            if (call.tells) {
                ASSERT_TRUE(told);
                EXPECT_EQ(*told, stands ? QStringLiteral("offline") : QStringLiteral("signed_out"));
            }
            if (stands) {
                EXPECT_NE(friends.state.status().message, joinAgain);
                ASSERT_TRUE(friends.state.me());
                EXPECT_EQ(rig.heldToken(), token);
                EXPECT_TRUE(rig.defaults.contains(platform::keys::friends.name));
            } else {
                EXPECT_FALSE(friends.state.me());
                EXPECT_TRUE(rig.heldToken().isEmpty());
                EXPECT_FALSE(rig.defaults.contains(platform::keys::friends.name));
            }
        }
    }
}

// Refusals that come together, from every kind of caller, share one check.
TEST(FriendsSignedOutTest, RefusalsThatComeTogetherShareOneCheck)
{
    LiveRig rig;
    FriendsClients& friends = rig.live();
    for (const char* path : {"/v1/wallet", "/v1/shop", "/v1/toss"})
        rig.primary.route("GET", QString::fromLatin1(path), [](const auto&) { return Response::refusal(QStringLiteral("signed_out"), 401); });
    const int meBefore = rig.sent("GET", QStringLiteral("/v1/me"));
    FriendsWallet through(friends.link, friends.state);
    QStringList told;
    const auto hear = [&told](WalletCall* call) {
        QObject::connect(call, &WalletCall::finished, [&told](const WalletCall::Answer& answer) {
            told.append(std::holds_alternative<QByteArray>(answer) ? QStringLiteral("ok")
                                                                   : std::get<WalletServer::Problem>(answer).reason);
        });
    };
    hear(through.wallet(&friends.state));
    hear(through.prices(&friends.state));
    hear(through.board(&friends.state));
    rig.settle();
    EXPECT_EQ(told, (QStringList{"offline", "offline", "offline"}));
    EXPECT_EQ(rig.sent("GET", QStringLiteral("/v1/me")), meBefore + 1);
    EXPECT_TRUE(friends.state.isJoined());
}

} // namespace
