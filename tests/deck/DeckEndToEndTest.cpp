#include "activity/KeyStore.h"
#include "deck/DeckDealer.h"
#include "deck/SealedDeck.h"
#include "friends/FriendsClients.h"
#include "friends/FriendsSamples.h"
#include "friends/ProfileSample.h"
#include "platform/AppAliases.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeReachability.h"
#include "platform/linux/SecretKeychain.h"
#include "support/KeyringDaemon.h"
#include "support/Prerequisite.h"
#include "support/TestServer.h"
#include "support/WaitUntil.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::Keychain;

std::optional<Keychain::Read> readNow(Keychain& keychain, const QString& service, const QString& account)
{
    std::optional<Keychain::Read> result;
    keychain.read(service, account, [&](Keychain::Read read) { result = read; });
    testsupport::waitUntil([&] { return result.has_value(); }, std::chrono::seconds(60));
    return result;
}

TEST(DeckEndToEnd, SignedGeneralDealIsSealedAndReadBackUnderTheRealKeychain)
{
    testsupport::KeyringDaemon daemon;
    VANTEL_REQUIRE(daemon.start(), "gnome-keyring-daemon on the session bus");

    QTemporaryDir dir;
    platform::fake::FakeClock clock;
    platform::Defaults defaults;
    platform::fake::FakeReachability reachability;
    platform::native::SecretKeychain keychain;
    testsupport::TestServer server;
    server.trust();
    defaults.set(platform::keys::primaryHost, server.base());
    bool wrote = false;
    keychain.write(QStringLiteral("com.tesk.Vantel.friends"), QStringLiteral("token"), "real-t0ken", [&](bool ok) { wrote = ok; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return wrote; }, std::chrono::seconds(30)));
    server.route("POST", QStringLiteral("/v1/deck"), [](const testsupport::TestServer::Request&) {
        return testsupport::TestServer::Response::json(QJsonObject{
            {QStringLiteral("version"), QStringLiteral("v1")}, {QStringLiteral("appsVersion"), QStringLiteral("a1")},
            {QStringLiteral("made"), 812345678.5}, {QStringLiteral("buckets"), QJsonArray()},
            {QStringLiteral("general"), true},
            {QStringLiteral("pools"), QJsonObject{{QStringLiteral("talk.offline"),
                                                    QJsonObject{{QStringLiteral("en"), QJsonArray{QStringLiteral("offline, dealt")}},
                                                                {QStringLiteral("tr"), QJsonArray{QStringLiteral("çevrimdışı")}}}}}},
            {QStringLiteral("said"), QJsonObject{{QStringLiteral("00000000000000aa"), QStringLiteral("hi {0}")}}},
            {QStringLiteral("saidIn"), QStringLiteral("en")}});
    });
    Translations translations;
    Words problemWords;  // the problems' messages
    friendstest::StateAlone alone{keychain, defaults, translations, problemWords, clock};
    FriendsState& friends = alone.state;
    friends.setMe(friendstest::profile(QStringLiteral("p1"), QStringLiteral("ana")));
    KeyStore store(dir.filePath(QStringLiteral("days.json")), clock);
    const QString file = dir.filePath(QStringLiteral("deck.sealed"));
    const DeckDealer::Services services{.clock = clock, .defaults = defaults, .keychain = keychain, .link = alone.link, .friends = friends,
                                   .reachability = reachability, .file = file, .ownAppId = platform::ownAppId()};
    {
        Words words;
        DeckDealer dealer(words, services);
        dealer.start(store);
        ASSERT_TRUE(testsupport::waitUntil([&] { return dealer.plannedAt().has_value(); }, std::chrono::seconds(30)));
        dealer.fire();
        ASSERT_TRUE(testsupport::waitUntil([&] { return !dealer.asking() && QFile::exists(file); }, std::chrono::seconds(30)));
        const auto requests = server.requests(QStringLiteral("/v1/deck"));
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests[0].headers.value("authorization"), QByteArray("Bearer real-t0ken"));
        EXPECT_EQ(requests[0].json(), (QJsonObject{{QStringLiteral("buckets"), QJsonArray()},
                                                   {QStringLiteral("general"), true},
                                                   {QStringLiteral("said"), QStringLiteral("en")}}));
    }
    const auto key = readNow(keychain, QStringLiteral("com.tesk.Vantel.words"), QStringLiteral("deck"));
    ASSERT_TRUE(key);
    ASSERT_EQ(key->status, Keychain::Status::found);
    EXPECT_EQ(key->secret.size(), 32);

    // A fresh deck, as at the next start, reads it back with the key from the keyring.
    {
        Words words;
        DeckDealer dealer(words, services);
        dealer.start(store);
        ASSERT_TRUE(testsupport::waitUntil([&] { return words.deck().has_value(); }, std::chrono::seconds(30)));
        EXPECT_EQ(words.said(QStringLiteral("00000000000000aa")), QStringLiteral("hi {0}"));
        EXPECT_EQ(words.lines(QStringLiteral("talk.offline"), Language::english), QStringList{QStringLiteral("offline, dealt")});
    }

    // Locked at login: the key is unavailable, and nothing is removed.
    ASSERT_TRUE(daemon.lockAll());
    const auto locked = readNow(keychain, QStringLiteral("com.tesk.Vantel.words"), QStringLiteral("deck"));
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->status, Keychain::Status::unavailable);
    {
        Words words;
        DeckDealer dealer(words, services);
        dealer.start(store);
        ASSERT_TRUE(testsupport::waitUntil([&] { return dealer.plannedAt().has_value(); }, std::chrono::seconds(60)));
        EXPECT_FALSE(words.deck());
        EXPECT_FALSE(words.said(QStringLiteral("00000000000000aa")));
    }
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(SealedDeck::read(file, key->secret).deck.has_value());
}

} // namespace
