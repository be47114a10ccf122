#include "friends/FriendsReplies.h"
#include "friends/HelloRecord.h"
#include "friends/LiveRig.h"
#include "friends/PersonRecord.h"

#include <QJsonArray>

namespace {

using namespace friendstest;
using Upgrade = LiveRig::Live::Upgrade;

// --- opening, confirming, the catch-up ---

TEST(FriendsLiveTest, TheChannelOpensOnThePrimaryHostWithTheTokenAndTheVersionOnly)
{
    LiveRig rig;
    rig.joined();
    EXPECT_EQ(rig.upgrades(), 0);
    rig.alarms.advance(25s);
    ASSERT_TRUE(rig.confirmed());
    const auto upgrade = rig.primary.requests(QStringLiteral("/v1/live")).first();
    EXPECT_EQ(upgrade.method, QByteArray("GET"));
    EXPECT_EQ(upgrade.headers.value("authorization"), "Bearer " + rig.heldToken());
    EXPECT_EQ(upgrade.headers.value("x-vantel-version"), ServerLink::versionHeader().toUtf8());
    EXPECT_EQ(rig.primary.liveSockets(), 1);
}

TEST(FriendsLiveTest, TheFirstPongSaysPresenceThenPollsThenRefreshesTheListsThenSyncsTheWallet)
{
    LiveRig rig;
    rig.joined();
    const qsizetype before = rig.primary.requests().size();
    rig.alarms.advance(25s);
    ASSERT_TRUE(rig.confirmed());
    rig.settle();
    QStringList order;
    for (const auto& request : rig.primary.requests().mid(before))
        if (request.path != QLatin1StringView("/v1/live") && request.method != "PATCH")
            order.append(QString::fromLatin1(request.method) + u' ' + request.path);
    // (The wallet sync may go on with what it has to send.)
    EXPECT_EQ(order.mid(0, 5), QStringList({"PUT /v1/presence", "GET /v1/inbox", "GET /v1/friends", "GET /v1/duels",
                                            "GET /v1/wallet"}));
    // All of it over the channel, and a first text ping with it.
    EXPECT_EQ(rig.overHttps(QStringLiteral("/v1/inbox")), 0);
    EXPECT_EQ(rig.pings(), 1);
}

TEST(FriendsLiveTest, WhileASocketIsOpeningTheTickPollsNothing)
{
    LiveRig rig;
    rig.primary.live.upgrades = Upgrade::stall;
    rig.joined();
    const int polls = rig.sent(QStringLiteral("/v1/inbox"));
    rig.alarms.advance(25s);  // the tick that opens
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.upgrades() == 1; }, 10s));  // held by the server
    rig.settle();
    EXPECT_TRUE(rig.friends->link.liveOpen());
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/inbox")), polls);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/wallet")), 0);
    // The socket that never answers its ping is dropped by the first tick more than 20 s after it
    // opened (60 s), and that tick polls.
    rig.alarms.advance(29s);
    rig.settle();
    EXPECT_TRUE(rig.friends->link.liveOpen());
    rig.advance(1s);
    EXPECT_FALSE(rig.friends->link.liveOpen());
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/inbox")), polls + 1);
}

TEST(FriendsLiveTest, NoServerSetNoSocket)
{
    LiveRig rig;
    rig.joined();
    rig.defaults.remove(platform::keys::primaryHost);
    rig.friends->upkeep.keepLive();
    rig.settle();
    EXPECT_FALSE(rig.friends->link.liveOpen());
    EXPECT_EQ(rig.upgrades(), 0);
}

// --- back-off ---

TEST(FriendsLiveTest, LostSocketsWaitFifteenSecondsDoublingToFiveMinutesAndOnlyAFirstPongResetsIt)
{
    LiveRig rig;
    rig.primary.live.upgrades = Upgrade::refuse;
    FriendsClients& friends = rig.joined();
    // Opens now, is lost, and the next may open only `wait` seconds later.
    const auto lostThenWaits = [&](int wait) {
        const int before = rig.upgrades();
        friends.upkeep.keepLive();
        ASSERT_TRUE(testsupport::waitUntil([&] { return rig.upgrades() == before + 1; }, 10s));
        ASSERT_TRUE(testsupport::waitUntil([&] { return !friends.link.liveOpen(); }, 10s));
        rig.clock.advance(std::chrono::seconds(wait) - 1ms);
        friends.upkeep.keepLive();
        rig.settle();  // a socket on its way would be refused first
        EXPECT_EQ(rig.upgrades(), before + 1) << "opened before " << wait << " s";
        rig.clock.advance(1ms);
    };
    for (const int wait : {15, 30, 60})
        lostThenWaits(wait);
    // Sleep and wake close the channel but do not forgive the failures.
    rig.session.sleep();
    rig.session.wake();
    for (const int wait : {120, 240, 300, 300})
        lostThenWaits(wait);

    rig.primary.live.upgrades = Upgrade::accept;
    friends.upkeep.keepLive();
    ASSERT_TRUE(rig.confirmed());
    rig.settle();
    rig.primary.live.upgrades = Upgrade::refuse;
    rig.primary.closeLive(1000);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !friends.link.liveOpen(); }, 10s));
    rig.clock.advance(15s);
    lostThenWaits(30);
}

// --- keeping it alive ---

TEST(FriendsLiveTest, ATextPingGoesSixtySecondsAfterTheLastAndAnUnansweredOneDropsAfterTwenty)
{
    LiveRig rig;
    FriendsClients& friends = rig.live();
    ASSERT_EQ(rig.pings(), 1);
    rig.clock.advance(59s);
    friends.upkeep.keepLive();
    rig.settle();  // a ping sent would have its pong first
    EXPECT_EQ(rig.pings(), 1);
    rig.clock.advance(1s);
    friends.upkeep.keepLive();
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.pings() == 2; }, 10s));
    rig.settle();  // its pong

    // Unanswered: kept at 20 s, dropped past it.
    rig.primary.live.answerPings = false;
    rig.clock.advance(60s);
    friends.upkeep.keepLive();
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.pings() == 3; }, 10s));
    rig.clock.advance(20s);
    friends.upkeep.keepLive();
    EXPECT_TRUE(friends.link.isLive());
    rig.clock.advance(1s);
    friends.upkeep.keepLive();
    EXPECT_FALSE(friends.link.liveOpen());
    EXPECT_FALSE(friends.link.isLive());
}

// --- notices and closing ---

TEST(FriendsLiveTest, OnlyTheExactLowerCaseNoticesAct)
{
    LiveRig rig;
    rig.live();
    const int inbox = rig.sent(QStringLiteral("/v1/inbox"));
    const int lists = rig.sent(QStringLiteral("/v1/friends"));
    for (const char* noise : {"Inbox", " inbox", "inbox ", "FRIENDS", "receipt", "pong!"})
        rig.primary.sendLive(QString::fromLatin1(noise));
    rig.heardAll();
    rig.settle();
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/inbox")), inbox);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/friends")), lists);

    rig.primary.sendLive(QStringLiteral("inbox"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.sent(QStringLiteral("/v1/inbox")) == inbox + 1; }, 10s));
    rig.settle();
    rig.primary.sendLive(QStringLiteral("receipts"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.sent(QStringLiteral("/v1/inbox")) == inbox + 2; }, 10s));
    rig.primary.sendLive(QStringLiteral("friends"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.sent(QStringLiteral("/v1/friends")) == lists + 1; }, 10s));
}

TEST(FriendsLiveTest, ACloseWithTheMovedCodeForgetsTheAccountAndDoesNotReconnect)
{
    LiveRig rig;
    FriendsClients& friends = rig.live();
    rig.primary.closeLive(4001);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !friends.state.me(); }, 10s));
    EXPECT_TRUE(friends.state.movedAt().has_value());
    EXPECT_TRUE(rig.defaults.contains(platform::keys::profileMovedAt.name));
    EXPECT_TRUE(rig.defaults.get(platform::keys::friendsLeft));
    EXPECT_TRUE(rig.heldToken().isEmpty());
    const int upgrades = rig.upgrades();
    friends.upkeep.keepLive();
    rig.settle();  // the token is read, and none found
    EXPECT_EQ(rig.upgrades(), upgrades);
    EXPECT_FALSE(friends.link.liveOpen());
}

// --- calls over the channel ---

struct Reply {
    std::optional<ServerLink::Answer> answer;
    void operator()(ServerLink::Answer a) { answer = std::move(a); }
};

TEST(FriendsLiveTest, CallsTravelOverTheChannelWithIdsThatGoOnAcrossAReconnectAndAnswerInEitherOrder)
{
    LiveRig rig;
    FriendsClients& friends = rig.live();
    const qsizetype before = rig.askFrames().size();
    rig.primary.live.holdReplies = true;
    auto me = std::make_shared<Reply>();
    auto lists = std::make_shared<Reply>();
    friends.link.answer(QStringLiteral("GET"), QStringLiteral("/v1/me"), std::nullopt, true, [me](auto a) { (*me)(a); });
    friends.link.answer(QStringLiteral("POST"), QStringLiteral("/v1/nowhere"), QJsonObject{{"ids", QJsonArray{"h1"}}}, true,
                   [lists](auto a) { (*lists)(a); });
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.askFrames().size() == before + 2; }, 10s));
    rig.primary.releaseReplies();  // the second answered first
    ASSERT_TRUE(testsupport::waitUntil([&] { return me->answer && lists->answer; }, 10s));
    ASSERT_TRUE(std::holds_alternative<QByteArray>(*me->answer));
    EXPECT_TRUE(std::get<QByteArray>(*me->answer).startsWith("{\"me\":{"));
    ASSERT_TRUE(std::holds_alternative<ServerLink::Problem>(*lists->answer));  // no route: refused
    EXPECT_EQ(std::get<ServerLink::Problem>(*lists->answer).reason, QStringLiteral("not_found"));

    const QList<QJsonObject> frames = rig.askFrames().mid(before);
    const qint64 first = frames[0].value("id").toInteger();
    EXPECT_EQ(frames[1].value("id").toInteger(), first + 1);
    EXPECT_EQ(frames[0].value("m").toString(), QStringLiteral("GET"));
    EXPECT_EQ(frames[0].value("p").toString(), QStringLiteral("/v1/me"));
    EXPECT_EQ(frames[0].value("b").toObject(), QJsonObject());
    EXPECT_EQ(frames[1].value("b").toObject().value("ids").toArray(), QJsonArray{"h1"});
    EXPECT_EQ(rig.overHttps(QStringLiteral("/v1/me")), 1);  // only the one that found the profile again

    // Lost and opened again: the ids go on.
    rig.primary.live.holdReplies = false;
    rig.primary.closeLive(1000);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !friends.link.liveOpen(); }, 10s));
    rig.clock.advance(15s);
    friends.upkeep.keepLive();
    ASSERT_TRUE(rig.confirmed());
    rig.settle();
    auto again = std::make_shared<Reply>();
    friends.link.answer(QStringLiteral("GET"), QStringLiteral("/v1/me"), std::nullopt, true, [again](auto a) { (*again)(a); });
    ASSERT_TRUE(testsupport::waitUntil([&] { return again->answer.has_value(); }, 10s));
    const QList<QJsonObject> all = rig.askFrames();
    EXPECT_GT(all.last().value("id").toInteger(), first + 1);
    for (qsizetype i = 1; i < all.size(); ++i)
        EXPECT_EQ(all[i].value("id").toInteger(), all[i - 1].value("id").toInteger() + 1);
    EXPECT_EQ(all.first().value("id").toInteger(), 1);
}

// A new code asked for, then a rename: the server carries them out in that order, so the new
// code's answer still holds the old name, and it comes last. The name stays, the code is taken,
// and the server is asked once what holds.
TEST(FriendsLiveTest, AnOlderProfileAnsweringAfterANewerOneLeavesTheNewerName)
{
    LiveRig rig;
    FriendsClients& friends = rig.live();
    const QString oldCode = friends.state.me()->code;
    const auto profileReads = [&rig] {
        const QList<QJsonObject> frames = rig.askFrames();
        return std::count_if(frames.cbegin(), frames.cend(), [](const QJsonObject& f) {
            return f.value("m").toString() == QLatin1StringView("GET")
                && f.value("p").toString() == QLatin1StringView("/v1/me");
        });
    };
    const auto readsBefore = profileReads();
    const qsizetype before = rig.askFrames().size();
    rig.primary.live.holdReplies = true;
    friends.lists.newCode();
    friends.account.rename(QStringLiteral("zed"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.askFrames().size() == before + 2; }, 10s));
    rig.primary.live.holdReplies = false;
    rig.primary.releaseReplies();  // the rename's answer first
    rig.settle();
    EXPECT_EQ(friends.state.me()->nickname, QStringLiteral("zed"));
    EXPECT_NE(friends.state.me()->code, oldCode);
    EXPECT_EQ(profileReads(), readsBefore + 1);
}

TEST(FriendsLiveTest, RepliesAreReadLikeHttpsAndOneThatNeverComesFailsOfflineAfterTwelveSeconds)
{
    struct Case {
        const char* name;
        QString reply;  // %1: the request's id
        std::optional<QByteArray> body;  // none: offline
    };
    const Case cases[] = {
        {"no content", QStringLiteral(R"({"id": %1, "s": 204})"), QByteArray()},
        {"null body", QStringLiteral(R"({"id": %1, "s": 200, "b": null})"), QByteArray()},
        {"a bare text", QStringLiteral(R"({"id": %1, "s": 200, "b": "ok"})"), QByteArray("\"ok\"")},
        {"an object", QStringLiteral(R"({"id": %1, "s": 200, "b": {"a": 1}})"), QByteArray(R"({"a":1})")},
        {"the id as a text", QStringLiteral(R"({"id": "%1", "s": 200, "b": "ok"})"), std::nullopt},
        {"no status", QStringLiteral(R"({"id": %1, "b": "ok"})"), std::nullopt},
        {"silence", QString(), std::nullopt},
    };
    LiveRig rig;
    FriendsClients& friends = rig.live();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.primary.live.replyWith = [&c](const QJsonObject& frame) {
            return c.reply.isEmpty() ? QString() : c.reply.arg(frame.value("id").toInteger());
        };
        auto reply = std::make_shared<Reply>();
        const qsizetype asked = rig.askFrames().size();
        friends.link.answer(QStringLiteral("PUT"), QStringLiteral("/v1/me/words"), QJsonObject{}, true,
                       [reply](auto a) { (*reply)(a); });
        // The frame reached the server, and whatever it sent back the client has read.
        ASSERT_TRUE(testsupport::waitUntil([&] { return rig.askFrames().size() == asked + 1; }, 10s));
        rig.heardAll();
        if (c.body) {
            ASSERT_TRUE(reply->answer);
            ASSERT_TRUE(std::holds_alternative<QByteArray>(*reply->answer));
            EXPECT_EQ(std::get<QByteArray>(*reply->answer), *c.body);
            continue;
        }
        EXPECT_FALSE(reply->answer);
        rig.alarms.advance(11999ms);
        rig.settle();
        EXPECT_FALSE(reply->answer);
        rig.alarms.advance(1ms);
        ASSERT_TRUE(reply->answer);
        ASSERT_TRUE(std::holds_alternative<ServerLink::Problem>(*reply->answer));
        EXPECT_EQ(std::get<ServerLink::Problem>(*reply->answer).reason, QStringLiteral("offline"));
        // The call was never sent twice.
        EXPECT_EQ(rig.overHttps(QStringLiteral("/v1/me/words")), 0);
    }
}

TEST(FriendsLiveTest, CallsWaitingWhenTheChannelClosesFailOffline)
{
    LiveRig rig;
    FriendsClients& friends = rig.live();
    rig.primary.live.replyWith = [](const QJsonObject&) { return QString(); };
    auto reply = std::make_shared<Reply>();
    const qsizetype asked = rig.askFrames().size();
    friends.link.answer(QStringLiteral("POST"), QStringLiteral("/v1/send"), QJsonObject{}, true,
                   [reply](auto a) { (*reply)(a); });
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.askFrames().size() == asked + 1; }, 10s));  // waiting there
    rig.session.sleep();
    ASSERT_TRUE(reply->answer);
    EXPECT_EQ(std::get<ServerLink::Problem>(*reply->answer).reason, QStringLiteral("offline"));
    EXPECT_EQ(rig.overHttps(QStringLiteral("/v1/send")), 0);
}

// --- a refusal of the token ---

// An inbox round and a refresh of the lists refused together: one signed GET /v1/me checks for
// both, and its answer, that the server still knows the profile, keeps the account for both.
TEST(FriendsLiveTest, RefusalsOfTheTokenThatComeTogetherShareOneCheckOfTheProfile)
{
    LiveRig rig;
    FriendsClients& friends = rig.live();
    const QByteArray token = rig.heldToken();
    const int meReads = rig.sent("GET", QStringLiteral("/v1/me"));
    const qsizetype before = rig.askFrames().size();
    const auto asked = [&](const QString& path) {
        const QList<QJsonObject> frames = rig.askFrames().mid(before);
        return int(std::count_if(frames.cbegin(), frames.cend(),
                                 [&](const QJsonObject& frame) { return frame.value("p").toString() == path; }));
    };
    rig.server.signOutWrongly.insert(QStringLiteral("GET /v1/inbox"), 1);
    rig.server.signOutWrongly.insert(QStringLiteral("GET /v1/friends"), 1);
    rig.primary.live.holdReplies = true;
    bool polled = false;
    bool refreshed = false;
    friends.inbox.poll([&polled] { polled = true; });
    friends.lists.refresh([&refreshed] { refreshed = true; });
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return asked(QStringLiteral("/v1/inbox")) == 1 && asked(QStringLiteral("/v1/friends")) == 1; }, 10s));
    rig.primary.releaseReplies();
    // Both refusals are in while the check's answer is still held, and neither call is told
    // anything before it comes. The client has them before the server has read the check it sent
    // on the first: the check is waited for, and a word the server sends after it heard, before the
    // checks are counted.
    ASSERT_TRUE(testsupport::waitUntil([&] { return asked(QStringLiteral("/v1/me")) > 0; }, 10s));
    rig.heardAll();
    EXPECT_EQ(asked(QStringLiteral("/v1/me")), 1);
    EXPECT_TRUE(friends.state.me());
    EXPECT_FALSE(polled);
    EXPECT_FALSE(refreshed);

    rig.primary.live.holdReplies = false;
    rig.primary.releaseReplies();
    rig.settle();
    EXPECT_TRUE(polled);
    EXPECT_TRUE(refreshed);
    EXPECT_EQ(rig.sent("GET", QStringLiteral("/v1/me")), meReads + 1);
    EXPECT_TRUE(friends.state.isJoined());
    EXPECT_EQ(rig.heldToken(), token);
    EXPECT_EQ(friends.state.status().kind, friendsrecords::Status::Kind::offline);
}

} // namespace

namespace {

using namespace friendstest;

// A burst of notices (a code posted in a chat, a flood from a broken server): each list is read
// at most twice whatever the count, once for the notice that found no read under way and once
// after it, and what the last read brings is the server's state after the last notice.
TEST(FriendsLiveTest, ABurstOfNoticesBringsOneMoreReadOfEachListNotOneEach)
{
    LiveRig rig;
    FriendsClients& friends = rig.live();
    const QString ana = rig.social.idOf(rig.heldToken());
    const QString bo = rig.social.idOf(rig.server.add(QStringLiteral("bo")));
    const QString cy = rig.social.idOf(rig.server.add(QStringLiteral("cy")));
    rig.social.befriend(ana, bo);
    const auto reads = [&rig] {
        return std::array{rig.sent("GET", QStringLiteral("/v1/friends")), rig.sent("GET", QStringLiteral("/v1/inbox")),
                          rig.duelRefreshes};
    };
    const auto before = reads();
    QString hello;
    for (int i = 0; i < 300; ++i) {
        // Halfway, the server's state changes: only a read begun after it can show it.
        if (i == 150) {
            rig.social.befriend(ana, cy);
            hello = rig.social.send(bo, ana);
        }
        rig.primary.sendLive(QStringLiteral("friends"));
        rig.primary.sendLive(i % 2 ? QStringLiteral("inbox") : QStringLiteral("receipts"));
        rig.primary.sendLive(QStringLiteral(R"({"push":{"kind":"duel"}})"));
    }
    rig.heardAll();
    rig.settle();
    const auto after = reads();
    // The lists' own reads bring a duels read each, beside the ones the duel news asks for.
    const std::array<int, 3> most{2, 2, 2 + 2};
    for (std::size_t list = 0; list < after.size(); ++list) {
        SCOPED_TRACE(list);
        EXPECT_GE(after[list] - before[list], 1);
        EXPECT_LE(after[list] - before[list], most[list]);
    }
    QStringList names;
    for (const auto& person : friends.state.friends())
        names.append(person.nickname);
    names.sort();
    EXPECT_EQ(names, (QStringList{"bo", "cy"}));
    ASSERT_EQ(friends.state.waiting().size(), 1);
    EXPECT_EQ(friends.state.waiting().first().id, hello);
}

} // namespace
