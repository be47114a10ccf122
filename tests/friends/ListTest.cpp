#include "friends/FriendsReplies.h"
#include "friends/RecordSamples.h"
#include "friends/SocialRig.h"

#include "friends/FriendsSaved.h"

namespace {

using namespace friendstest;
using Kind = friendsrecords::Status::Kind;

const QString listsPath = QStringLiteral("/v1/friends");
const QString offlineMessage = QStringLiteral("Can't reach the server right now. It'll try again in a bit.");

QStringList idsOf(const QList<friendsrecords::Person>& people)
{
    QStringList ids;
    for (const friendsrecords::Person& person : people)
        ids.append(person.id);
    return ids;
}

// What reaches the server for an id that came from it: one encoded path segment, or nothing.
TEST(FriendsListTest, IdsInPathsAreOneSegmentOrNothingIsSent)
{
    struct Case {
        const char* id;
        const char* received;  // null: nothing sent
    };
    const Case cases[] = {
        {"a/b", "/v1/friends/a%2Fb/accept"},
        {"x?y", "/v1/friends/x%3Fy/accept"},
        {"#", "/v1/friends/%23/accept"},
        {"..", nullptr},
        {".", nullptr},
        {"", nullptr},
        {"ünï", "/v1/friends/%C3%BCn%C3%AF/accept"},
        {"%2F", "/v1/friends/%252F/accept"},
        {"a.b-c_d~e", "/v1/friends/a.b-c_d~e/accept"},
    };
    SocialRig rig;
    FriendsClients& friends = rig.joined();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        friends.state.setStatus({});
        const int before = int(rig.primary.requests().size());
        std::optional<std::optional<QString>> result;
        friends.lists.accept(person(QString::fromUtf8(c.id), QStringLiteral("x")),
                       [&result](std::optional<QString> message) { result = message; });
        rig.settle();
        ASSERT_TRUE(result);
        const QList<testsupport::TestServer::Request> requests = rig.primary.requests().mid(before);
        if (!c.received) {
            EXPECT_TRUE(requests.isEmpty());
            EXPECT_EQ(*result, offlineMessage);
            EXPECT_EQ(friends.state.status().kind, Kind::offline);
            continue;
        }
        ASSERT_FALSE(requests.isEmpty());
        EXPECT_EQ(requests.first().method, "POST");
        EXPECT_EQ(requests.first().path, QString::fromUtf8(c.received));
    }
    // Blocking and the removals build their paths the same way.
    friends.lists.block(person(QStringLiteral("a/b"), QStringLiteral("x")));
    friends.lists.act(QStringLiteral("DELETE"), FriendLists::friendPath(QStringLiteral("x?y")));
    friends.lists.act(QStringLiteral("DELETE"), FriendLists::friendPath(QStringLiteral("..")));
    rig.settle();
    EXPECT_EQ(rig.sent("POST", QStringLiteral("/v1/friends/a%2Fb/block")), 1);
    EXPECT_EQ(rig.sent("DELETE", QStringLiteral("/v1/friends/x%3Fy")), 1);
    EXPECT_EQ(rig.sent("DELETE", QStringLiteral("/v1/friends/..")), 0);
}

TEST(FriendsListTest, ARequestAcceptedThenBlockedAndARemovalEachEndWithTheServersLists)
{
    SocialRig rig;
    FriendsClients& friends = rig.joined();
    const QByteArray caToken = rig.server.add(QStringLiteral("ca"));
    const QString ca = rig.social.idOf(caToken);
    rig.social.request(rig.bo, rig.ana);
    rig.social.request(rig.ana, ca);
    bool done = false;
    friends.lists.refresh([&done] { done = true; });
    rig.settle();
    EXPECT_TRUE(done);
    EXPECT_EQ(idsOf(friends.state.incoming()), QStringList{rig.bo});
    EXPECT_EQ(idsOf(friends.state.outgoing()), QStringList{ca});
    EXPECT_EQ(friendsrecords::SavedRead::load(rig.defaults, rig.clock).saved.incoming, friends.state.incoming());

    std::optional<QString> message = QStringLiteral("unset");
    friends.lists.accept(friends.state.incoming().first(), [&message](std::optional<QString> m) { message = m; });
    rig.settle();
    EXPECT_FALSE(message);
    EXPECT_EQ(idsOf(friends.state.friends()), QStringList{rig.bo});
    EXPECT_TRUE(friends.state.incoming().isEmpty());

    friends.lists.act(QStringLiteral("DELETE"), FriendLists::friendPath(ca));  // a request taken back
    rig.settle();
    EXPECT_TRUE(friends.state.outgoing().isEmpty());
    friends.lists.block(friends.state.friends().first());
    rig.settle();
    EXPECT_TRUE(friends.state.friends().isEmpty());
    EXPECT_TRUE(rig.social.blocked(rig.ana, rig.bo));

    // Accepted, but the lists could not be fetched after: done all the same, shown offline.
    rig.social.request(ca, rig.ana);
    friends.lists.refresh();
    rig.settle();
    rig.primary.route("GET", listsPath, [](const auto&) { return testsupport::TestServer::Response(503, "", "text/html"); });
    message = QStringLiteral("unset");
    friends.lists.accept(friends.state.incoming().first(), [&message](std::optional<QString> m) { message = m; });
    rig.settle();
    EXPECT_FALSE(message);
    EXPECT_EQ(friends.state.status().kind, Kind::offline);
    EXPECT_EQ(idsOf(friends.state.incoming()), QStringList{ca});
}

TEST(FriendsListTest, AddingSaysFriendsOnlyForTheExactStatus)
{
    struct Case {
        const char* status;
        friendsrecords::Added::Kind kind;
    };
    for (const Case& c : {Case{"friends", friendsrecords::Added::Kind::friends}, Case{"Friends", friendsrecords::Added::Kind::requested},
                          Case{"", friendsrecords::Added::Kind::requested}}) {
        SCOPED_TRACE(c.status);
        SocialRig rig;
        FriendsClients& friends = rig.joined();
        rig.primary.route("POST", listsPath, [&c](const auto&) {
            return testsupport::TestServer::Response::json(
                {{"status", QString::fromUtf8(c.status)}, {"friend", QJsonObject{{"id", "p9"}, {"nickname", "Zoë"}, {"character", "razare"}, {"costumes", QJsonArray()}}}});
        });
        std::optional<std::variant<friendsrecords::Added, ServerLink::Problem>> result;
        friends.lists.add(QStringLiteral("XY12AB"), [&result](auto added) { result = added; });
        rig.settle();
        ASSERT_TRUE(result);
        ASSERT_TRUE(std::holds_alternative<friendsrecords::Added>(*result));
        EXPECT_EQ(std::get<friendsrecords::Added>(*result), (friendsrecords::Added{c.kind, QStringLiteral("Zoë"), QStringLiteral("p9")}));
        EXPECT_EQ(rig.primary.requests(listsPath).first().json(), (QJsonObject{{"code", "XY12AB"}}));
        EXPECT_EQ(rig.sent("GET", listsPath), 1);  // the lists, fetched before the answer
    }
}

TEST(FriendsListTest, AddingByCodeAgainstTheServerAndAConfirmedRefusalForgetsTheAccount)
{
    SocialRig rig;
    FriendsClients& friends = rig.joined();
    const QString boCode = rig.server.profile(rig.boToken).value("code").toString();
    const auto add = [&](const QString& code) {
        std::optional<std::variant<friendsrecords::Added, ServerLink::Problem>> result;
        friends.lists.add(code, [&result](auto added) { result = added; });
        rig.settle();
        return *result;
    };
    EXPECT_EQ(std::get<friendsrecords::Added>(add(boCode)), (friendsrecords::Added{friendsrecords::Added::Kind::requested, "bo", rig.bo}));
    EXPECT_EQ(idsOf(friends.state.outgoing()), QStringList{rig.bo});
    EXPECT_EQ(std::get<ServerLink::Problem>(add(QStringLiteral("NOPE99"))).reason, QStringLiteral("no_such_code"));
    EXPECT_EQ(friends.state.status().kind, Kind::idle);

    // The server no longer knows this computer, and says so to GET /v1/me too: the account goes
    // at once, not at some later poll.
    rig.server.accounts().remove(rig.anaToken);
    EXPECT_EQ(std::get<ServerLink::Problem>(add(boCode)).reason, QStringLiteral("signed_out"));
    EXPECT_EQ(rig.sent("GET", QStringLiteral("/v1/me")), 1);
    EXPECT_FALSE(friends.state.me());
    EXPECT_TRUE(rig.heldToken().isEmpty());
}

TEST(FriendsListTest, ANewCodeReplacesTheProfilesAndAnEmptyReplyKeepsTheOldOne)
{
    SocialRig rig;
    FriendsClients& friends = rig.joined();
    std::optional<QString> message = QStringLiteral("unset");
    friends.lists.newCode([&message](std::optional<QString> m) { message = m; });
    rig.settle();
    EXPECT_FALSE(message);
    EXPECT_EQ(friends.state.me()->code, QStringLiteral("NEW1"));

    rig.primary.route("POST", QStringLiteral("/v1/me/code"), [](const auto&) { return testsupport::TestServer::Response(200, ""); });
    friends.lists.newCode([&message](std::optional<QString> m) { message = m; });
    rig.settle();
    EXPECT_EQ(message, offlineMessage);
    EXPECT_EQ(friends.state.me()->code, QStringLiteral("NEW1"));
    EXPECT_EQ(friends.state.status().kind, Kind::offline);
}

TEST(FriendsListTest, ARefreshClearsAFailureButLeavesBusyAndOneForAReplacedAccountIsDropped)
{
    SocialRig rig;
    FriendsClients& friends = rig.joined();
    rig.social.befriend(rig.ana, rig.bo);
    for (const Kind before : {Kind::offline, Kind::failed, Kind::busy}) {
        friends.state.setStatus({before, {}});
        friends.lists.refresh();
        rig.settle();
        EXPECT_EQ(friends.state.status().kind, before == Kind::busy ? Kind::busy : Kind::idle);
    }
    friends.state.setFriends({});
    rig.defaults.remove(platform::keys::friends);
    friends.lists.refresh();
    friends.link.newGeneration();  // a recovery replaced the account meanwhile
    rig.settle();
    EXPECT_TRUE(friends.state.friends().isEmpty());
    EXPECT_FALSE(rig.defaults.contains(platform::keys::friends.name));

    // Signed out: the account is forgotten.
    rig.server.accounts().remove(rig.anaToken);
    friends.lists.refresh();
    rig.settle();
    EXPECT_FALSE(friends.state.me());
    EXPECT_EQ(friends.state.status().kind, Kind::failed);
}

// A friend action or a new code refused as signed out says so only once GET /v1/me is refused too;
// else it is told as out of reach, and the account stays.
TEST(FriendsListTest, AnActionRefusedAsSignedOutIsToldAsTheCheckOfTheProfileFound)
{
    const QString signedOut = QStringLiteral("The server doesn't know this computer any more. Join again.");
    struct Case {
        const char* name;
        bool newCode;  // else an accepted request
        int meRefused;
    };
    const Case cases[] = {
        {"accept 401, then 200 on GET /v1/me", false, 0},
        {"accept 401, then 401", false, 1},
        {"new code 401, then 200", true, 0},
        {"new code 401, then 401", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SocialRig rig;
        FriendsClients& friends = rig.joined();
        rig.social.request(rig.bo, rig.ana);
        const bool forgotten = c.meRefused > 0;
        rig.server.signOutWrongly.insert(c.newCode ? QStringLiteral("POST /v1/me/code")
                                                   : QStringLiteral("POST /v1/friends/%1/accept").arg(rig.bo),
                                         1);
        rig.server.signOutWrongly.insert(QStringLiteral("GET /v1/me"), c.meRefused);
        std::optional<std::optional<QString>> result;
        const auto told = [&result](std::optional<QString> message) { result = message; };
        if (c.newCode)
            friends.lists.newCode(told);
        else
            friends.lists.accept(person(rig.bo, QStringLiteral("bo")), told);
        rig.settle();
        ASSERT_TRUE(result);
        EXPECT_EQ(*result, forgotten ? signedOut : offlineMessage);
        EXPECT_EQ(friends.state.me().has_value(), !forgotten);
        EXPECT_EQ(friends.state.status().kind, forgotten ? Kind::failed : Kind::offline);
        EXPECT_FALSE(friends.lists.newCodeRunning());
        EXPECT_EQ(rig.sent("GET", QStringLiteral("/v1/me")), 1);
    }
}

} // namespace
