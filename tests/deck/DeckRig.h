#pragma once
#include "activity/KeyStore.h"
#include "deck/DeckDealer.h"
#include "friends/FriendsClients.h"
#include "friends/FriendsSamples.h"
#include "friends/ProfileSample.h"
#include "platform/AppAliases.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeKeychain.h"
#include "platform/fake/FakeReachability.h"
#include "support/TestServer.h"
#include "support/WaitUntil.h"
#include "talk/AppTalk.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace decktest {

inline const QString keyService = QStringLiteral("com.tesk.Vantel.words");
inline const QString keyAccount = QStringLiteral("deck");

inline QJsonArray arrayOf(const QList<int>& numbers)
{
    QJsonArray array;
    for (int n : numbers)
        array.append(n);
    return array;
}

inline QList<int> numbersOf(const QJsonValue& value)
{
    QList<int> numbers;
    for (const QJsonValue& item : value.toArray())
        numbers.append(item.toInt());
    return numbers;
}

// A deck dealt and kept in a folder of its own, dealing with a test server over HTTPS on loopback
// as a signed-in user, and reading the time from a fake clock.
class DeckRig {
public:
    DeckRig()
    {
        server.trust();
        defaults.set(platform::keys::primaryHost, server.base());
        keychain.write(QStringLiteral("com.tesk.Vantel.friends"), QStringLiteral("token"), "t0ken", {});
        friends.setMe(friendstest::profile(QStringLiteral("p1"), QStringLiteral("ana")));
        server.route("POST", QStringLiteral("/v1/deck"), [this](const testsupport::TestServer::Request& request) {
            return replies.isEmpty() ? testsupport::TestServer::Response::refusal(QStringLiteral("no_reply"), 500)
                                     : replies.takeFirst()(request);
        });
    }

    // Time in front of an app today, as the store records it.
    void useApp(const QString& app)
    {
        store.recordApp(app, 1, 0, 60, clock.now());
        store.publishPending();
    }

    QString file() const { return dir.filePath(QStringLiteral("deck.sealed")); }

    DeckDealer& make(std::function<QString(const QString&)> appName = {})
    {
        dealer = std::make_unique<DeckDealer>(words, DeckDealer::Services{.clock = clock, .defaults = defaults,
                                                                          .keychain = keychain, .link = alone.link, .friends = friends,
                                                                          .reachability = reachability, .file = file(),
                                                                          .ownAppId = platform::ownAppId(),
                                                                          .appKey = AppTalk::keyOf(
                                                                              std::make_shared<const AppTalk>(apps),
                                                                              std::move(appName))});
        return *dealer;
    }
    // Made and started; returns once the kept deck is read and the first deal planned.
    DeckDealer& started()
    {
        DeckDealer& deck = dealer ? *dealer : make();
        deck.start(store);
        EXPECT_TRUE(testsupport::waitUntil([&] { return deck.plannedAt().has_value() || deck.offlineSince().has_value(); }));
        return deck;
    }
    // Fires the deal timer by hand and waits until the exchange is over.
    void fireAndWait()
    {
        const qsizetype before = server.requests().size();
        dealer->fire();
        EXPECT_TRUE(testsupport::waitUntil([&] { return !dealer->asking(); }));
        (void)before;
    }
    QList<QJsonObject> deckRequests() const
    {
        QList<QJsonObject> bodies;
        for (const auto& request : server.requests(QStringLiteral("/v1/deck")))
            bodies.append(request.json());
        return bodies;
    }
    void reply(const QJsonObject& dealt)
    {
        replies.append([dealt](const testsupport::TestServer::Request&) { return testsupport::TestServer::Response::json(dealt); });
    }
    // A reply that carries the buckets it was asked for.
    void replyAsked(QJsonObject dealt)
    {
        replies.append([dealt](const testsupport::TestServer::Request& request) mutable {
            dealt.insert(QStringLiteral("buckets"), request.json().value(QStringLiteral("buckets")));
            return testsupport::TestServer::Response::json(dealt);
        });
    }
    QByteArray storedKey()
    {
        return keychain.secret(keyService, keyAccount);
    }

    static QJsonObject general(const QString& version = QStringLiteral("v1"))
    {
        return QJsonObject{{QStringLiteral("version"), version}, {QStringLiteral("appsVersion"), QStringLiteral("a1")},
                           {QStringLiteral("made"), 1.0}, {QStringLiteral("buckets"), QJsonArray()},
                           {QStringLiteral("general"), true}, {QStringLiteral("pools"), QJsonObject()},
                           {QStringLiteral("said"), QJsonObject{{QStringLiteral("00000000000000aa"), QStringLiteral("hi")}}},
                           {QStringLiteral("saidIn"), QStringLiteral("en")}};
    }
    // A deck current for the mascot's English: dealt now, by this build.
    Words::Deck currentDeck() const
    {
        Words::Deck deck;
        deck.version = QStringLiteral("v1");
        deck.appsVersion = QStringLiteral("a1");
        deck.dealt = clock.now();
        deck.build = Words::build();
        deck.saidIn = QStringLiteral("en");
        deck.said = QHash<QString, QString>{{QStringLiteral("00000000000000aa"), QStringLiteral("hi")}};
        return deck;
    }

    QTemporaryDir dir;
    platform::fake::FakeClock clock;
    platform::Defaults defaults;
    platform::fake::FakeKeychain keychain;
    platform::fake::FakeReachability reachability;
    testsupport::TestServer server;
    Translations translations;
    friendstest::StateAlone alone{keychain, defaults, translations, words, clock};
    FriendsState& friends = alone.state;
    KeyStore store{dir.filePath(QStringLiteral("days.json")), clock};
    QList<std::function<testsupport::TestServer::Response(const testsupport::TestServer::Request&)>> replies;
    QList<AppTalk::Entry> apps;  // the app tables the deck is made with; none unless a test lists some
    Words words;                          // outlives the dealer, as in the app
    std::unique_ptr<DeckDealer> dealer;
};

// App keys whose buckets differ, "app.<n>", as many as asked; the rig's app tables list each under
// its own id.
inline QStringList appsInDistinctBuckets(DeckRig& rig, int count)
{
    QStringList apps;
    QSet<int> seen;
    for (int n = 0; apps.size() < count; ++n) {
        const QString key = QStringLiteral("app.%1").arg(n);
        if (seen.contains(Words::bucket(key)))
            continue;
        seen.insert(Words::bucket(key));
        apps.append(key);
        rig.apps.append({{key}, {}, key});
    }
    return apps;
}

} // namespace decktest
