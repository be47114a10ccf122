// Several computers on one test server: a hello from one shown on another, and a profile taken
// over from its key by a third.
#include "economy/Inventory.h"
#include "friends/PanelStandIn.h"
#include "friends/SentRecord.h"
#include "friends/VisitRecord.h"
#include "SocialRig.h"
#include "TalkDeck.h"
#include "friends/FriendsState.h"

#include "catalog/MascotAct.h"
#include "friends/ProfileKey.h"

#include <QCryptographicHash>

#include <cmath>

namespace friendstest {
namespace {

// Another computer's client on the rig's server, clock and alarms.
struct Peer {
    explicit Peer(ClientRig& rig) : rig(rig)
    {
        defaults.set(platform::keys::language, QStringLiteral("en"));
        defaults.set(platform::keys::primaryHost, rig.primary.base());
        link = std::make_unique<ServerLink>(ServerLink::Services{.keychain = keychain, .defaults = defaults,
                                                                 .translations = rig.translations, .words = rig.words,
                                                                 .clock = rig.clock, .alarms = rig.alarms});
        state = std::make_unique<FriendsState>(
            *link, FriendsState::Services{.defaults = defaults, .clock = rig.clock, .keychain = keychain, .alarms = rig.alarms});
        duels = std::make_unique<Duels>(*link, *state);
        finds = std::make_unique<FriendFinds>(*link, inventory);
        friends = std::make_unique<FriendsClients>(
            *link, *state, *finds,
            FriendsClients::Services{.defaults = defaults, .keychain = keychain, .clock = rig.clock,
                                     .translations = rig.translations, .words = rig.words, .session = rig.session,
                                     .inventory = inventory, .settings = settings, .appActive = [] { return true; },
                                     .duels = duels.get(), .stage = &stage, .workspace = &workspace});
        friends->link.setTransferTimeout(2s);
    }
    void signIn(const QByteArray& token)
    {
        keychain.write(BearerToken::service, BearerToken::account, token, {});
        const auto profile = friendsrecords::Profile::fromJson(rig.server.profile(token));
        defaults.set(platform::keys::userName, profile ? profile->nickname : QString());  // nothing to rename
        friends->state.setMe(profile);
    }
    // Both computers' exchanges over, and a few turns of the loop bring nothing new.
    void settle()
    {
        rig.peers.append(link.get());
        rig.settle();
        rig.peers.removeAll(link.get());
    }

    ClientRig& rig;
    platform::Defaults defaults;
    platform::fake::FakeKeychain keychain;
    platform::fake::FakeUserAccount account;
    platform::fake::FakeWorkspace workspace;
    WalletThrough walletThrough{[this] { return friends.get(); }};
    Inventory inventory{{.server = &walletThrough}};
    Settings settings{defaults, account, inventory};
    ModelStandIn model;
    PanelStandIn panel;
    ClientRig::StageStandIn stage{panel};
    std::unique_ptr<ServerLink> link;
    std::unique_ptr<FriendsState> state;
    std::unique_ptr<Duels> duels;
    std::unique_ptr<FriendFinds> finds;
    std::unique_ptr<FriendsClients> friends;
};

template <typename Result, typename Start>
Result await(Peer& peer, Start start)
{
    std::optional<Result> result;
    start([&](Result r) { result = std::move(r); });
    peer.settle();
    EXPECT_TRUE(testsupport::waitUntil([&] { return result.has_value(); }, 20s));
    return result.value_or(Result{});
}

QString sha256(const QByteArray& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

using KeyOrProblem = std::variant<QByteArray, ServerLink::Problem>;

} // namespace

TEST(FriendsEndToEndTest, AHelloIsShownOnTheFriendsScreenAndItsReceiptBringsTheMascotHome)
{
    SocialRig t;
    t.words.install(talkDeck());
    t.social.befriend(t.ana, t.bo);
    FriendsClients& ana = t.joined();
    Peer bo(t);
    bo.signIn(t.boToken);
    bo.friends->upkeep.start(&bo.model);
    bo.panel.ready = true;

    friendsrecords::Person friendBo;
    friendBo.id = t.bo;
    friendBo.nickname = QStringLiteral("bo");
    const QJsonObject body{{"to", t.bo}, {"kind", "hello"}, {"move", "flip"}, {"place", "top"}, {"note", "hi"}};
    const auto sent = await<std::variant<FriendsSending::Delivered, ServerLink::Problem>>(bo, [&](auto done) { ana.sending.deliver(body, done); });
    ASSERT_TRUE(std::holds_alternative<FriendsSending::Delivered>(sent));
    const FriendsSending::Delivered delivered = std::get<FriendsSending::Delivered>(sent);
    EXPECT_EQ(t.social.sends.last().value(QStringLiteral("move")), QStringLiteral("flip"));
    ana.sending.noteSent({.to = t.bo, .move = QStringLiteral("flip"), .at = 0, .costume = {}, .note = QStringLiteral("hi"),
                  .id = delivered.id, .deliveredAt = {}, .seenAt = {}});
    ana.visits.setOff(friendBo, delivered.id, delivered.arrives);
    t.advance(1600ms, 100ms);
    ASSERT_TRUE(ana.state.trip());

    bo.friends->inbox.poll();
    bo.settle();
    ASSERT_EQ(bo.panel.ids(), QStringList{delivered.id});
    EXPECT_EQ(bo.panel.shown[0].hello.place, QStringLiteral("top"));
    EXPECT_EQ(bo.friends->state.guestbook().first().move, QStringLiteral("flip"));
    EXPECT_TRUE(t.social.delivery(delivered.id)->seenAt);

    ana.inbox.poll();
    t.settle();
    EXPECT_TRUE(ana.state.sentLog().first().seenAt);
    t.advance(5900ms, 100ms);
    EXPECT_TRUE(ana.state.trip());
    t.advance(100ms);
    EXPECT_EQ(ana.state.trip(), std::nullopt);
    EXPECT_FALSE(t.news.items().isEmpty());
    EXPECT_EQ(t.news.items().last().kind, QStringLiteral("back"));
}

TEST(FriendsEndToEndTest, AKeyIsMadeKeptAndGivenAgainWhileTheServerHoldsIt)
{
    SocialRig t;
    FriendsClients& ana = t.joined();
    Peer other(t);  // only to settle on
    EXPECT_EQ(ana.state.me()->wordsAt, std::nullopt);

    const KeyOrProblem made = await<KeyOrProblem>(other, [&](auto done) { ana.account.makeKey(done); });
    ASSERT_TRUE(std::holds_alternative<QByteArray>(made));
    const QByteArray key = std::get<QByteArray>(made);
    ASSERT_EQ(key.size(), 16);
    const QString hex = QString::fromLatin1(key.toHex());
    EXPECT_EQ(t.lastBody(QStringLiteral("/v1/me/words")),
              (QJsonObject{{"hash", sha256(QByteArray(testsupport::AccountServer::keyPrefix) + hex.toLatin1())}}));
    ASSERT_TRUE(ana.state.me()->wordsAt);
    const QByteArray kept = t.keychain.secret(ProfileKey::service, ProfileKey::account);
    EXPECT_EQ(ProfileKey::Kept::fromJson(kept), (ProfileKey::Kept{hex, *ana.state.me()->wordsAt}));

    EXPECT_EQ(await<std::optional<QByteArray>>(other, [&](auto done) { ana.account.keptKey(done); }), key);
    const KeyOrProblem again = await<KeyOrProblem>(other, [&](auto done) { ana.account.profileKey(done); });
    EXPECT_EQ(std::get<QByteArray>(again), key);
    EXPECT_EQ(t.sent("PUT", QStringLiteral("/v1/me/words")), 1);

    // Held exactly: the least other time, none at all, or a record that names no key give none.
    friendsrecords::Profile me = *ana.state.me();
    me.wordsAt = std::nextafter(*me.wordsAt, 0.0);
    ana.state.setMe(me);
    EXPECT_EQ(await<std::optional<QByteArray>>(other, [&](auto done) { ana.account.keptKey(done); }), std::nullopt);
    me.wordsAt.reset();
    ana.state.setMe(me);
    EXPECT_EQ(await<std::optional<QByteArray>>(other, [&](auto done) { ana.account.keptKey(done); }), std::nullopt);

    // Offline, a key that no longer holds cannot be made.
    t.defaults.set(platform::keys::primaryHost, testsupport::TestServer::closedBase());
    const KeyOrProblem offline = await<KeyOrProblem>(other, [&](auto done) { ana.account.profileKey(done); });
    ASSERT_TRUE(std::holds_alternative<ServerLink::Problem>(offline));
    EXPECT_EQ(std::get<ServerLink::Problem>(offline).reason, QStringLiteral("offline"));
    EXPECT_EQ(t.keychain.secret(ProfileKey::service, ProfileKey::account), kept);
}

TEST(FriendsEndToEndTest, MakingAKeyNeedsAProfileAndARefusalKeepsTheOldOne)
{
    SocialRig t;
    FriendsClients& ana = t.make();
    Peer other(t);
    const KeyOrProblem none = await<KeyOrProblem>(other, [&](auto done) { ana.account.makeKey(done); });
    EXPECT_EQ(std::get<ServerLink::Problem>(none).reason, QStringLiteral("signed_out"));
    EXPECT_EQ(t.sent(QStringLiteral("/v1/me/words")), 0);

    ana.state.setMe(friendsrecords::Profile::fromJson(t.server.profile(t.anaToken)));
    t.holdToken(t.anaToken);
    t.keychain.write(ProfileKey::service, ProfileKey::account, "old", {});
    t.server.wordsTaken = true;
    const KeyOrProblem refused = await<KeyOrProblem>(other, [&](auto done) { ana.account.makeKey(done); });
    EXPECT_EQ(std::get<ServerLink::Problem>(refused).message, QStringLiteral("That didn't take. Try again."));
    EXPECT_EQ(t.keychain.secret(ProfileKey::service, ProfileKey::account), "old");
}

TEST(FriendsEndToEndTest, AThirdComputerTakesTheProfileOverAndTheOldOneHearsItMoved)
{
    SocialRig t;
    t.social.befriend(t.ana, t.bo);
    QJsonObject& anaProfile = t.server.accounts()[t.anaToken];
    anaProfile.insert(QStringLiteral("favorite"), QStringLiteral("flip"));
    anaProfile.insert(QStringLiteral("quietStart"), 60);
    anaProfile.insert(QStringLiteral("quietEnd"), 420);
    FriendsClients& ana = t.joined();
    Peer other(t);
    const QByteArray key = std::get<QByteArray>(await<KeyOrProblem>(other, [&](auto done) { ana.account.makeKey(done); }));

    // The third computer had an account of its own, a list and a move away noted.
    Peer third(t);
    const QByteArray cyToken = t.server.add(QStringLiteral("cy"));
    third.signIn(cyToken);
    third.friends->state.setFriends({friendsrecords::Person::fromJson(QJsonObject{{"id", "x"}, {"nickname", "x"}, {"character", "razare"}, {"costumes", QJsonArray()}}).value()});
    third.defaults.set(platform::keys::profileMovedAt, t.clock.now());
    third.defaults.set(platform::keys::friendsLeft, true);

    // An unknown key changes nothing.
    const QByteArray stranger = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const auto unknown = await<std::optional<ServerLink::Problem>>(third, [&](auto done) { third.friends->account.recover(stranger, done); });
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->message, QStringLiteral("That file's profile is gone, or the file was replaced by a newer one."));
    EXPECT_EQ(third.friends->state.me()->nickname, QStringLiteral("cy"));
    EXPECT_EQ(third.friends->state.friends().size(), 1);
    EXPECT_EQ(third.keychain.secret(BearerToken::service, BearerToken::account), cyToken);
    EXPECT_EQ(third.friends->state.status().kind, friendsrecords::Status::Kind::idle);

    const int before = int(t.primary.requests().size());
    const auto recovered = await<std::optional<ServerLink::Problem>>(third, [&](auto done) { third.friends->account.recover(key, done); });
    EXPECT_FALSE(recovered.has_value());
    const FriendsClients& now = *third.friends;
    ASSERT_TRUE(now.state.me());
    EXPECT_EQ(now.state.me()->id, t.ana);
    const QByteArray newToken = third.keychain.secret(BearerToken::service, BearerToken::account);
    EXPECT_EQ(t.server.profile(newToken).value(QStringLiteral("id")).toString(), t.ana);
    EXPECT_EQ(ProfileKey::Kept::fromJson(third.keychain.secret(ProfileKey::service, ProfileKey::account)),
              (ProfileKey::Kept{QString::fromLatin1(key.toHex()), *ana.state.me()->wordsAt}));
    EXPECT_EQ(now.state.movedAt(), std::nullopt);
    EXPECT_FALSE(third.defaults.find(platform::keys::profileMovedAt));
    EXPECT_FALSE(third.defaults.contains(QStringLiteral("friendsLeft")));
    EXPECT_EQ(third.defaults.get(platform::keys::userName), QStringLiteral("ana"));
    EXPECT_EQ(third.defaults.get(platform::keys::friendsQuietStart), 60);
    EXPECT_EQ(third.defaults.get(platform::keys::friendsQuietEnd), 420);
    EXPECT_EQ(now.state.quietStart(), 60);
    EXPECT_EQ(third.defaults.get(platform::keys::favoriteMove), QStringLiteral("flip"));
    EXPECT_EQ(now.state.status().kind, friendsrecords::Status::Kind::idle);
    ASSERT_EQ(now.state.friends().size(), 1);  // ana's list, fetched anew
    EXPECT_EQ(now.state.friends().first().id, t.bo);

    // The recovery, then the wallet, the lists and the duels with the new token, in that order.
    QStringList order;
    const QList<testsupport::TestServer::Request> requests = t.primary.requests().mid(before);
    for (const auto& request : requests)
        if (!order.contains(request.path))
            order.append(request.path);
    const QStringList expected{"/v1/recover", "/v1/wallet", "/v1/friends", "/v1/duels"};
    EXPECT_EQ(order.mid(0, 4), expected);
    for (const auto& request : requests) {
        if (request.path != QLatin1StringView("/v1/recover")) {
            EXPECT_EQ(request.headers.value("authorization"), "Bearer " + newToken) << request.path.toStdString();
        }
    }

    // The old computer's next call: the profile moved away, and it goes on without it.
    ana.account.refreshMe();
    t.settle();
    EXPECT_EQ(ana.state.me(), std::nullopt);
    EXPECT_TRUE(ana.state.movedAt());
    EXPECT_TRUE(t.defaults.get(platform::keys::friendsLeft));
}

TEST(FriendsEndToEndTest, AHiddenProfileComesBackHiddenAndAKeyringThatRefusesChangesNothing)
{
    SocialRig t;
    FriendsClients& ana = t.joined();
    Peer other(t);
    const QByteArray key = std::get<QByteArray>(await<KeyOrProblem>(other, [&](auto done) { ana.account.makeKey(done); }));
    t.server.accounts()[t.anaToken].insert(QStringLiteral("hidden"), true);

    Peer third(t);
    const QByteArray cyToken = t.server.add(QStringLiteral("cy"));
    third.signIn(cyToken);
    third.keychain.setWritesFail(true);
    const auto refused = await<std::optional<ServerLink::Problem>>(third, [&](auto done) { third.friends->account.recover(key, done); });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->reason, QStringLiteral("keyring_locked"));
    EXPECT_EQ(third.friends->state.me()->nickname, QStringLiteral("cy"));
    EXPECT_EQ(third.keychain.secret(BearerToken::service, BearerToken::account), cyToken);
    EXPECT_EQ(third.friends->state.status().kind, friendsrecords::Status::Kind::idle);

    // The same key again, the keyring willing now.
    third.keychain.setWritesFail(false);
    const auto taken = await<std::optional<ServerLink::Problem>>(third, [&](auto done) { third.friends->account.recover(key, done); });
    EXPECT_FALSE(taken.has_value());
    EXPECT_EQ(third.friends->state.me()->id, t.ana);
    EXPECT_TRUE(third.defaults.get(platform::keys::friendsLeft));
    EXPECT_FALSE(third.friends->state.isJoined());
}

// A wallet sync that began under the former account is waited for, but not for ever.
TEST(FriendsEndToEndTest, ARecoveryWaitsHalfAMinuteAtMostForAWalletSyncUnderWay)
{
    SocialRig t;
    FriendsClients& ana = t.joined();
    Peer third(t);
    const QByteArray key = std::get<QByteArray>(await<KeyOrProblem>(third, [&](auto done) { ana.account.makeKey(done); }));
    third.signIn(t.server.add(QStringLiteral("cy")));
    third.friends->link.setTransferTimeout(600s);
    t.primary.route("GET", QStringLiteral("/v1/wallet"),
                    [](const testsupport::TestServer::Request&) { return testsupport::TestServer::Response::stall(); });
    // Runs the events until `done`, without waiting on the wallet request that never ends.
    const auto until = [](const std::function<bool()>& done) { return testsupport::waitUntil(done, 20s); };
    third.inventory.sync();
    ASSERT_TRUE(until([&] { return t.sent(QStringLiteral("/v1/wallet")) == 1; }));
    ASSERT_TRUE(third.inventory.syncing());

    std::optional<std::optional<ServerLink::Problem>> result;
    third.friends->account.recover(key, [&](std::optional<ServerLink::Problem> problem) { result = std::move(problem); });
    ASSERT_TRUE(until([&] { return third.friends->state.me() && third.friends->state.me()->id == t.ana; }));
    const int lists = t.sent(QStringLiteral("/v1/friends"));
    t.advance(29'800ms, 200ms);
    EXPECT_FALSE(result);
    EXPECT_EQ(t.sent(QStringLiteral("/v1/friends")), lists);
    t.advance(400ms, 200ms);
    ASSERT_TRUE(testsupport::waitUntil([&] { return result.has_value(); }, 20s));
    EXPECT_FALSE(result->has_value());
    EXPECT_GT(t.sent(QStringLiteral("/v1/friends")), lists);  // the lists fetched only now
}

TEST(ProfileKeyTest, TheKeysForms)
{
    const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0eff");
    EXPECT_EQ(ProfileKey::hex(key), QStringLiteral("000102030405060708090a0b0c0d0eff"));
    EXPECT_EQ(ProfileKey::bytes(QStringLiteral("000102030405060708090A0B0C0D0EFF")), key);
    for (const char* bad : {"", "000102030405060708090a0b0c0d0e", "000102030405060708090a0b0c0d0eff00",
                            "000102030405060708090a0b0c0d0eg0", " 00102030405060708090a0b0c0d0eff"})
        EXPECT_EQ(ProfileKey::bytes(QString::fromLatin1(bad)), std::nullopt) << bad;
    EXPECT_EQ(std::strlen(ProfileKey::hashPrefix), 22u);
    EXPECT_STREQ(ProfileKey::hashPrefix, testsupport::AccountServer::keyPrefix);
    EXPECT_EQ(ProfileKey::hash(key),
              sha256(QByteArray(ProfileKey::hashPrefix) + "000102030405060708090a0b0c0d0eff"));
    const auto a = ProfileKey::fresh(), b = ProfileKey::fresh();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), 16);
    EXPECT_NE(*a, *b);
    EXPECT_EQ(ProfileKey::Kept::fromJson("{\"entropy\": \"ab\", \"at\": \"1\"}"), std::nullopt);
    EXPECT_EQ(ProfileKey::Kept::fromJson("[]"), std::nullopt);
}

} // namespace friendstest
