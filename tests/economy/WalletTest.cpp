// The wallet against the test server over HTTPS on loopback, through the real friends client.
#include "activity/KeyStore.h"
#include "economy/DartsHand.h"
#include "economy/Inventory.h"
#include "economy/Market.h"
#include "economy/Payout.h"
#include "economy/WalletCall.h"
#include "economy/WalletProblem.h"
#include "economy/WalletRecords.h"
#include "friends/BearerToken.h"
#include "friends/FriendsWallet.h"
#include "friends/FriendsSamples.h"
#include "friends/ProfileRecord.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeKeychain.h"
#include "support/TestServer.h"
#include "support/WaitUntil.h"
#include "support/WalletServer.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace wallettest {

using testsupport::TestServer;
using testsupport::WalletServer;

const QByteArray token = "t0ken-of-ana";

friendsrecords::Profile ana()
{
    friendsrecords::Profile me;
    me.id = QStringLiteral("p1");
    me.code = QStringLiteral("ABC123");
    me.nickname = QStringLiteral("ana");
    me.character = QStringLiteral("razare");
    return me;
}

struct Rig {
    QTemporaryDir dir;
    // Today is 2026-03-10, 14:20 UTC.
    platform::fake::FakeClock clock{QDateTime(QDate(2026, 3, 10), QTime(14, 20), QTimeZone::utc())};
    platform::Defaults defaults;
    platform::fake::FakeKeychain keychain;
    Translations translations{dir.path()};
    Words words;
    TestServer server;
    WalletServer wallets{server};
    friendstest::StateAlone alone{keychain, defaults, translations, words, clock};
    FriendsState& friends = alone.state;
    FriendsWallet walletServer{alone.link, friends};
    KeyStore store{dir.filePath(QStringLiteral("days.json")), clock};
    Inventory inventory{dir.filePath(QStringLiteral("collection.json")), clock,
                        {.server = &walletServer, .store = &store, .defaults = &defaults}};

    Rig()
    {
        server.trust();
        defaults.set(platform::keys::language, QStringLiteral("en"));
        defaults.set(platform::keys::primaryHost, server.base());
        keychain.write(BearerToken::service, BearerToken::account, token, {});
        friends.setMe(ana());
    }
    // Presses on a day, at its noon.
    void typeOn(const QDate& day, int presses)
    {
        const qint64 at = QDateTime(day, QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch();
        std::vector<KeyMonitor::Press> list(size_t(presses), KeyMonitor::Press{at, 0, 0, false});
        store.record(list, QDateTime::fromMSecsSinceEpoch(at, QTimeZone::utc()));
    }
    void sync()
    {
        bool done = false;
        inventory.sync([&] { done = true; });
        ASSERT_TRUE(testsupport::waitUntil([&] { return done; }));
    }
    QStringList paths() const
    {
        QStringList list;
        for (const TestServer::Request& request : server.requests())
            list.append(QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path);
        return list;
    }
    // A wallet on the server, taken over here.
    void backed(qint64 points, QStringList owned = {})
    {
        WalletServer::Wallet wallet;
        wallet.points = points;
        wallet.owned = std::move(owned);
        wallet.paidThrough = QStringLiteral("2026-03-09");
        wallets.wallets.insert(token, wallet);
        sync();
        ASSERT_TRUE(inventory.serverBacked());
    }
};

TEST(Wallet, SyncTakesTheServersWalletAndPaysTheFinishedDaysOfTheLastWeek)
{
    Rig rig;
    for (int day = 2; day <= 10; ++day)
        if (day != 5)
            rig.typeOn(QDate(2026, 3, day), 100 * day);
    WalletServer::Wallet wallet;
    wallet.points = 40;
    wallet.owned = {QStringLiteral("costume.cape"), QStringLiteral("move.hop")};
    wallet.paidThrough = QStringLiteral("2026-03-01");
    rig.wallets.wallets.insert(token, wallet);
    rig.inventory.creditBreak(QStringLiteral("2026-03-04"));
    rig.inventory.creditBreak(QStringLiteral("2026-03-10"));

    rig.sync();
    EXPECT_EQ(rig.paths(), (QStringList{"GET /v1/wallet", "POST /v1/payout"}));
    QStringList sent;
    for (const QJsonValue& day : rig.server.requests(QStringLiteral("/v1/payout")).first().json().value(u"days").toArray())
        sent.append(day[u"day"].toString());
    // 03-02 lies more than a week back, 03-05 has no record and today is not over.
    EXPECT_EQ(sent, (QStringList{"2026-03-03", "2026-03-04", "2026-03-06", "2026-03-07", "2026-03-08", "2026-03-09"}));
    EXPECT_TRUE(rig.inventory.serverBacked());
    EXPECT_EQ(rig.inventory.points(), 40 + 3 + 4 + 6 + 7 + 8 + 9);
    EXPECT_EQ(rig.inventory.owned().size(), 2);
    EXPECT_EQ(rig.inventory.paidThrough(), QStringLiteral("2026-03-09"));
    // Breaks of paid days are gone; today's wait for its payout.
    EXPECT_EQ(rig.inventory.breaks().keys(), QStringList{"2026-03-10"});
    EXPECT_EQ(rig.inventory.announcement()->amount, 37);
    EXPECT_EQ(rig.inventory.announcement()->days, 6);

    // Paid through yesterday: nothing left to send.
    rig.sync();
    EXPECT_EQ(rig.server.requests(QStringLiteral("/v1/payout")).size(), 1);
}

// A day the hour payouts already paid brings no new points, yet what it brought is told.
TEST(Wallet, ADayPaidByTheHourIsToldWhole)
{
    Rig rig;
    rig.typeOn(QDate(2026, 3, 9), 1200);
    rig.typeOn(QDate(2026, 3, 10), 100);
    rig.wallets.hourly = 12;
    WalletServer::Wallet wallet;
    wallet.points = 40;
    wallet.paidThrough = QStringLiteral("2026-03-08");
    rig.wallets.wallets.insert(token, wallet);
    rig.sync();
    EXPECT_EQ(rig.paths(), (QStringList{"GET /v1/wallet", "POST /v1/payout"}));
    ASSERT_TRUE(rig.inventory.announcement());
    EXPECT_EQ(rig.inventory.announcement()->amount, 12);
    EXPECT_EQ(rig.inventory.points(), 40);
}

TEST(Wallet, NothingIsAskedBeforeJoiningNorTwiceAtOnce)
{
    Rig rig;
    rig.friends.setMe(std::nullopt);
    rig.sync();
    EXPECT_TRUE(rig.server.requests().isEmpty());

    rig.friends.setMe(ana());
    rig.wallets.wallets.insert(token, {});
    int done = 0;
    rig.inventory.sync([&] { ++done; });
    rig.inventory.sync([&] { ++done; });  // returns at once
    EXPECT_EQ(done, 1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return done == 2; }));
    EXPECT_EQ(rig.server.requests(QStringLiteral("/v1/wallet")).size(), 1);
}

TEST(Wallet, TheLocalWalletIsHandedOverOnceAndTheServerCapsIt)
{
    struct Row {
        const char* name;
        bool canImport;
        qint64 points;
        QJsonObject body;
        qint64 opened;
    };
    const QJsonObject brought{
        {"points", 5000}, {"owned", QJsonArray{"costume.fez", "move.hop"}}, {"spinsSinceEpic", 0}, {"bonusGiven", false}};
    const Row rows[] = {
        {"nothing asked", false, 5000, {}, 100},
        {"a fresh install", true, 0, {}, 100},
        // The points come from a file the user can edit: the server believes only so many.
        {"a local wallet", true, 5000, {{"import", brought}}, 1000 + 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Rig rig;
        rig.wallets.accounts.append(token);
        rig.wallets.canImport = row.canImport;
        if (row.points > 0) {
            rig.inventory.setPoints(row.points);
            rig.inventory.setOwned({QStringLiteral("move.hop"), QStringLiteral("costume.fez")});
        }
        rig.sync();
        const auto asked = rig.server.requests(QStringLiteral("/v1/wallet"));
        ASSERT_EQ(asked.size(), 2);
        EXPECT_EQ(asked.last().method, "POST");
        EXPECT_EQ(asked.last().json(), row.body);
        EXPECT_EQ(rig.inventory.points(), row.opened);
        ASSERT_TRUE(rig.inventory.announcement());
        EXPECT_TRUE(rig.inventory.announcement()->isWelcome);
        EXPECT_FALSE(rig.inventory.broughtAlong());  // server-backed now, for good
    }
}

TEST(Wallet, AnImportCarriesThePaidThroughDayAndTheRunEndingOnIt)
{
    Rig rig;
    rig.typeOn(QDate(2026, 3, 7), 10);
    rig.typeOn(QDate(2026, 3, 8), 10);
    // A wallet file from before the server held it, paid through a day of its own.
    QFile file(rig.dir.filePath(QStringLiteral("old.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"points":120,"owned":["move.hop","costume.fez"],"equipped":{},"spinsSinceEpic":4,"breaks":{},"paidThrough":"2026-03-08"})");
    file.close();
    Inventory old(file.fileName(), rig.clock, {.store = &rig.store});
    EXPECT_EQ(old.broughtAlong(), (QJsonObject{{"points", 120},
                                               {"owned", QJsonArray{"costume.fez", "move.hop"}},
                                               {"spinsSinceEpic", 4},
                                               {"bonusGiven", false},
                                               {"paidThrough", "2026-03-08"},
                                               {"streak", 2}}));
}

TEST(Wallet, SpinsAndPurchases)
{
    Rig rig;
    rig.backed(460, {QStringLiteral("move.hop")});
    QStringList collected;
    QObject::connect(&rig.inventory, &Inventory::collected, [&](const QString& id) { collected.append(id); });
    QList<qint64> spinNews;
    QObject::connect(&rig.inventory, &Inventory::spinNews, [&](qint64 spins) { spinNews.append(spins); });

    rig.wallets.prizes = {QStringLiteral("costume.halo"), QStringLiteral("costume.jetpack")};
    std::optional<std::variant<Collectible, Inventory::Problem>> spun;
    rig.inventory.spin([&](auto result) { spun = result; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return spun.has_value(); }));
    EXPECT_EQ(std::get<Collectible>(*spun), Collectible(Costume::halo));
    EXPECT_EQ(rig.inventory.points(), 310);
    EXPECT_EQ(rig.inventory.spinsSinceEpic(), 1);
    EXPECT_EQ(collected.size(), 1);

    // A prize this version does not know is kept, and the user asked to update.
    spun.reset();
    rig.inventory.spin([&](auto result) { spun = result; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return spun.has_value(); }));
    EXPECT_EQ(std::get<Inventory::Problem>(*spun).reason, QStringLiteral("update"));
    EXPECT_TRUE(rig.inventory.owns(QStringLiteral("costume.jetpack")));
    EXPECT_EQ(collected.size(), 1);

    spun.reset();
    rig.inventory.spin([&](auto result) { spun = result; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return spun.has_value(); }));
    EXPECT_EQ(std::get<Inventory::Problem>(*spun).reason, QStringLiteral("nothing_left"));
    EXPECT_TRUE(spinNews.isEmpty());  // every balance fell

    // A refused purchase re-reads the wallet before it reports.
    rig.wallets.priceOf.insert(QStringLiteral("character.marble"), 8000);
    rig.wallets.wallets[token].points = 999;  // changed on the server meanwhile
    std::optional<std::optional<Inventory::Problem>> bought;
    rig.inventory.buy(Collectible(MascotCharacter::marble), [&](auto problem) {
        bought = problem;
        EXPECT_EQ(rig.inventory.points(), 999);
    });
    ASSERT_TRUE(testsupport::waitUntil([&] { return bought.has_value(); }));
    ASSERT_TRUE(*bought);
    EXPECT_EQ((*bought)->reason, QStringLiteral("points"));
    EXPECT_EQ(rig.paths().mid(rig.paths().size() - 2), (QStringList{"POST /v1/shop/buy", "GET /v1/wallet"}));
    EXPECT_EQ(spinNews.size(), 1);  // 160 -> 999 pays for more spins
    EXPECT_EQ(spinNews.last(), 6);

    rig.wallets.priceOf.insert(QStringLiteral("note.brb"), 100);
    bought.reset();
    rig.inventory.buy(Collectible(Note::brb), [&](auto problem) { bought = problem; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return bought.has_value(); }));
    EXPECT_FALSE(*bought);
    EXPECT_EQ(rig.inventory.points(), 899);
    EXPECT_EQ(rig.inventory.offer(Collectible(Note::brb))->kind, Inventory::Offer::Kind::owned);
}

TEST(Wallet, WithoutTheServerASpinOrPurchaseIsOfflineAtOnce)
{
    Rig rig;
    std::optional<std::variant<Collectible, Inventory::Problem>> spun;
    rig.inventory.spin([&](auto result) { spun = result; });
    ASSERT_TRUE(spun);
    EXPECT_EQ(std::get<Inventory::Problem>(*spun).reason, QStringLiteral("offline"));
    EXPECT_EQ(std::get<Inventory::Problem>(*spun).message,
              QStringLiteral("Can't reach the server right now. It'll try again in a bit."));
    std::optional<std::optional<Inventory::Problem>> bought;
    rig.inventory.buy(Collectible(Note::brb), [&](auto problem) { bought = problem; });
    ASSERT_TRUE(bought && *bought);
    rig.inventory.loadPrices();
    std::optional<std::optional<Inventory::Board>> board;
    rig.inventory.board([&](auto given) { board = given; });
    ASSERT_TRUE(board);
    EXPECT_FALSE(*board);
    EXPECT_TRUE(rig.server.requests().isEmpty());
}

TEST(Wallet, TheServersPricesReplaceTheBuiltInTableWhole)
{
    Rig rig;
    rig.backed(100);
    QList<int> changed;
    QObject::connect(&rig.inventory, &Inventory::pricesChanged, [&] { changed.append(1); });
    rig.wallets.prices = QJsonObject{{"note", QJsonObject{{"common", 90}}}};
    rig.inventory.loadPrices();
    ASSERT_TRUE(testsupport::waitUntil([&] { return changed.size() == 1; }));
    EXPECT_EQ(rig.inventory.offer(Collectible(Note::brb)), (Inventory::Offer{Inventory::Offer::Kind::ready, 90, 0}));
    EXPECT_FALSE(rig.inventory.offer(Collectible(Entrance::door)));
    rig.inventory.loadPrices();  // the same table again
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.server.requests(QStringLiteral("/v1/shop")).size() == 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.size(), 1);
    rig.wallets.prices = {};  // a null reply keeps the table
    rig.inventory.loadPrices();
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.server.requests(QStringLiteral("/v1/shop")).size() == 3; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.inventory.price(Collectible(Note::brb)), 90);
}

TEST(Wallet, DartsAreThrownOnTheServerAndLandHere)
{
    Rig rig;
    rig.backed(310);
    QList<qint64> spinNews;
    QObject::connect(&rig.inventory, &Inventory::spinNews, [&](qint64 spins) { spinNews.append(spins); });
    QList<qint64> gambled;
    QObject::connect(&rig.inventory, &Inventory::gambled, [&](qint64 net) { gambled.append(net); });
    rig.wallets.heat = 7;
    std::optional<std::optional<Inventory::Board>> board;
    rig.inventory.board([&](auto given) { board = given; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return board.has_value(); }));
    ASSERT_TRUE(*board);
    EXPECT_EQ((*board)->wind, -2);
    EXPECT_EQ(rig.inventory.dartsHeat(), 5);
    EXPECT_TRUE(rig.inventory.canToss());

    const auto toss = [&] {
        std::optional<std::variant<Inventory::Thrown, Inventory::Problem>> result;
        rig.inventory.toss(0.8, 0.1, -0.9, [&](auto given) { result = given; });
        EXPECT_TRUE(testsupport::waitUntil([&] { return result.has_value(); }));
        return result.value_or(Inventory::Problem{});
    };
    // A paid throw at 310 that wins 15: 285 until it lands, then the server's 300. Coming back up
    // over the deduction is no news of a spin.
    rig.wallets.won = 15;
    rig.wallets.heat = -2;
    const auto paid = toss();
    ASSERT_TRUE(std::holds_alternative<Inventory::Thrown>(paid));
    EXPECT_EQ(rig.server.requests(QStringLiteral("/v1/toss")).last().json(),
              (QJsonObject{{"power", 0.8}, {"dx", 0.1}, {"dy", -0.9}}));
    EXPECT_EQ(rig.inventory.points(), 285);
    rig.inventory.landed(std::get<Inventory::Thrown>(paid));
    EXPECT_EQ(rig.inventory.points(), 300);
    EXPECT_EQ(rig.inventory.dartsHeat(), 0);
    EXPECT_EQ(rig.inventory.hand(rig.clock.now()).darts, 9);
    EXPECT_TRUE(spinNews.isEmpty());

    // A free throw that wins 40, and a paid one that wins 10.
    rig.wallets.wallets[token].freeTosses = 1;
    rig.wallets.won = 40;
    const auto free = toss();
    ASSERT_TRUE(std::holds_alternative<Inventory::Thrown>(free));
    EXPECT_EQ(rig.inventory.points(), 300);
    rig.inventory.landed(std::get<Inventory::Thrown>(free));
    rig.wallets.won = 10;
    const auto small = toss();
    ASSERT_TRUE(std::holds_alternative<Inventory::Thrown>(small));
    rig.inventory.landed(std::get<Inventory::Thrown>(small));
    EXPECT_EQ(rig.inventory.points(), 325);
    ASSERT_EQ(gambled.size(), 3);
    EXPECT_EQ(gambled[1], 40);
    EXPECT_EQ(gambled[2], -15);
    EXPECT_EQ(rig.inventory.hand(rig.clock.now()).darts, 8);
}

TEST(Wallet, TheDaysLimitHoldsUntilLocalMidnight)
{
    Rig rig;
    rig.backed(500);
    rig.wallets.wallets[token].dartsDayLeft = 0;
    rig.wallets.wallets[token].freeTosses = 3;
    std::optional<std::variant<Inventory::Thrown, Inventory::Problem>> result;
    rig.inventory.toss(1, 0, 0, [&](auto given) { result = given; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(std::get<Inventory::Problem>(*result).reason, QStringLiteral("darts_day"));
    EXPECT_EQ(std::get<Inventory::Problem>(*result).message,
              QStringLiteral("You've reached today's limit for darts. The board's back tomorrow."));
    EXPECT_TRUE(rig.inventory.dartsDayDone());
    EXPECT_FALSE(rig.inventory.canToss());
    EXPECT_EQ(rig.inventory.points(), 500);
    rig.clock.setNow(QDateTime(QDate(2026, 3, 10), QTime(23, 59, 59), QTimeZone::utc()));
    EXPECT_TRUE(rig.inventory.dartsDayDone());
    rig.clock.setNow(QDateTime(QDate(2026, 3, 11), QTime(0, 0), QTimeZone::utc()));
    EXPECT_FALSE(rig.inventory.dartsDayDone());
}

TEST(Wallet, AnUnreadableThrowReplyRereadsTheWallet)
{
    Rig rig;
    rig.backed(300);
    rig.server.route("POST", QStringLiteral("/v1/toss"), [&](const TestServer::Request&) {
        rig.wallets.wallets[token].points = 275;  // the dart was spent all the same
        return TestServer::Response(200, R"({"won":"lots"})");
    });
    std::optional<std::variant<Inventory::Thrown, Inventory::Problem>> result;
    rig.inventory.toss(1, 0, 0, [&](auto given) { result = given; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(std::get<Inventory::Problem>(*result).reason, QStringLiteral("offline"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.inventory.points() == 275; }));
}

TEST(Wallet, TheHourPayoutKeepsItsOwnPace)
{
    Rig rig;
    rig.typeOn(QDate(2026, 3, 10), 1000);
    rig.backed(0);
    const auto hourPayouts = [&] { return rig.server.requests(QStringLiteral("/v1/payout/hour")).size(); };
    rig.inventory.payOutHour();
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.inventory.points() == 10; }));
    const QJsonArray keys = rig.server.requests(QStringLiteral("/v1/payout/hour")).first().json()[u"today"][u"keys"].toArray();
    EXPECT_EQ(keys[12].toInteger(), 1000);
    EXPECT_EQ(keys.size(), 24);

    rig.clock.advance(std::chrono::seconds(2999));
    rig.inventory.payOutHour();
    QCoreApplication::processEvents();
    EXPECT_EQ(hourPayouts(), 1);
    rig.clock.advance(std::chrono::seconds(1));
    rig.server.route("POST", QStringLiteral("/v1/payout/hour"), [](const auto&) { return TestServer::Response::refusal(QStringLiteral("busy"), 503); });
    rig.inventory.payOutHour();
    ASSERT_TRUE(testsupport::waitUntil([&] { return hourPayouts() == 2 && !rig.inventory.payingHour(); }));
    // After a failure the next try comes ten minutes later.
    rig.clock.advance(std::chrono::seconds(599));
    rig.inventory.payOutHour();
    QCoreApplication::processEvents();
    EXPECT_EQ(hourPayouts(), 2);
    rig.clock.advance(std::chrono::seconds(1));
    rig.inventory.payOutHour();
    ASSERT_TRUE(testsupport::waitUntil([&] { return hourPayouts() == 3; }));
}

// A request of the wallet is a call made for the wallet: heard once, with the reply's body; not at
// all once aborted, nor once the one it was made for is gone, though the server answers both.
TEST(Wallet, ACallIsHeardOnceUnlessAbortedOrItsMakerIsGone)
{
    enum class Then { waits, aborts, makerGoes };
    const struct {
        const char* name;
        Then then;
        int heard;
    } cases[] = {
        {"waits", Then::waits, 1},
        {"aborts", Then::aborts, 0},
        {"maker goes", Then::makerGoes, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.server.route("GET", QStringLiteral("/v1/shop"),
                         [](const auto&) { return TestServer::Response::raw(200, "application/json", "{\"prices\":{}}"); });
        auto maker = std::make_unique<QObject>();
        QObject listener;
        QList<WalletCall::Answer> heard;
        WalletCall* call = rig.walletServer.prices(maker.get());
        QObject::connect(call, &WalletCall::finished, &listener, [&](const WalletCall::Answer& answer) { heard.append(answer); });
        EXPECT_TRUE(heard.isEmpty());
        if (c.then == Then::aborts)
            call->abort();
        if (c.then == Then::makerGoes)
            maker.reset();
        ASSERT_TRUE(testsupport::waitUntil([&] { return rig.server.requests(QStringLiteral("/v1/shop")).size() == 1; }));
        // Long enough for the reply to have come back.
        testsupport::waitUntil([&] { return !heard.isEmpty(); }, std::chrono::milliseconds(500));
        testsupport::runQueued();
        ASSERT_EQ(heard.size(), c.heard);
        if (c.heard) {
            EXPECT_EQ(std::get<QByteArray>(heard.first()), QByteArray("{\"prices\":{}}"));
        }
    }
}

// A call that got nowhere ends on a later turn, never within the request, as a failed request does.
TEST(Wallet, AFailingCallEndsOnALaterTurn)
{
    QObject maker;
    int heard = 0;
    WalletCall* call = WalletCall::failing({QStringLiteral("offline"), std::nullopt, {}}, &maker);
    QObject::connect(call, &WalletCall::finished, &maker, [&](const WalletCall::Answer& answer) {
        ++heard;
        EXPECT_EQ(std::get<WalletProblem>(answer).reason, QStringLiteral("offline"));
    });
    EXPECT_EQ(heard, 0);
    ASSERT_TRUE(testsupport::waitUntil([&] { return heard == 1; }));
    testsupport::runQueued();
    EXPECT_EQ(heard, 1);
}

} // namespace wallettest
