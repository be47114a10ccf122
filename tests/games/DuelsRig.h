#pragma once
// The duels client on a fake clock against the duel side of a test server over HTTPS on loopback:
// the user "me" with two friends, Ana and Bo, a wallet that syncs through the same client, and the
// mascot's news queue.
#include "friends/BearerToken.h"
#include "friends/ServerLink.h"
#include "games/DuelWords.h"
#include "games/Duels.h"
#include "mascot/MascotNews.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeAlarm.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeKeychain.h"
#include "platform/fake/FakeRandom.h"
#include "support/AccountServer.h"
#include "support/DuelsServer.h"
#include "support/FriendsServer.h"
#include "support/TestServer.h"
#include "support/WaitUntil.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

class FriendsState;
class FriendsWallet;
class Inventory;
namespace friendsrecords {
struct Person;
}

namespace duelstest {

using testsupport::TestServer;

struct DuelsRig {
    QTemporaryDir dir;
    // 2026-03-10, 14:20 UTC.
    platform::fake::FakeClock clock{QDateTime(QDate(2026, 3, 10), QTime(14, 20), QTimeZone::utc())};
    platform::Defaults defaults;
    platform::fake::FakeKeychain keychain;
    platform::fake::FakeRandom random;
    Translations translations{dir.path()};  // no tables: English
    Words words;
    TestServer server;
    testsupport::AccountServer accounts{server};
    testsupport::FriendsServer social{server, accounts, [this] { return clock.now(); }};
    testsupport::DuelsServer duelsServer{server, accounts, social, [this] { return clock.now(); }};
    platform::fake::FakeAlarms alarms{clock};
    ServerLink link{{.keychain = keychain, .defaults = defaults, .translations = translations, .words = words,
                     .clock = clock, .alarms = alarms}};
    // Made in DuelsRig.cpp, so that the tests that never look into the account's state or the wallet
    // are not rebuilt with them.
    std::unique_ptr<FriendsState> heldState;
    FriendsState& state;
    std::unique_ptr<FriendsWallet> walletServer;
    std::unique_ptr<Inventory> heldInventory;
    Inventory& inventory;
    MascotNews news{clock, defaults, random};
    Duels duels{link, state, Duels::Life{.wallet = inventory, .news = news, .words = words, .defaults = defaults}};
    QString me, ana, bo;  // profile ids
    QByteArray myToken;

    DuelsRig();
    ~DuelsRig();

    static friendsrecords::Person person(const QString& id, const char* nickname);

    // Runs an asynchronous call to its end.
    template <typename Call>
    void run(Call call)
    {
        bool done = false;
        call([&] { done = true; });
        ASSERT_TRUE(testsupport::waitUntil([&] { return done; }, std::chrono::seconds(20)));
    }
    void refresh()
    {
        run([this](auto done) { duels.refresh(done); });
    }
    std::optional<ServerLink::Problem> challenge(const QString& id, const char* nickname);
    std::optional<ServerLink::Problem> answer(const Duels::Duel& duel, bool yes)
    {
        std::optional<ServerLink::Problem> problem;
        run([&](auto done) { duels.answer(duel, yes, [&, done](auto p) { problem = p; done(); }); });
        return problem;
    }
    // Runs the events queued meanwhile (the tasks a call leaves behind) and their requests.
    void settle()
    {
        int quiet = 0;
        int seen = -1;
        while (quiet < 3) {
            if (!testsupport::waitUntil([this] { return !busy(); }, std::chrono::seconds(20))) {
                ADD_FAILURE() << "the exchanges did not end";
                return;
            }
            testsupport::runQueued();
            quiet = !busy() && server.requestCount() == seen ? quiet + 1 : 0;
            seen = server.requestCount();
        }
    }
    bool busy() const { return link.requestsInFlight() > 0 || server.openExchanges() > 0; }

    int sent(const QByteArray& method, const QString& path) const
    {
        const auto requests = server.requests(path);
        return int(std::count_if(requests.cbegin(), requests.cend(),
                                 [&](const TestServer::Request& r) { return r.method == method; }));
    }
    QStringList paths() const
    {
        QStringList list;
        for (const TestServer::Request& request : server.requests())
            list.append(QString::fromLatin1(request.method) + u' ' + request.path);
        return list;
    }
    // A deck with a text for every duel line, "<key> {0} {1}".
    void deal()
    {
        Words::Deck deck;
        QHash<QString, QString> said;
        for (const QString& key : DuelWords::deckKeys())
            said.insert(key, key + QStringLiteral(" {0} {1}"));
        deck.said = said;
        deck.saidIn = QStringLiteral("en");
        words.install(deck);
    }
};

} // namespace duelstest
