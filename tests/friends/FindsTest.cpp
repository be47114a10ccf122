#include "economy/Inventory.h"
#include "friends/RecordSamples.h"
#include "friends/SocialRig.h"

#include "games/HideAndSeek.h"

namespace {

using namespace friendstest;
using Response = testsupport::TestServer::Response;
using Pay = HideAndSeek::Pay;

// The deck's lines about a catch, made up.
Words::Deck catchLines()
{
    Words::Deck deck;
    deck.build = Words::build();
    deck.version = QStringLiteral("1");
    deck.saidIn = QStringLiteral("en");
    deck.said.emplace();
    for (const char* key : {"d99a5da15f6578e8", "52eb61ba68fa1edb", "afeb193ac401b7c2", "131cb741082c211f"})
        deck.said->insert(QLatin1StringView(key), QStringLiteral("caught {0} mascot"));
    return deck;
}

TEST(FriendsFindsTest, ACatchPaysOnlyWhenTheServerSendsAWalletUpdate)
{
    struct Case {
        const char* name;
        std::optional<Response> reply;  // none: the server's own payout
        bool paid;
        std::optional<qint64> points;   // the wallet after; none: untouched
    };
    const Case cases[] = {
        {"paid", std::nullopt, true, 5},
        {"null", Response(200, "null"), false, std::nullopt},
        {"empty body", Response(200, ""), true, std::nullopt},
        {"refused", Response::refusal("not_visiting", 409), false, std::nullopt},
        {"not the server", Response(502, "<html>", "text/html"), false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SocialRig rig;
        rig.words.install(catchLines());
        FriendsClients& friends = rig.joined();
        rig.inventory.setPoints(12);
        rig.social.caughtReply = c.reply;
        friendsrecords::Hello visitor = hello(rig.social.send(rig.bo, rig.ana), rig.bo);
        visitor.from.nickname = QStringLiteral("bo");
        std::optional<bool> paid;
        friends.finds.caught(visitor, [&paid](bool p) { paid = p; });
        rig.settle();
        EXPECT_EQ(rig.lastBody(QStringLiteral("/v1/caught")), (QJsonObject{{"id", visitor.id}}));
        ASSERT_TRUE(paid);
        EXPECT_EQ(*paid, c.paid);
        EXPECT_EQ(rig.inventory.points(), c.points.value_or(12));
        if (c.paid) {
            ASSERT_TRUE(rig.talk.pending());
            EXPECT_EQ(rig.talk.pending()->key, QStringLiteral("caught"));
            EXPECT_EQ(rig.talk.pending()->window, 1200);
            EXPECT_EQ(rig.talk.pending()->line, QStringLiteral("caught bo's mascot"));
        } else {
            EXPECT_FALSE(rig.talk.pending());
        }
        EXPECT_EQ(friends.state.status().kind, friendsrecords::Status::Kind::idle);
    }
}

TEST(FriendsFindsTest, TheFindPaysOnceADayAndEveryOtherAnswerIsNothing)
{
    SocialRig rig;
    FriendsClients& friends = rig.joined();
    rig.inventory.setPoints(12);
    const auto find = [&](int seconds) {
        std::optional<Pay> pay;
        friends.finds.seekFound(seconds, [&pay](Pay p) { pay = p; });
        rig.settle();
        return pay.value_or(Pay{Pay::Kind::waiting, -1});
    };
    rig.social.points[rig.ana] = 500;
    EXPECT_EQ(find(7), Pay::paidOut(40));
    EXPECT_EQ(rig.lastBody(QStringLiteral("/v1/seek")), (QJsonObject{{"seconds", 7}}));
    EXPECT_EQ(rig.inventory.points(), 540);
    EXPECT_EQ(find(9), Pay{Pay::Kind::already});
    rig.clock.advance(std::chrono::hours(24));
    EXPECT_EQ(find(9), Pay::paidOut(40));

    struct Case {
        const char* name;
        Response reply;
        Pay pay;
    };
    const Case cases[] = {
        {"paid without a wallet", Response::json({{"paid", 40}}), Pay::paidOut(40)},
        {"no paid", Response::json({{"points", 900}, {"owned", QJsonArray{"costume.beanie"}}}), Pay{}},
        {"another refusal", Response::refusal("too_fast", 409), Pay{}},
        {"signed out", Response::refusal("signed_out", 401), Pay{}},
        {"not the server", Response(503, "", "text/html"), Pay{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.inventory.setPoints(12);
        rig.social.seekReply = c.reply;
        EXPECT_EQ(find(3), c.pay);
        EXPECT_EQ(rig.inventory.points(), 12);  // the wallet is not touched
        EXPECT_FALSE(rig.inventory.owns(QStringLiteral("costume.beanie")));
    }
    EXPECT_TRUE(friends.state.me());  // nothing here forgets the account
    EXPECT_EQ(friends.state.status().kind, friendsrecords::Status::Kind::idle);

    rig.defaults.set(platform::keys::primaryHost, testsupport::TestServer::closedBase());
    EXPECT_EQ(find(3), Pay{});
}

} // namespace
