#include "economy/Inventory.h"
#include "friends/ClientRig.h"
#include "friends/RecordSamples.h"

#include "catalog/Collectible.h"
#include "friends/FriendsSaved.h"
#include "support/LogCapture.h"

#include <QJsonArray>
#include <QProcess>

namespace {

using namespace friendstest;
using Kind = friendsrecords::Status::Kind;

QStringList keysOf(const QJsonObject& object)
{
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

// --- start-up and joining on its own ---

TEST(FriendsClientTest, FirstLaunchRegistersFiveSecondsAfterStartThenNotAgainForTenMinutes)
{
    ClientRig rig;
    rig.server.refuseRegistrations = 1;
    FriendsClients& friends = rig.started();
    EXPECT_EQ(friends.state.status().kind, Kind::idle);
    EXPECT_FALSE(friends.state.me());

    rig.advance(4900ms);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/register")), 0);
    rig.advance(100ms);
    ASSERT_EQ(rig.sent(QStringLiteral("/v1/register")), 1);
    EXPECT_EQ(keysOf(rig.lastBody(QStringLiteral("/v1/register"))),
              QStringList({"character", "costumes", "hidden", "lang", "nickname", "orSimilar", "quietEnd",
                           "quietStart", "tz", "wallet"}));
    const QJsonObject body = rig.lastBody(QStringLiteral("/v1/register"));
    EXPECT_EQ(body.value("nickname").toString(), QStringLiteral("Ada"));
    EXPECT_TRUE(body.value("orSimilar").toBool());
    EXPECT_TRUE(body.value("wallet").toBool());
    EXPECT_FALSE(body.value("hidden").toBool());
    EXPECT_EQ(body.value("tz").toString(), QStringLiteral("UTC"));
    EXPECT_EQ(friends.state.status().kind, Kind::failed) << friends.state.status().message.toStdString();

    // The ticks that follow leave the failed attempt alone until the first tick ten minutes after
    // it: the ticks come at 30 s, 60 s ... from the start, so 630 s.
    rig.advance(595s);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/register")), 1);
    rig.advance(30s);
    ASSERT_EQ(rig.sent(QStringLiteral("/v1/register")), 2);
    ASSERT_TRUE(friends.state.me());
    EXPECT_TRUE(friends.state.isJoined());
    EXPECT_EQ(friends.state.status().kind, Kind::idle);
    EXPECT_EQ(rig.heldToken(), rig.server.tokenFor(friends.state.me()->id));
    EXPECT_TRUE(rig.defaults.contains(platform::keys::friends.name));
    EXPECT_EQ(rig.inventory.points(), 25);  // the wallet came with the profile
    EXPECT_TRUE(rig.inventory.serverBacked());

    rig.advance(1200s);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/register")), 2);
}

// What the tick does without a profile, for each state the keyring and the saved state can be in:
// a profile behind a token this computer holds is always found again, never registered over.
TEST(FriendsClientTest, JoiningOnItsOwnNeverRegistersOverAnAccountThisComputerHolds)
{
    struct Case {
        const char* name;
        std::function<void(ClientRig&)> before;
        int meReads;
        int registrations;
        bool joined;
    };
    const auto tokenOfAna = [](ClientRig& rig) { rig.holdToken(rig.server.add(QStringLiteral("ana"))); };
    const Case cases[] = {
        {"unreadable saved state, token found",
         [&](ClientRig& rig) {
             tokenOfAna(rig);
             rig.defaults.set(platform::keys::friends, QByteArray("{\"me\": 7"));
         },
         1, 0, true},
        {"no saved state, token found", tokenOfAna, 1, 0, true},
        {"no saved state, keyring locked",
         [](ClientRig& rig) { rig.keychain.setAvailable(false); }, 0, 0, false},
        {"token missing", [](ClientRig&) {}, 0, 1, true},
        {"token the server no longer knows", [](ClientRig& rig) { rig.holdToken("forgotten"); }, 1, 1, true},
        {"no server set", [](ClientRig& rig) { rig.defaults.remove(platform::keys::primaryHost); }, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClientRig rig;
        c.before(rig);
        FriendsClients& friends = rig.started();
        rig.advance(5s);
        // A token the server no longer knows is forgotten; the account registers at the next chance.
        rig.advance(600s);
        EXPECT_EQ(rig.sent("GET", QStringLiteral("/v1/me")), c.meReads);
        EXPECT_EQ(rig.sent(QStringLiteral("/v1/register")), c.registrations);
        EXPECT_EQ(friends.state.isJoined(), c.joined);
        EXPECT_EQ(rig.server.profiles(), c.joined ? 1 : 0);
    }
}

TEST(FriendsClientTest, ALockedKeyringIsAskedAgainAtTheNextTickAndOnlyThenRegisters)
{
    ClientRig rig;
    rig.keychain.setAvailable(false);
    FriendsClients& friends = rig.started();
    rig.advance(5s);
    rig.advance(60s);
    EXPECT_TRUE(rig.primary.requests().isEmpty());
    rig.keychain.setAvailable(true);
    rig.advance(30s);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/register")), 1);
    EXPECT_TRUE(friends.state.isJoined());
}

TEST(FriendsClientTest, ASignInTheKeyringWillNotKeepIsReportedAndNothingIsSaved)
{
    ClientRig rig;
    rig.keychain.setWritesFail(true);
    FriendsClients& friends = rig.started();
    rig.advance(5s);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/register")), 1);
    EXPECT_FALSE(friends.state.me());
    EXPECT_EQ(friends.state.status().kind, Kind::failed);
    EXPECT_EQ(friends.state.status().message,
              QStringLiteral("Vantel couldn't keep your sign-in in the keyring. Unlock it, and Vantel will try again."));
    EXPECT_FALSE(rig.defaults.contains(platform::keys::friends.name));
}

TEST(FriendsClientTest, RegistrationsOnItsOwnStopAtThreeADay)
{
    ClientRig rig;
    rig.keychain.setWritesFail(true);  // each registration is lost, so the tick keeps trying
    rig.started();
    rig.advance(5s);
    for (int i = 0; i < 5; ++i)
        rig.advance(600s);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/register")), FriendsAccount::joinsADay);
    rig.advance(24h, 600s);
    EXPECT_GT(rig.sent(QStringLiteral("/v1/register")), FriendsAccount::joinsADay);
}

TEST(FriendsClientTest, ASavedProfileWhoseTokenIsGoneStartsEmptyAndAfterLeavingRegistersHidden)
{
    ClientRig rig;
    friendsrecords::Saved saved;
    saved.me = profile(QStringLiteral("p9"), QStringLiteral("ana"));
    saved.friends = {person(QStringLiteral("f1"), QStringLiteral("max"))};
    saved.store(rig.defaults);
    rig.defaults.set(platform::keys::friendsLeft, true);
    FriendsClients& friends = rig.make();
    EXPECT_FALSE(friends.state.me());
    EXPECT_TRUE(friends.state.friends().isEmpty());

    friends.upkeep.start(&rig.model);
    rig.advance(5s);
    ASSERT_EQ(rig.sent(QStringLiteral("/v1/register")), 1);
    EXPECT_TRUE(rig.lastBody(QStringLiteral("/v1/register")).value("hidden").toBool());
    ASSERT_TRUE(friends.state.me());
    EXPECT_FALSE(friends.state.isJoined());
    EXPECT_TRUE(rig.defaults.get(platform::keys::friendsLeft));
}

TEST(FriendsClientTest, ALockedKeyringKeepsTheSavedState)
{
    ClientRig rig;
    friendsrecords::Saved saved;
    saved.me = profile(QStringLiteral("p9"), QStringLiteral("ana"));
    saved.store(rig.defaults);
    rig.keychain.setAvailable(false);
    EXPECT_TRUE(rig.make().state.me());
}

// --- the account ---

TEST(FriendsClientTest, JoiningRenamingAndLeaving)
{
    ClientRig rig;
    rig.server.takeName(QStringLiteral("Ada"));
    FriendsClients& friends = rig.make();

    std::optional<ServerLink::Problem> problem = ServerLink::Problem{};
    friends.account.join(QStringLiteral("Ada"), false, false, [&](auto given) { problem = given; });
    rig.settle();
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message, QStringLiteral("That name's taken. How about Ada2?"));
    EXPECT_EQ(friends.state.status().kind, Kind::failed);

    friends.account.join(QStringLiteral("Ada2"), false, false, [&](auto given) { problem = given; });
    rig.settle();
    EXPECT_FALSE(problem);
    ASSERT_TRUE(friends.state.isJoined());
    EXPECT_EQ(rig.defaults.get(platform::keys::userName), QStringLiteral("Ada2"));  // the name the server took

    // A gift held back for its showing becomes the user's on leaving; one the collection knows as
    // given back does not.
    friendsrecords::Hello gift = hello(QStringLiteral("d1"), QStringLiteral("f1"));
    gift.kind = QStringLiteral("gift");
    gift.costume = QStringLiteral("beanie");
    friendsrecords::Hello returned = hello(QStringLiteral("d2"), QStringLiteral("f1"));
    returned.kind = QStringLiteral("gift");
    returned.costume = QStringLiteral("scarf");
    rig.inventory.hold(Costume::beanie);
    friends.state.setWaiting({gift, returned});
    friends.state.setGuestbook({friendsrecords::Visit{}});
    std::optional<QString> message = QStringLiteral("not yet");
    friends.account.leave([&](auto given) { message = given; });
    rig.settle();
    EXPECT_FALSE(message);
    EXPECT_TRUE(friends.state.me() && !friends.state.isJoined());
    EXPECT_TRUE(rig.inventory.owns(Collectible(Costume::beanie).id()));
    EXPECT_FALSE(rig.inventory.owns(Collectible(Costume::scarf).id()));
    EXPECT_TRUE(friends.state.waiting().isEmpty());
    EXPECT_EQ(friends.state.guestbook().size(), 1);
    EXPECT_TRUE(rig.defaults.get(platform::keys::friendsLeft));

    // Hidden: the tick leaves it so; the join screen brings it back.
    friends.upkeep.start(&rig.model);
    rig.advance(5s);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/register")), 2);
    friends.account.join(QStringLiteral("Ada2"), false, false, [&](auto given) { problem = given; });
    rig.settle();
    EXPECT_FALSE(problem);
    EXPECT_TRUE(friends.state.isJoined());
    EXPECT_TRUE(rig.lastBody(QStringLiteral("/v1/me")).value("join").toBool());
    EXPECT_FALSE(rig.defaults.contains(platform::keys::friendsLeft.name));
}

TEST(FriendsClientTest, LeavingWhenTheServerNoLongerKnowsThisComputerForgetsTheAccount)
{
    ClientRig rig;
    rig.holdToken("unknown");
    FriendsClients& friends = rig.make();
    friends.state.setMe(profile(QStringLiteral("p9"), QStringLiteral("ana")));
    std::optional<QString> message = QStringLiteral("not yet");
    friends.account.leave([&](auto given) { message = given; });
    rig.settle();
    EXPECT_FALSE(message);
    EXPECT_FALSE(friends.state.me());
    EXPECT_TRUE(rig.heldToken().isEmpty());
    EXPECT_TRUE(rig.defaults.get(platform::keys::friendsLeft));
}

TEST(FriendsClientTest, ARefusalOfTheTokenFromTheFallbackHostForgetsTheAccountToo)
{
    ClientRig rig;
    testsupport::TestServer fallback;
    fallback.trust();
    testsupport::AccountServer other{fallback};  // knows no one
    rig.defaults.set(platform::keys::primaryHost, testsupport::TestServer::closedBase());
    rig.defaults.set(platform::keys::fallbackHost, fallback.base());
    rig.holdToken("tok-of-ana");
    FriendsClients& friends = rig.started();
    rig.advance(5s);
    testsupport::waitUntil([&] { return rig.heldToken().isEmpty(); });
    EXPECT_EQ(fallback.requests(QStringLiteral("/v1/me")).size(), 1);
    EXPECT_TRUE(rig.heldToken().isEmpty());
    EXPECT_FALSE(friends.state.me());
}

TEST(FriendsClientTest, ForgettingDropsWhatTheOldAccountOwedTheServer)
{
    ClientRig rig;
    friendsrecords::Saved saved;
    saved.me = profile(QStringLiteral("p9"), QStringLiteral("ana"));
    saved.seenToReport = {QStringLiteral("d1")};
    saved.store(rig.defaults);
    rig.holdToken("tok");
    rig.keychain.write(QStringLiteral("com.tesk.Vantel.recovery"), QStringLiteral("words"), "key", {});
    rig.defaults.set(platform::keys::userName, QStringLiteral("Ana"));
    FriendsClients& friends = rig.make();
    ASSERT_EQ(friends.state.seenToReport(), QStringList{QStringLiteral("d1")});
    friends.state.forget();
    rig.settle();
    EXPECT_TRUE(friends.state.seenToReport().isEmpty());
    EXPECT_FALSE(rig.keychain.contains(BearerToken::service, BearerToken::account));
    EXPECT_FALSE(rig.keychain.contains(QStringLiteral("com.tesk.Vantel.recovery"), QStringLiteral("words")));
    EXPECT_FALSE(rig.defaults.contains(platform::keys::friends.name));
    EXPECT_EQ(rig.defaults.get(platform::keys::userName), QStringLiteral("Ana"));
}

// --- the nickname ---

TEST(FriendsClientTest, TheNicknameIsTheUsersNameCutTo16CharactersElseTheMascots)
{
    struct Case {
        QString userName;
        QString nickname;
    };
    const QString sixteenEmoji = QStringLiteral("👋🏽").repeated(16);
    const Case cases[] = {
        {QStringLiteral("A"), QStringLiteral("razare")},
        {QStringLiteral("  Bo \t"), QStringLiteral("Bo")},
        {QStringLiteral("Maximiliana Sophia"), QStringLiteral("Maximiliana Soph")},
        {sixteenEmoji + QStringLiteral("👋🏽"), sixteenEmoji},
    };
    ClientRig rig;
    rig.account.setFullName(QStringLiteral("X"));
    FriendsClients& friends = rig.make();
    for (const Case& c : cases) {
        rig.defaults.set(platform::keys::userName, c.userName);
        EXPECT_EQ(friends.account.nickname(), c.nickname) << c.userName.toStdString();
    }
}

TEST(FriendsClientTest, RenameTrimsAndRefusesWhatIsTooShortOrTooLongWithoutAsking)
{
    ClientRig rig;
    const QByteArray token = rig.server.add(QStringLiteral("ana"));
    rig.holdToken(token);
    FriendsClients& friends = rig.make();
    friends.state.setMe(profile(QStringLiteral("p1"), QStringLiteral("ana")));
    const auto rename = [&](const QString& name) {
        std::optional<ServerLink::Problem> result = ServerLink::Problem{QStringLiteral("none"), {}, {}};
        friends.account.rename(name, [&](auto given) { result = given; });
        rig.settle();
        return result ? result->reason : QStringLiteral("ok");
    };
    EXPECT_EQ(rename(QStringLiteral(" b ")), QStringLiteral("nickname"));
    EXPECT_EQ(rename(QStringLiteral("Abcdefghijklmnopq")), QStringLiteral("nickname"));
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/me")), 0);
    EXPECT_EQ(rename(QStringLiteral("🐙").repeated(16)), QStringLiteral("ok"));
    EXPECT_EQ(rename(QStringLiteral("  Jo  ")), QStringLiteral("ok"));
    EXPECT_EQ(rig.lastBody(QStringLiteral("/v1/me")).value("nickname").toString(), QStringLiteral("Jo"));
    EXPECT_EQ(friends.state.me()->nickname, QStringLiteral("Jo"));
    EXPECT_EQ(rig.defaults.get(platform::keys::userName), QStringLiteral("Jo"));
}

TEST(FriendsClientTest, NameChangesGoOutOnceAfterTheLastAndARefusedNameIsNotSentAgain)
{
    ClientRig rig;
    rig.holdToken(rig.server.add(QStringLiteral("ana")));
    rig.server.takeName(QStringLiteral("Max"));
    FriendsClients& friends = rig.make();
    friends.state.setMe(profile(QStringLiteral("p1"), QStringLiteral("ana")));
    for (const char* name : {"Mi", "Mia", "Miam", "Mia", "Mira"}) {
        rig.defaults.set(platform::keys::userName, QString::fromLatin1(name));
        friends.account.nameChanged();
        rig.advance(200ms);
    }
    rig.advance(1299ms);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/me")), 0);
    rig.advance(1ms);
    ASSERT_EQ(rig.sent(QStringLiteral("/v1/me")), 1);
    EXPECT_EQ(friends.state.me()->nickname, QStringLiteral("Mira"));

    rig.defaults.set(platform::keys::userName, QStringLiteral("Max"));
    friends.account.nameChanged();
    rig.advance(1500ms);
    ASSERT_EQ(rig.sent(QStringLiteral("/v1/me")), 2);
    ASSERT_TRUE(friends.state.nameTaken());
    EXPECT_EQ(*friends.state.nameTaken(), (FriendsState::NameTaken{QStringLiteral("Max"), QStringLiteral("Max2")}));
    friends.account.nameChanged();
    rig.advance(1500ms);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/me")), 2);
}

// --- the profile sync ---

TEST(FriendsClientTest, TwoCostumeChangesWithinThreeSecondsSendOneChangeOfCostumes)
{
    ClientRig rig;
    rig.holdToken(rig.server.add(QStringLiteral("Ada")));
    FriendsClients& friends = rig.make();
    friendsrecords::Profile me = profile(QStringLiteral("p1"), QStringLiteral("Ada"));
    me.character = QStringLiteral("razare");
    me.tz = QStringLiteral("UTC");
    friends.state.setMe(me);
    rig.inventory.setEquipped({{Costume::Slot::head, Costume::beanie}});
    friends.account.profileChanged();
    rig.advance(2s);
    rig.inventory.setEquipped({{Costume::Slot::head, Costume::beanie}, {Costume::Slot::neck, Costume::scarf}});
    friends.account.profileChanged();
    rig.advance(2999ms);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/me")), 0);
    rig.advance(1ms);
    ASSERT_EQ(rig.sent(QStringLiteral("/v1/me")), 1);
    const QJsonObject body = rig.lastBody(QStringLiteral("/v1/me"));
    EXPECT_EQ(keysOf(body), QStringList{QStringLiteral("costumes")});
    EXPECT_EQ(body.value("costumes").toArray(), QJsonArray({"scarf", "beanie"}));
    EXPECT_EQ(friends.state.me()->costumes, QStringList({"scarf", "beanie"}));

    friends.account.syncProfile();  // nothing differs now
    rig.settle();
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/me")), 1);
}

TEST(FriendsClientTest, TheProfileDifferenceHoldsOnlyWhatDiffers)
{
    ClientRig rig;
    rig.defaults.set(platform::keys::friendsQuietEnd, 420);
    rig.defaults.set(platform::keys::mascotLanguage, QStringLiteral("tr"));
    rig.defaults.set(platform::keys::favoriteMove, QStringLiteral("hop"));  // a move not owned
    FriendsClients& friends = rig.make();
    friendsrecords::Profile held = profile(QStringLiteral("p1"), QStringLiteral("Ada"));
    held.character = QStringLiteral("razare");
    held.tz = QStringLiteral("UTC");
    held.lang = QStringLiteral("tr");
    held.quietEnd = 420;
    EXPECT_EQ(friends.account.profileDifference(held), QJsonObject());

    held.lamp = QStringLiteral("candle");
    held.favorite = QStringLiteral("hop");
    held.quietStart = 60;
    held.lang = QStringLiteral("en");
    EXPECT_EQ(friends.account.profileDifference(held),
              QJsonObject({{"lamp", QJsonValue::Null},
                           {"favorite", QJsonValue::Null},
                           {"lang", "tr"},
                           {"quietStart", 0},
                           {"quietEnd", 420}}));

    rig.defaults.set(platform::keys::favoriteMove, QStringLiteral("wink"));  // built in
    rig.inventory.setEquipped({{Costume::Slot::lamp, Costume::lavaLamp}});
    held = profile(QStringLiteral("p1"), QStringLiteral("Ada"));
    held.character = QStringLiteral("razare");
    held.tz = QStringLiteral("UTC");
    held.lang = QStringLiteral("tr");
    held.quietEnd = 400;
    EXPECT_EQ(friends.account.profileDifference(held),
              QJsonObject({{"lamp", "lavaLamp"}, {"favorite", "wink"}, {"quietStart", 0}, {"quietEnd", 420}}));
}

// --- sleep and wake ---

TEST(FriendsClientTest, SleepAndWakeRunNoTickOfTheirOwn)
{
    ClientRig rig;
    rig.holdToken(rig.server.add(QStringLiteral("ana")));
    FriendsClients& friends = rig.make();
    friends.state.setMe(profile(QStringLiteral("p1"), QStringLiteral("ana")));
    friends.upkeep.start(&rig.model);
    rig.session.sleep();
    EXPECT_TRUE(friends.upkeep.asleep());
    rig.session.wake();
    EXPECT_FALSE(friends.upkeep.asleep());
    rig.advance(4s);
    EXPECT_TRUE(rig.primary.requests().isEmpty());
    rig.advance(1s);  // the first tick: the profile syncs before the inbox is asked
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/inbox")), 1);
}

} // namespace

// The user sets the host while the app runs, as the README says: it joins within a second or two,
// not at the next tick; a host mended after a try at one that could not be reached is tried at
// once too, and a host removed stops the client asking.
TEST(FriendsClientTest, AHostSetWhileItRunsIsJoinedAtOnce)
{
    ClientRig rig;
    const QString host = rig.defaults.get(platform::keys::primaryHost);
    rig.defaults.remove(platform::keys::primaryHost);
    FriendsClients& friends = rig.started();
    rig.advance(5s);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/register")), 0);
    EXPECT_EQ(rig.network.asked, 0) << "a run without a server asked after the network";

    // First a host nothing answers at, then the right one, pasted with its trailing slash.
    rig.defaults.set(platform::keys::primaryHost, testsupport::TestServer::closedBase());
    rig.advance(1s);
    EXPECT_FALSE(friends.state.isJoined());
    rig.defaults.set(platform::keys::primaryHost, host + u'/');
    rig.advance(1s);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/register")), 1);
    EXPECT_TRUE(friends.state.isJoined());

    // Removed: nothing more is asked of any host.
    rig.defaults.remove(platform::keys::primaryHost);
    const qsizetype asked = rig.primary.requests().size();
    rig.advance(30min);
    EXPECT_EQ(rig.primary.requests().size(), asked);
    EXPECT_FALSE(friends.link.hasServer());
}

// The server is down at the first start and comes up a minute or so later: the client tries again
// sooner than every ten minutes while nothing answers, joins within a minute of the server
// answering, and only the tries that reached it count toward the three a day.
TEST(FriendsClientTest, AServerDownAtTheFirstStartIsJoinedSoonAfterItComesUp)
{
    const struct {
        std::chrono::seconds upAt;
        int unreached;  // tries before it came up
    } cases[] = {{60s, 2}, {100s, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upAt.count());
        ClientRig rig;
        rig.primary.down = true;
        FriendsClients& friends = rig.started();
        testsupport::LogCapture log;
        const auto tries = [&] { return log.lines().filter(QStringLiteral("registering a friends profile on its own")).size(); };
        rig.advance(c.upAt, 5s);
        EXPECT_EQ(tries(), c.unreached);
        EXPECT_GT(rig.sent(QStringLiteral("/v1/register")), 0);
        EXPECT_TRUE(rig.defaults.get(platform::keys::friendsJoins).isEmpty());
        EXPECT_FALSE(friends.state.isJoined());

        rig.primary.down = false;
        rig.advance(60s, 5s);
        EXPECT_TRUE(friends.state.isJoined());
        EXPECT_EQ(tries(), c.unreached + 1);
        EXPECT_EQ(rig.defaults.get(platform::keys::friendsJoins).size(), 1);
    }
}

// The user follows the README while the app runs: another program writes the settings file (the
// host added plainly with a browser's slash, another key changed, the file renamed over the old
// one, as an editor saves). The client joins within seconds without a restart, the app's own
// change made meanwhile keeps its value, and what the app saves after keeps every edit.
TEST(FriendsClientTest, AHostWrittenIntoTheSettingsFileWhileItRunsIsJoined)
{
    ClientRig rig(ClientRig::Kept::onFile);
    auto& file = static_cast<platform::native::FileDefaults&>(rig.defaults);
    const QString host = rig.defaults.get(platform::keys::primaryHost);
    rig.defaults.remove(platform::keys::primaryHost);
    rig.defaults.set(platform::keys::palette, QStringLiteral("sunset"));
    ASSERT_TRUE(file.sync());
    FriendsClients& friends = rig.started();
    rig.advance(5s);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/register")), 0);

    rig.defaults.set(platform::keys::palette, QStringLiteral("forest"));  // the app's own, not saved yet
    const QString edited = QStringLiteral(R"({"language": "en", "palette": "ocean", "friendsQuietStart": 1320,
                                             "primaryHost": "%1/"})").arg(host);
    ASSERT_EQ(QProcess::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral(R"(printf %s "$2" > "$1.swp" && mv "$1.swp" "$1")"),
                                                           QStringLiteral("sh"), rig.settingsFile(), edited}),
              0);
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.defaults.find(platform::keys::primaryHost).has_value(); }, 5s));
    rig.advance(1s);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/register")), 1);
    EXPECT_TRUE(friends.state.isJoined());

    EXPECT_TRUE(file.sync());
    platform::native::FileDefaults saved(rig.settingsFile());
    EXPECT_EQ(saved.find(platform::keys::primaryHost), host + u'/');
    EXPECT_EQ(saved.find(platform::keys::friendsQuietStart), 1320);
    EXPECT_EQ(saved.find(platform::keys::palette), QStringLiteral("forest"));
    EXPECT_TRUE(saved.contains(platform::keys::friends.name)) << "the client's own records are saved beside them";
}

// The server could not be reached for long enough that the join on its own waits minutes between
// tries; the network drops and comes back with the server up: the client joins within seconds of
// the network's return, not at its next try. The network's going, or its return before the client
// has started, asks nothing.
TEST(FriendsClientTest, TheNetworkComingBackIsJoinedAtOnce)
{
    ClientRig rig;
    rig.primary.down = true;
    rig.network.setOnline(false);
    rig.network.setOnline(true);  // before the start: nothing to try yet
    FriendsClients& friends = rig.started();
    rig.advance(20min, 5s);
    ASSERT_FALSE(friends.state.isJoined());
    EXPECT_TRUE(rig.defaults.get(platform::keys::friendsJoins).isEmpty());
    EXPECT_GT(rig.network.asked, 0) << "the network's state was never asked, so its changes are not followed";
    const int tries = rig.sent(QStringLiteral("/v1/register")) + rig.sent(QStringLiteral("/v1/me"));

    rig.network.setOnline(false);
    rig.advance(5s, 1s);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/register")) + rig.sent(QStringLiteral("/v1/me")), tries)
        << "the network's going set off a try";
    rig.primary.down = false;
    rig.network.setOnline(true);
    rig.advance(3s, 1s);
    EXPECT_TRUE(friends.state.isJoined());
    EXPECT_EQ(rig.defaults.get(platform::keys::friendsJoins).size(), 1);
}
