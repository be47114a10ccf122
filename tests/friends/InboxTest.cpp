#include "economy/Inventory.h"
#include "friends/RecordSamples.h"
#include "friends/SocialRig.h"

#include "catalog/Collectible.h"
#include "friends/FriendsSaved.h"
#include "platform/ReferenceDate.h"
#include "support/LogCapture.h"

namespace {

using namespace friendstest;
using Kind = friendsrecords::Status::Kind;

const QString inbox = QStringLiteral("/v1/inbox");
const QString ack = QStringLiteral("/v1/inbox/ack");
const QString seen = QStringLiteral("/v1/inbox/seen");
const QString lists = QStringLiteral("/v1/friends");

TEST(FriendsInboxTest, FiveHellosFromOneFriendBringThreeAndLeaveTwoOnTheServerUntilTwoAreShown)
{
    SocialRig rig;
    FriendsClients& friends = rig.joined();
    QStringList sent;
    for (int i = 0; i < 5; ++i)
        sent << rig.social.send(rig.bo, rig.ana);
    rig.poll();
    EXPECT_EQ(rig.waitingIds(), sent.mid(0, 3));
    EXPECT_EQ(SocialRig::ids(rig.lastBody(ack)), sent.mid(0, 3));  // the held two are not acknowledged
    EXPECT_TRUE(friends.inbox.heldOnServer());

    friends.inbox.shown(friends.state.waiting().at(0));
    friends.inbox.shown(friends.state.waiting().at(0));
    rig.settle();
    rig.poll();
    EXPECT_EQ(rig.waitingIds(), (QStringList{sent[2], sent[3], sent[4]}));
    EXPECT_EQ(SocialRig::ids(rig.lastBody(ack)), sent.mid(3, 2));
    EXPECT_FALSE(friends.inbox.heldOnServer());
}

// A delivery of a kind this client cannot show is not acknowledged: it stays on the server for a
// client that can, and its sender does not read "delivered". The rest is shown and acknowledged.
TEST(FriendsInboxTest, ADeliveryOfAnUnknownKindIsLeftOnTheServer)
{
    SocialRig rig;
    FriendsClients& friends = rig.joined();
    const QString hello1 = rig.social.send(rig.bo, rig.ana);
    const QString postcard = rig.social.send(rig.bo, rig.ana, QStringLiteral("postcard"));
    const QString gift = rig.social.send(rig.bo, rig.ana, QStringLiteral("gift"), QStringLiteral("beanie"));
    rig.poll();
    EXPECT_EQ(rig.waitingIds(), (QStringList{hello1, gift}));
    EXPECT_EQ(SocialRig::ids(rig.lastBody(ack)), (QStringList{hello1, gift}));
    EXPECT_FALSE(rig.social.delivery(postcard)->deliveredAt);
    EXPECT_TRUE(rig.social.delivery(hello1)->deliveredAt);
    EXPECT_EQ(friends.state.status().kind, Kind::idle);

    // Asked again, it is still there, and still not taken.
    rig.poll();
    EXPECT_EQ(rig.sent(ack), 1);
    EXPECT_EQ(rig.waitingIds(), (QStringList{hello1, gift}));
    EXPECT_FALSE(rig.social.delivery(postcard)->deliveredAt);
}

TEST(FriendsInboxTest, GiftsPassTheLimitAndTwoWaitingHellosLeaveRoomForOneMore)
{
    SocialRig rig;
    FriendsClients& friends = rig.joined();
    friendsrecords::Hello earlier = hello(QStringLiteral("w1"), rig.bo);
    friendsrecords::Hello second = hello(QStringLiteral("w2"), rig.bo);
    friends.state.setWaiting({earlier, second});
    const QString gift1 = rig.social.send(rig.bo, rig.ana, QStringLiteral("gift"), QStringLiteral("beanie"));
    const QString hello1 = rig.social.send(rig.bo, rig.ana);
    const QString gift2 = rig.social.send(rig.bo, rig.ana, QStringLiteral("gift"), QStringLiteral("scarf"));
    const QString hello2 = rig.social.send(rig.bo, rig.ana);
    rig.poll();
    EXPECT_EQ(rig.waitingIds(), (QStringList{"w1", "w2", gift1, hello1, gift2}));
    EXPECT_EQ(SocialRig::ids(rig.lastBody(ack)), (QStringList{gift1, hello1, gift2}));
    EXPECT_TRUE(friends.inbox.heldOnServer());
    EXPECT_FALSE(rig.social.delivery(hello2)->deliveredAt);
}

// Gifts wait in the saved state until each is shown: past fifty, the rest stay on the server and
// come again once there is room.
TEST(FriendsInboxTest, FiftyGiftsWaitAtMostAndTheRestStayOnTheServer)
{
    SocialRig rig;
    FriendsClients& friends = rig.joined();
    QList<friendsrecords::Hello> earlier;
    for (int i = 0; i < 49; ++i) {
        friendsrecords::Hello gift = hello(QStringLiteral("g%1").arg(i), rig.bo);
        gift.kind = QStringLiteral("gift");
        earlier.append(gift);
    }
    friends.state.setWaiting(earlier);
    const QString last = rig.social.send(rig.bo, rig.ana, QStringLiteral("gift"), QStringLiteral("beanie"));
    const QString over = rig.social.send(rig.bo, rig.ana, QStringLiteral("gift"), QStringLiteral("scarf"));
    const QString greeting = rig.social.send(rig.bo, rig.ana);
    rig.poll();
    EXPECT_EQ(friends.state.waiting().size(), 51);
    EXPECT_EQ(SocialRig::ids(rig.lastBody(ack)), (QStringList{last, greeting}));  // the held gift is not acknowledged
    EXPECT_TRUE(friends.inbox.heldOnServer());
    EXPECT_FALSE(rig.social.delivery(over)->deliveredAt);
}

// A poke is no kind this client shows: left on the server, unacknowledged (see below).
TEST(FriendsInboxTest, EverythingButTheHeldAndTheUnshowableIsAcknowledgedAndOnlyNewHellosAndGiftsWait)
{
    SocialRig rig;
    FriendsClients& friends = rig.joined();
    const QString poke = rig.social.send(rig.bo, rig.ana, QStringLiteral("poke"));
    const QString again = rig.social.send(rig.bo, rig.ana);
    friends.state.setWaiting({hello(again, rig.bo)});  // its acknowledgement was lost
    const QString fresh = rig.social.send(rig.bo, rig.ana);
    rig.poll();
    EXPECT_EQ(rig.waitingIds(), (QStringList{again, fresh}));
    EXPECT_EQ(SocialRig::ids(rig.lastBody(ack)), (QStringList{again, fresh}));
    EXPECT_FALSE(rig.social.delivery(poke)->deliveredAt);
    EXPECT_FALSE(friends.inbox.heldOnServer());

    // An inbox with nothing in it is not acknowledged, and still ends well.
    rig.poll();
    EXPECT_EQ(rig.sent(ack), 1);
    EXPECT_EQ(friends.state.status().kind, Kind::idle);
}

TEST(FriendsInboxTest, PollsAskedForDuringARoundMakeExactlyOneMore)
{
    SocialRig rig;
    FriendsClients& friends = rig.joined();
    for (int i = 0; i < 4; ++i)
        friends.inbox.poll();
    rig.settle();
    EXPECT_EQ(rig.sent(inbox), 2);
    rig.settle();
    EXPECT_EQ(rig.sent(inbox), 2);

    // Without a profile there is no round, and nothing is owed.
    friends.state.setMe(std::nullopt);
    friends.inbox.poll();
    rig.settle();
    EXPECT_EQ(rig.sent(inbox), 2);
}

TEST(FriendsInboxTest, TheListsAreFetchedWhenTheCountsDifferOrAfterThreeHours)
{
    SocialRig rig;
    FriendsClients& friends = rig.joined();
    rig.poll();  // the first round after launch always fetches them
    ASSERT_EQ(rig.sent(lists), 1);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/duels")), 1);  // the duels with them

    rig.clock.advance(10'800s);
    rig.poll();
    EXPECT_EQ(rig.sent(lists), 1);
    rig.clock.advance(500ms);
    rig.poll();
    EXPECT_EQ(rig.sent(lists), 2);

    // A request that came in since: the inbox's count differs.
    rig.social.request(rig.bo, rig.ana);
    rig.poll();
    EXPECT_EQ(rig.sent(lists), 3);
    ASSERT_EQ(friends.state.incoming().size(), 1);
    EXPECT_EQ(friends.state.incoming().first().id, rig.bo);
    rig.poll();
    EXPECT_EQ(rig.sent(lists), 3);
}

TEST(FriendsInboxTest, ReceiptsSetAndClearTheSentLogsTimesAndBringTheMascotHome)
{
    SocialRig rig;
    FriendsClients& friends = rig.joined();
    const QString id = rig.social.send(rig.ana, rig.bo);
    const auto sentTo = [&rig](const QString& sentId, double at) {
        friendsrecords::Sent sent;
        sent.to = rig.bo;
        sent.move = QStringLiteral("wave");
        sent.at = at;
        sent.id = sentId;
        return sent;
    };
    const friendsrecords::Sent entry = sentTo(id, 1000);
    const friendsrecords::Sent other = sentTo(QStringLiteral("elsewhere"), 900);
    friends.state.setSentLog({entry, other});
    const auto at = [&rig] { return ReferenceDate::seconds(rig.clock.now()); };

    const double delivered = at();
    rig.social.acknowledge(id);
    rig.poll();
    EXPECT_EQ(friends.state.sentLog().at(0).deliveredAt, delivered);
    EXPECT_FALSE(friends.state.sentLog().at(0).seenAt);
    EXPECT_EQ(friends.state.sentLog().at(1), other);

    friends.state.setTrip(FriendsState::Trip{rig.bo, QStringLiteral("bo"), id, {}});
    rig.clock.advance(90s);
    const double seenAt = at();
    rig.social.see(id);
    rig.poll();
    EXPECT_EQ(friends.state.sentLog().at(0).seenAt, seenAt);
    EXPECT_EQ(friends.state.sentLog().at(0).deliveredAt, delivered);
    rig.advance(5900ms, 100ms);
    EXPECT_TRUE(friends.state.trip());
    rig.advance(100ms);
    EXPECT_FALSE(friends.state.trip());

    // A receipt without the delivered time clears it.
    rig.social.delivery(id)->deliveredAt.reset();
    rig.poll();
    EXPECT_FALSE(friends.state.sentLog().at(0).deliveredAt);
    EXPECT_EQ(friends.state.sentLog().at(0).seenAt, seenAt);
    const auto saved = friendsrecords::SavedRead::load(rig.defaults, rig.clock).saved;
    EXPECT_EQ(saved.sent, friends.state.sentLog());
}

TEST(FriendsInboxTest, SeenIdsGoOutFiftyAtATimeAndAFailedBatchGoesAgain)
{
    SocialRig rig;
    QStringList ids;
    for (int i = 0; i < 120; ++i)
        ids << QStringLiteral("s%1").arg(i);
    rig.holdToken(rig.anaToken);
    friendsrecords::Saved saved;
    saved.me = friendsrecords::Profile::fromJson(rig.server.profile(rig.anaToken));
    saved.seenToReport = ids;
    saved.store(rig.defaults);
    FriendsClients& friends = rig.make();
    ASSERT_EQ(friends.state.seenToReport().size(), 120);

    rig.poll();
    EXPECT_EQ(SocialRig::ids(rig.lastBody(seen)), ids.mid(0, 50));
    EXPECT_EQ(friends.state.seenToReport(), ids.mid(50));
    rig.social.failSeen = 1;
    rig.poll();
    EXPECT_EQ(SocialRig::ids(rig.lastBody(seen)), ids.mid(50, 50));
    EXPECT_EQ(friends.state.seenToReport(), ids.mid(50));
    EXPECT_EQ(friends.state.status().kind, Kind::idle);  // a failed report is nobody's business
    rig.poll();
    EXPECT_EQ(SocialRig::ids(rig.lastBody(seen)), ids.mid(50, 50));
    rig.poll();
    EXPECT_EQ(SocialRig::ids(rig.lastBody(seen)), ids.mid(100));
    EXPECT_TRUE(friends.state.seenToReport().isEmpty());
    EXPECT_EQ(rig.sent(seen), 4);
    rig.poll();
    EXPECT_EQ(rig.sent(seen), 4);
}

// The acknowledgement fails, the visit is shown meanwhile, and the server hands the gift out again:
// it is shown once, the guestbook has it once, and its costume is revealed once, also after a
// relaunch.
TEST(FriendsInboxTest, AGiftWhoseAcknowledgementFailedIsShownOnce)
{
    for (const bool relaunch : {false, true}) {
        SCOPED_TRACE(relaunch ? "relaunched" : "same run");
        SocialRig rig;
        FriendsClients& first = rig.joined();
        int revealed = 0;
        QObject::connect(&rig.inventory, &Inventory::collected, [&revealed] { ++revealed; });
        const QString gift = rig.social.send(rig.bo, rig.ana, QStringLiteral("gift"), QStringLiteral("beanie"));
        rig.social.failAcks = 1;
        rig.poll();
        ASSERT_EQ(rig.waitingIds(), QStringList{gift});
        EXPECT_NE(first.state.status().kind, Kind::idle);

        const FriendsInbox::Shown shown = first.inbox.shown(first.state.waiting().first());
        EXPECT_EQ(shown.outcome, friendsrecords::GiftOutcome::yours);
        rig.settle();
        EXPECT_EQ(rig.sent(seen), 1);
        FriendsClients& friends = relaunch ? rig.make() : first;
        rig.poll();
        EXPECT_TRUE(friends.state.waiting().isEmpty());
        ASSERT_EQ(friends.state.guestbook().size(), 1);
        EXPECT_EQ(friends.state.guestbook().first().id, gift);
        EXPECT_EQ(revealed, 1);
        EXPECT_EQ(SocialRig::ids(rig.lastBody(ack)), QStringList{gift});  // acknowledged this time
        EXPECT_TRUE(rig.inventory.owns(QStringLiteral("costume.beanie")));
        EXPECT_TRUE(rig.inventory.unrevealed().isEmpty());
        EXPECT_EQ(friends.state.status().kind, Kind::idle);
        rig.poll();
        EXPECT_EQ(friends.state.guestbook().size(), 1);
    }
}

TEST(FriendsInboxTest, AcknowledgedGiftsAreHeldBackUntilShownAndTheWalletHearsThePoints)
{
    SocialRig rig;
    FriendsClients& friends = rig.joined();
    rig.social.points[rig.ana] = 70;
    const QString kept = rig.social.send(rig.bo, rig.ana, QStringLiteral("gift"), QStringLiteral("beanie"));
    const QString returned = rig.social.send(rig.bo, rig.ana, QStringLiteral("gift"), QStringLiteral("scarf"));
    rig.social.delivery(returned)->outcome = QStringLiteral("sentBack");
    rig.poll();
    ASSERT_EQ(friends.state.waiting().size(), 2);
    EXPECT_EQ(friends.state.waiting().at(0).outcome, friendsrecords::GiftOutcome::yours);
    EXPECT_EQ(friends.state.waiting().at(1).outcome, friendsrecords::GiftOutcome::sentBack);
    EXPECT_EQ(rig.inventory.points(), 70);
    EXPECT_EQ(rig.inventory.unrevealed(), QSet<QString>{QStringLiteral("costume.beanie")});
    EXPECT_FALSE(rig.inventory.owns(QStringLiteral("costume.beanie")));

    friends.inbox.shown(friends.state.waiting().at(0));
    EXPECT_TRUE(rig.inventory.owns(QStringLiteral("costume.beanie")));
    EXPECT_EQ(friends.inbox.shown(friends.state.waiting().at(0)).outcome, friendsrecords::GiftOutcome::sentBack);
    EXPECT_FALSE(rig.inventory.owns(QStringLiteral("costume.scarf")));
    EXPECT_EQ(friends.state.guestbook().size(), 2);
}

TEST(FriendsInboxTest, HellosThatArriveDuringAMuteAreMarkedShushed)
{
    SocialRig rig;
    FriendsClients& friends = rig.joined(true);
    rig.model.muted = rig.clock.now().addSecs(600);
    const QString during = rig.social.send(rig.bo, rig.ana);
    rig.poll();
    EXPECT_EQ(friends.inbox.shushedArrivals(), QSet<QString>{during});
    rig.model.muted = rig.clock.now();  // the mute just ended
    const QString after = rig.social.send(rig.bo, rig.ana);
    rig.poll();
    EXPECT_EQ(friends.inbox.shushedArrivals(), QSet<QString>{during});
    EXPECT_TRUE(friends.inbox.shown(friends.state.waiting().at(0)).shushed);
    EXPECT_FALSE(friends.inbox.shown(friends.state.waiting().at(0)).shushed);
    EXPECT_TRUE(friends.inbox.shushedArrivals().isEmpty());
}

TEST(FriendsInboxTest, AHelloSentIntoQuietHoursWaitsOnTheServerUntilTheyEnd)
{
    SocialRig rig;
    FriendsClients& friends = rig.joined();
    QJsonObject& ana = rig.server.accounts()[rig.anaToken];
    ana.insert(QStringLiteral("quietStart"), 8 * 60);  // the clock says 9:00
    ana.insert(QStringLiteral("quietEnd"), 9 * 60 + 30);
    const QString id = rig.social.send(rig.bo, rig.ana);
    rig.poll();
    EXPECT_TRUE(friends.state.waiting().isEmpty());
    rig.clock.advance(30min);
    rig.poll();
    EXPECT_EQ(rig.waitingIds(), QStringList{id});
}

TEST(FriendsInboxTest, AFailedRoundSaysWhyAndASignedOutOneForgetsTheAccount)
{
    SocialRig rig;
    FriendsClients& friends = rig.joined();
    rig.defaults.set(platform::keys::primaryHost, testsupport::TestServer::closedBase());
    rig.poll();
    EXPECT_EQ(friends.state.status().kind, Kind::offline);
    rig.defaults.set(platform::keys::primaryHost, rig.primary.base());
    rig.poll();
    EXPECT_EQ(friends.state.status().kind, Kind::idle);

    rig.server.accounts().remove(rig.anaToken);
    rig.poll();
    EXPECT_FALSE(friends.state.me());
    EXPECT_EQ(friends.state.status().kind, Kind::failed);
}

// One "signed_out" is not trusted on its own: a proxy, a server fault or a bad deployment can say
// it too. The account goes only when the server refuses GET /v1/me as well; and whatever registers
// afterwards on its own leaves the user's name alone.
TEST(FriendsInboxTest, ASignedOutAnswerIsCheckedWithTheOwnProfileBeforeAnythingIsForgotten)
{
    using Response = testsupport::TestServer::Response;
    struct Case {
        const char* name;
        bool leave;       // the refused request: the user's leave, else an inbox round
        int meRefused;    // GET /v1/me refused as well, so many times
        bool meUnheard;   // GET /v1/me answered by something that is not the server
        bool forgotten;
    };
    const Case cases[] = {
        {"poll 401, then 200 on GET /v1/me", false, 0, false, false},
        {"poll 401, then 401", false, 1, false, true},
        {"poll 401, then a proxy's error page", false, 0, true, false},
        {"leave 401, then 200", true, 0, false, false},
        {"leave 401, then 401", true, 1, false, true},
    };
    // Each row on its own, so that a row that stops early leaves the next ones to run.
    const auto run = [](const Case& c) {
        SocialRig rig;
        rig.defaults.set(platform::keys::userName, QStringLiteral("ana"));
        rig.social.befriend(rig.ana, rig.bo);
        FriendsClients& friends = rig.joined();
        friends.lists.refresh();
        rig.settle();
        ASSERT_EQ(friends.state.friends().size(), 1);
        ASSERT_TRUE(rig.defaults.contains(platform::keys::friends.name));

        rig.server.signOutWrongly.insert(c.leave ? QStringLiteral("DELETE /v1/me?keep=1") : QStringLiteral("GET /v1/inbox"), 1);
        rig.server.signOutWrongly.insert(QStringLiteral("GET /v1/me"), c.meRefused);
        if (c.meUnheard)
            rig.primary.route("GET", QStringLiteral("/v1/me"),
                              [](const auto&) { return Response::raw(502, "text/html", "<html>Bad gateway</html>"); });
        std::optional<QString> left = QStringLiteral("not yet");
        qsizetype unconfirmed = 0;
        {
            testsupport::LogCapture log;
            if (c.leave)
                friends.account.leave([&left](std::optional<QString> message) { left = message; });
            else
                friends.inbox.poll();
            rig.settle();
            for (const QString& line : log.lines()) {
                unconfirmed += line.contains(QStringLiteral("not confirmed"));
                EXPECT_FALSE(line.contains(QString::fromLatin1(rig.anaToken))) << line.toStdString();
            }
        }
        EXPECT_EQ(rig.sent("GET", QStringLiteral("/v1/me")), 1);
        EXPECT_EQ(unconfirmed, c.forgotten || c.meUnheard ? 0 : 1);
        if (!c.forgotten) {
            ASSERT_TRUE(friends.state.me());
            EXPECT_EQ(friends.state.me()->id, rig.ana);
            EXPECT_TRUE(friends.state.isJoined());
            EXPECT_EQ(rig.heldToken(), rig.anaToken);
            EXPECT_EQ(friends.state.friends().size(), 1);
            EXPECT_TRUE(rig.defaults.contains(platform::keys::friends.name));
            EXPECT_EQ(friends.state.status().kind, Kind::offline);
            if (c.leave) {
                EXPECT_EQ(left, QStringLiteral("Can't reach the server right now. It'll try again in a bit."));
            }
        } else {
            EXPECT_FALSE(friends.state.me());
            EXPECT_TRUE(rig.heldToken().isEmpty());
            EXPECT_TRUE(friends.state.friends().isEmpty());
            EXPECT_FALSE(rig.defaults.contains(platform::keys::friends.name));
            if (c.leave) {
                EXPECT_FALSE(left);
                EXPECT_TRUE(rig.defaults.get(platform::keys::friendsLeft));
            } else {
                EXPECT_EQ(friends.state.status().kind, Kind::failed);
            }
            // The next join on its own registers anew; the name the server gives stays the profile's.
            friends.account.joinOnYourOwn();
            rig.settle();
            ASSERT_TRUE(friends.state.me());
            EXPECT_NE(friends.state.me()->id, rig.ana);
            EXPECT_EQ(friends.state.me()->nickname, QStringLiteral("ana2"));
        }
        EXPECT_EQ(rig.defaults.get(platform::keys::userName), QStringLiteral("ana"));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run(c);
    }
}

} // namespace
