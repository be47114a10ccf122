#include "friends/ClientRig.h"
#include "friends/FriendsSamples.h"

#include "economy/Collectible.h"
#include "friends/FriendsSaved.h"

#include <QJsonArray>

namespace {

using namespace friendstest;
using Kind = Friends::Status::Kind;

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
    Friends& friends = rig.started();
    EXPECT_EQ(friends.status().kind, Kind::idle);
    EXPECT_FALSE(friends.me());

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
    EXPECT_EQ(friends.status().kind, Kind::failed) << friends.status().message.toStdString();

    // The ticks that follow leave the failed attempt alone until the first tick ten minutes after
    // it: the ticks come at 30 s, 60 s ... from the start, so 630 s.
    rig.advance(595s);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/register")), 1);
    rig.advance(30s);
    ASSERT_EQ(rig.sent(QStringLiteral("/v1/register")), 2);
    ASSERT_TRUE(friends.me());
    EXPECT_TRUE(friends.isJoined());
    EXPECT_EQ(friends.status().kind, Kind::idle);
    EXPECT_EQ(rig.heldToken(), rig.server.tokenFor(friends.me()->id));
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
        Friends& friends = rig.started();
        rig.advance(5s);
        // A token the server no longer knows is forgotten; the account registers at the next chance.
        rig.advance(600s);
        EXPECT_EQ(rig.sent("GET", QStringLiteral("/v1/me")), c.meReads);
        EXPECT_EQ(rig.sent(QStringLiteral("/v1/register")), c.registrations);
        EXPECT_EQ(friends.isJoined(), c.joined);
        EXPECT_EQ(rig.server.profiles(), c.joined ? 1 : 0);
    }
}

TEST(FriendsClientTest, ALockedKeyringIsAskedAgainAtTheNextTickAndOnlyThenRegisters)
{
    ClientRig rig;
    rig.keychain.setAvailable(false);
    Friends& friends = rig.started();
    rig.advance(5s);
    rig.advance(60s);
    EXPECT_TRUE(rig.primary.requests().isEmpty());
    rig.keychain.setAvailable(true);
    rig.advance(30s);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/register")), 1);
    EXPECT_TRUE(friends.isJoined());
}

TEST(FriendsClientTest, ASignInTheKeyringWillNotKeepIsReportedAndNothingIsSaved)
{
    ClientRig rig;
    rig.keychain.setWritesFail(true);
    Friends& friends = rig.started();
    rig.advance(5s);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/register")), 1);
    EXPECT_FALSE(friends.me());
    EXPECT_EQ(friends.status().kind, Kind::failed);
    EXPECT_EQ(friends.status().message,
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
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/register")), Friends::joinsADay);
    rig.advance(24h, 600s);
    EXPECT_GT(rig.sent(QStringLiteral("/v1/register")), Friends::joinsADay);
}

TEST(FriendsClientTest, ASavedProfileWhoseTokenIsGoneStartsEmptyAndAfterLeavingRegistersHidden)
{
    ClientRig rig;
    friendsrecords::Saved saved;
    saved.me = profile(QStringLiteral("p9"), QStringLiteral("ana"));
    saved.friends = {person(QStringLiteral("f1"), QStringLiteral("max"))};
    saved.store(rig.defaults);
    rig.defaults.set(platform::keys::friendsLeft, true);
    Friends& friends = rig.make();
    EXPECT_FALSE(friends.me());
    EXPECT_TRUE(friends.friends().isEmpty());

    friends.start(&rig.model);
    rig.advance(5s);
    ASSERT_EQ(rig.sent(QStringLiteral("/v1/register")), 1);
    EXPECT_TRUE(rig.lastBody(QStringLiteral("/v1/register")).value("hidden").toBool());
    ASSERT_TRUE(friends.me());
    EXPECT_FALSE(friends.isJoined());
    EXPECT_TRUE(rig.defaults.get(platform::keys::friendsLeft));
}

TEST(FriendsClientTest, ALockedKeyringKeepsTheSavedState)
{
    ClientRig rig;
    friendsrecords::Saved saved;
    saved.me = profile(QStringLiteral("p9"), QStringLiteral("ana"));
    saved.store(rig.defaults);
    rig.keychain.setAvailable(false);
    EXPECT_TRUE(rig.make().me());
}

// --- the account ---

TEST(FriendsClientTest, JoiningRenamingAndLeaving)
{
    ClientRig rig;
    rig.server.takeName(QStringLiteral("Ada"));
    Friends& friends = rig.make();

    std::optional<Friends::Problem> problem = Friends::Problem{};
    friends.join(QStringLiteral("Ada"), false, false, [&](auto given) { problem = given; });
    rig.settle();
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message, QStringLiteral("That name's taken. How about Ada2?"));
    EXPECT_EQ(friends.status().kind, Kind::failed);

    friends.join(QStringLiteral("Ada2"), false, false, [&](auto given) { problem = given; });
    rig.settle();
    EXPECT_FALSE(problem);
    ASSERT_TRUE(friends.isJoined());
    EXPECT_EQ(rig.defaults.get(platform::keys::userName), QStringLiteral("Ada2"));  // the name the server took

    // A gift held back for its showing becomes the user's on leaving; one the collection knows as
    // given back does not.
    Friends::Hello gift = hello(QStringLiteral("d1"), QStringLiteral("f1"));
    gift.kind = QStringLiteral("gift");
    gift.costume = QStringLiteral("beanie");
    Friends::Hello returned = hello(QStringLiteral("d2"), QStringLiteral("f1"));
    returned.kind = QStringLiteral("gift");
    returned.costume = QStringLiteral("scarf");
    rig.inventory.hold(Costume::beanie);
    friends.setWaiting({gift, returned});
    friends.setGuestbook({Friends::Visit{}});
    std::optional<QString> message = QStringLiteral("not yet");
    friends.leave([&](auto given) { message = given; });
    rig.settle();
    EXPECT_FALSE(message);
    EXPECT_TRUE(friends.me() && !friends.isJoined());
    EXPECT_TRUE(rig.inventory.owns(Collectible(Costume::beanie).id()));
    EXPECT_FALSE(rig.inventory.owns(Collectible(Costume::scarf).id()));
    EXPECT_TRUE(friends.waiting().isEmpty());
    EXPECT_EQ(friends.guestbook().size(), 1);
    EXPECT_TRUE(rig.defaults.get(platform::keys::friendsLeft));

    // Hidden: the tick leaves it so; the join screen brings it back.
    friends.start(&rig.model);
    rig.advance(5s);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/register")), 2);
    friends.join(QStringLiteral("Ada2"), false, false, [&](auto given) { problem = given; });
    rig.settle();
    EXPECT_FALSE(problem);
    EXPECT_TRUE(friends.isJoined());
    EXPECT_TRUE(rig.lastBody(QStringLiteral("/v1/me")).value("join").toBool());
    EXPECT_FALSE(rig.defaults.contains(platform::keys::friendsLeft.name));
}

TEST(FriendsClientTest, LeavingWhenTheServerNoLongerKnowsThisComputerForgetsTheAccount)
{
    ClientRig rig;
    rig.holdToken("unknown");
    Friends& friends = rig.make();
    friends.setMe(profile(QStringLiteral("p9"), QStringLiteral("ana")));
    std::optional<QString> message = QStringLiteral("not yet");
    friends.leave([&](auto given) { message = given; });
    rig.settle();
    EXPECT_FALSE(message);
    EXPECT_FALSE(friends.me());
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
    Friends& friends = rig.started();
    rig.advance(5s);
    testsupport::waitUntil([&] { return rig.heldToken().isEmpty(); });
    EXPECT_EQ(fallback.requests(QStringLiteral("/v1/me")).size(), 1);
    EXPECT_TRUE(rig.heldToken().isEmpty());
    EXPECT_FALSE(friends.me());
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
    Friends& friends = rig.make();
    ASSERT_EQ(friends.seenToReport(), QStringList{QStringLiteral("d1")});
    friends.forget();
    rig.settle();
    EXPECT_TRUE(friends.seenToReport().isEmpty());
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
    Friends& friends = rig.make();
    for (const Case& c : cases) {
        rig.defaults.set(platform::keys::userName, c.userName);
        EXPECT_EQ(friends.nickname(), c.nickname) << c.userName.toStdString();
    }
}

TEST(FriendsClientTest, RenameTrimsAndRefusesWhatIsTooShortOrTooLongWithoutAsking)
{
    ClientRig rig;
    const QByteArray token = rig.server.add(QStringLiteral("ana"));
    rig.holdToken(token);
    Friends& friends = rig.make();
    friends.setMe(profile(QStringLiteral("p1"), QStringLiteral("ana")));
    const auto rename = [&](const QString& name) {
        std::optional<Friends::Problem> result = Friends::Problem{QStringLiteral("none"), {}, {}};
        friends.rename(name, [&](auto given) { result = given; });
        rig.settle();
        return result ? result->reason : QStringLiteral("ok");
    };
    EXPECT_EQ(rename(QStringLiteral(" b ")), QStringLiteral("nickname"));
    EXPECT_EQ(rename(QStringLiteral("Abcdefghijklmnopq")), QStringLiteral("nickname"));
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/me")), 0);
    EXPECT_EQ(rename(QStringLiteral("🐙").repeated(16)), QStringLiteral("ok"));
    EXPECT_EQ(rename(QStringLiteral("  Jo  ")), QStringLiteral("ok"));
    EXPECT_EQ(rig.lastBody(QStringLiteral("/v1/me")).value("nickname").toString(), QStringLiteral("Jo"));
    EXPECT_EQ(friends.me()->nickname, QStringLiteral("Jo"));
    EXPECT_EQ(rig.defaults.get(platform::keys::userName), QStringLiteral("Jo"));
}

TEST(FriendsClientTest, NameChangesGoOutOnceAfterTheLastAndARefusedNameIsNotSentAgain)
{
    ClientRig rig;
    rig.holdToken(rig.server.add(QStringLiteral("ana")));
    rig.server.takeName(QStringLiteral("Max"));
    Friends& friends = rig.make();
    friends.setMe(profile(QStringLiteral("p1"), QStringLiteral("ana")));
    for (const char* name : {"Mi", "Mia", "Miam", "Mia", "Mira"}) {
        rig.defaults.set(platform::keys::userName, QString::fromLatin1(name));
        friends.nameChanged();
        rig.advance(200ms);
    }
    rig.advance(1299ms);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/me")), 0);
    rig.advance(1ms);
    ASSERT_EQ(rig.sent(QStringLiteral("/v1/me")), 1);
    EXPECT_EQ(friends.me()->nickname, QStringLiteral("Mira"));

    rig.defaults.set(platform::keys::userName, QStringLiteral("Max"));
    friends.nameChanged();
    rig.advance(1500ms);
    ASSERT_EQ(rig.sent(QStringLiteral("/v1/me")), 2);
    ASSERT_TRUE(friends.nameTaken());
    EXPECT_EQ(*friends.nameTaken(), (Friends::NameTaken{QStringLiteral("Max"), QStringLiteral("Max2")}));
    friends.nameChanged();
    rig.advance(1500ms);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/me")), 2);
}

// --- the profile sync ---

TEST(FriendsClientTest, TwoCostumeChangesWithinThreeSecondsSendOneChangeOfCostumes)
{
    ClientRig rig;
    rig.holdToken(rig.server.add(QStringLiteral("Ada")));
    Friends& friends = rig.make();
    Friends::Profile me = profile(QStringLiteral("p1"), QStringLiteral("Ada"));
    me.character = QStringLiteral("razare");
    me.tz = QStringLiteral("UTC");
    friends.setMe(me);
    rig.inventory.setEquipped({{Costume::Slot::head, Costume::beanie}});
    friends.profileChanged();
    rig.advance(2s);
    rig.inventory.setEquipped({{Costume::Slot::head, Costume::beanie}, {Costume::Slot::neck, Costume::scarf}});
    friends.profileChanged();
    rig.advance(2999ms);
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/me")), 0);
    rig.advance(1ms);
    ASSERT_EQ(rig.sent(QStringLiteral("/v1/me")), 1);
    const QJsonObject body = rig.lastBody(QStringLiteral("/v1/me"));
    EXPECT_EQ(keysOf(body), QStringList{QStringLiteral("costumes")});
    EXPECT_EQ(body.value("costumes").toArray(), QJsonArray({"scarf", "beanie"}));
    EXPECT_EQ(friends.me()->costumes, QStringList({"scarf", "beanie"}));

    friends.syncProfile();  // nothing differs now
    rig.settle();
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/me")), 1);
}

TEST(FriendsClientTest, TheProfileDifferenceHoldsOnlyWhatDiffers)
{
    ClientRig rig;
    rig.defaults.set(platform::keys::friendsQuietEnd, 420);
    rig.defaults.set(platform::keys::mascotLanguage, QStringLiteral("tr"));
    rig.defaults.set(platform::keys::favoriteMove, QStringLiteral("hop"));  // a move not owned
    Friends& friends = rig.make();
    Friends::Profile held = profile(QStringLiteral("p1"), QStringLiteral("Ada"));
    held.character = QStringLiteral("razare");
    held.tz = QStringLiteral("UTC");
    held.lang = QStringLiteral("tr");
    held.quietEnd = 420;
    EXPECT_EQ(friends.profileDifference(held), QJsonObject());

    held.lamp = QStringLiteral("candle");
    held.favorite = QStringLiteral("hop");
    held.quietStart = 60;
    held.lang = QStringLiteral("en");
    EXPECT_EQ(friends.profileDifference(held),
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
    EXPECT_EQ(friends.profileDifference(held),
              QJsonObject({{"lamp", "lavaLamp"}, {"favorite", "wink"}, {"quietStart", 0}, {"quietEnd", 420}}));
}

// --- sleep and wake ---

TEST(FriendsClientTest, SleepAndWakeRunNoTickOfTheirOwn)
{
    ClientRig rig;
    rig.holdToken(rig.server.add(QStringLiteral("ana")));
    Friends& friends = rig.make();
    friends.setMe(profile(QStringLiteral("p1"), QStringLiteral("ana")));
    friends.start(&rig.model);
    rig.session.sleep();
    EXPECT_TRUE(friends.asleep());
    rig.session.wake();
    EXPECT_FALSE(friends.asleep());
    rig.advance(4s);
    EXPECT_TRUE(rig.primary.requests().isEmpty());
    rig.advance(1s);  // the first tick: the profile syncs before the inbox is asked
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/inbox")), 1);
}

} // namespace
