// The darts game against the test server over loopback, on a fake clock: a free-play round through
// the wallet, a duel of five boards through the duel client, and the throws that must never be paid.
#include "DuelsRig.h"

#include "games/DartsGame.h"
#include "support/DelayedWork.h"
#include "support/WalletServer.h"

#include <QJsonArray>
#include <QSignalSpy>

namespace {

struct DartsRig {
    duelstest::DuelsRig rig;
    testsupport::WalletServer wallets{rig.server};
    testsupport::DelayedWork work{rig.clock};
    std::vector<Chime> chimes;
    int warmed = 0;
    std::vector<qint64> landed;

    explicit DartsRig(qint64 points = 100)
    {
        testsupport::WalletServer::Wallet wallet;
        wallet.points = points;
        wallet.paidThrough = QStringLiteral("2026-03-09");
        wallets.wallets.insert(rig.myToken, wallet);
        rig.run([this](auto done) { rig.inventory.sync(done); });
    }
    std::unique_ptr<DartsGame> game(std::optional<QString> duel = std::nullopt)
    {
        return std::make_unique<DartsGame>(
            DartsGame::Services{.inventory = rig.inventory,
                                .duels = &rig.duels,
                                .clock = rig.clock,
                                .random = rig.random,
                                .later = work.later(),
                                .effects = {.warm = [this] { ++warmed; },
                                            .play = [this](Chime chime, double) { chimes.push_back(chime); }}},
            std::move(duel), [this](qint64 won) { landed.push_back(won); });
    }
    // Pulls the dart straight down and lets go; waits for the server's answer.
    void throwAt(DartsGame& game, double pull = 102)
    {
        game.drag(QSizeF(0, pull));
        ASSERT_EQ(game.phase(), DartsGame::Phase::aiming);
        game.release();
        ASSERT_EQ(game.phase(), DartsGame::Phase::flying);
        ASSERT_TRUE(testsupport::waitUntil([&] { return game.to() != game.from() || game.phase() != DartsGame::Phase::flying; },
                                           std::chrono::seconds(20)));
    }
    int posted(const QString& path) const { return rig.sent("POST", path); }
};

TEST(DartsPlay, AFreePlayRound)
{
    DartsRig d;
    d.wallets.won = 60;
    d.wallets.heat = 2;
    auto game = d.game();
    game->setUp();
    ASSERT_TRUE(testsupport::waitUntil([&] { return game->standing(); }));
    EXPECT_EQ(game->round(), (DartsGame::Round{.center = {160, 120.5}, .distance = 3, .radius = 40, .wind = -2}));
    EXPECT_EQ(d.rig.inventory.dartsHeat(), 2);
    d.wallets.heat = 3;

    QSignalSpy gambled(&d.rig.inventory, &Inventory::gambled);
    QSignalSpy threw(&d.rig.inventory, &Inventory::threw);
    d.throwAt(*game);
    EXPECT_EQ(d.warmed, 1);
    EXPECT_EQ(d.rig.inventory.points(), 75);  // paid at once
    EXPECT_EQ(game->to(), QPointF(158, 121));

    d.work.advance(DartsGame::flightSeconds(3) + 0.02);
    EXPECT_EQ(game->phase(), DartsGame::Phase::landed);
    ASSERT_EQ(game->stuck().size(), 1u);
    ASSERT_TRUE(game->score());
    EXPECT_EQ(game->score()->points, 60);
    EXPECT_EQ(game->score()->id, 1);
    EXPECT_EQ(game->score()->heat, (DartsGame::Score::Heat{3, true}));
    EXPECT_EQ(game->feedback(), u"a touch strong");  // 0.6 against 0.525 at 3 m
    EXPECT_EQ(d.chimes, (std::vector<Chime>{Chime::dart, Chime::thud}));
    EXPECT_EQ(d.landed, std::vector<qint64>{60});
    EXPECT_EQ(d.rig.inventory.points(), 135);
    ASSERT_EQ(gambled.size(), 1);
    EXPECT_EQ(gambled.first().first().toLongLong(), 35);
    EXPECT_EQ(threw.size(), 1);

    d.work.advance(1.9);
    EXPECT_EQ(game->phase(), DartsGame::Phase::ready);
    EXPECT_FALSE(game->score());
    EXPECT_FALSE(game->feedback());
    EXPECT_TRUE(game->stuck().empty());
    EXPECT_FALSE(game->moving(d.rig.clock.monotonicMs()));
}

TEST(DartsPlay, AThrowLandsAndSettlesWithItsGameGone)
{
    DartsRig d;
    d.wallets.won = 150;
    auto game = d.game();
    game->setUp();
    ASSERT_TRUE(testsupport::waitUntil([&] { return game->standing(); }));
    d.throwAt(*game);
    game.reset();
    d.work.advance(3);
    EXPECT_EQ(d.rig.inventory.points(), 100 - 25 + 150);
}

TEST(DartsPlay, RefusalsSendNothing)
{
    DartsRig d(24);  // short of a paid throw
    auto game = d.game();
    game->setUp();
    ASSERT_TRUE(testsupport::waitUntil([&] { return game->standing(); }));
    EXPECT_TRUE(game->cantThrow());
    game->drag(QSizeF(0, 100));
    game->release();
    EXPECT_EQ(game->phase(), DartsGame::Phase::ready);
    game->drag(QSizeF(0, 23.9));  // too short: springs back, no refusal
    game->release();
    d.rig.settle();
    EXPECT_EQ(d.posted(QStringLiteral("/v1/toss")), 0);
    EXPECT_EQ(d.warmed, 0);
}

TEST(DartsPlay, NoBoardShowsTheAwayCard)
{
    DartsRig d;
    d.wallets.wallets.clear();  // every request refused
    auto game = d.game();
    game->setUp();
    ASSERT_TRUE(testsupport::waitUntil([&] { return game->unreachable(); }));
    EXPECT_FALSE(game->standing());
}

struct DuelDarts : DartsRig {
    QString id;
    DuelDarts()
    {
        id = rig.duelsServer.challenge(rig.ana, rig.me);
        rig.refresh();
        EXPECT_FALSE(rig.answer(*rig.duels.duel(id), true));
        for (int board = 0; board < 5; ++board)
            rig.duelsServer.throwFor(id, rig.ana, 8);
        rig.refresh();
    }
    void raise(DartsGame& game)
    {
        game.raise();
        ASSERT_TRUE(testsupport::waitUntil([&] { return game.deadline().has_value(); }, std::chrono::seconds(20)));
    }
};

TEST(DartsPlay, ADuelOfFiveBoards)
{
    DuelDarts d;
    auto game = d.game(d.id);
    game->setUp();
    EXPECT_FALSE(game->standing());
    EXPECT_TRUE(game->cantThrow());
    d.raise(*game);
    for (int board = 1; board <= 5; ++board) {
        ASSERT_TRUE(game->standing());
        d.throwAt(*game);
        d.work.advance(DartsGame::flightSeconds(game->round().distance) + 0.02);
        ASSERT_EQ(game->phase(), DartsGame::Phase::landed) << board;
        // Each dart but the last settles on the duel at once.
        EXPECT_EQ(d.rig.duels.duel(d.id)->mine.size(), board < 5 ? board : 4) << board;
        const int syncs = d.rig.sent("GET", QStringLiteral("/v1/wallet"));
        d.work.advance(1.9);
        if (board < 5) {
            ASSERT_TRUE(testsupport::waitUntil([&] { return game->deadline().has_value(); }, std::chrono::seconds(20)));
        } else {
            EXPECT_EQ(d.rig.duels.duel(d.id)->mine.size(), 5);
            EXPECT_EQ(d.rig.duels.duel(d.id)->status, u"done");
            ASSERT_TRUE(testsupport::waitUntil(
                [&] { return d.rig.sent("GET", QStringLiteral("/v1/wallet")) > syncs; }, std::chrono::seconds(20)));
        }
    }
    EXPECT_EQ(d.landed, std::vector<qint64>(5, 25));
    EXPECT_TRUE(game->outOfThrows());
    EXPECT_EQ(d.posted(QStringLiteral("/v1/toss")), 0);
    EXPECT_EQ(d.posted(QStringLiteral("/v1/duels/") + d.id + QStringLiteral("/throw")), 5);
}

TEST(DartsPlay, ADuelDartThatRunsOutOfTime)
{
    DuelDarts d;
    auto game = d.game(d.id);
    d.raise(*game);
    const QPointF centre = game->round().center;
    d.work.advance(10);
    ASSERT_TRUE(testsupport::waitUntil([&] { return game->phase() == DartsGame::Phase::landed; }, std::chrono::seconds(20)));
    ASSERT_TRUE(game->score());
    EXPECT_EQ(game->score()->points, 0);
    EXPECT_EQ(game->score()->at, centre);
    EXPECT_EQ(game->feedback(), u"time's up");
    EXPECT_EQ(d.landed, std::vector<qint64>{0});
}

TEST(DartsPlay, ADuelGoneFromTheListIsNeverAPaidThrow)
{
    DuelDarts d;
    auto game = d.game(d.id);
    d.raise(*game);
    const qint64 points = d.rig.inventory.points();
    // A push's refresh drops the duel while its board is up.
    d.rig.duelsServer.listReply = testsupport::TestServer::Response::json(QJsonObject{{QStringLiteral("duels"), QJsonArray()}});
    d.rig.refresh();
    ASSERT_FALSE(d.rig.duels.duel(d.id));
    game->drag(QSizeF(0, 100));
    game->release();
    d.rig.settle();
    EXPECT_EQ(game->phase(), DartsGame::Phase::ready);
    EXPECT_EQ(d.posted(QStringLiteral("/v1/toss")), 0);
    EXPECT_EQ(d.posted(QStringLiteral("/v1/duels/") + d.id + QStringLiteral("/throw")), 0);
    EXPECT_EQ(d.rig.inventory.points(), points);
}

} // namespace
