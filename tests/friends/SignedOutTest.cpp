// Who may sign this computer out: only the server, in its own words, and only once it says so to
// GET /v1/me as well. Against the test server over HTTPS on loopback.
#include "friends/SocialRig.h"

#include "support/LogCapture.h"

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

} // namespace
