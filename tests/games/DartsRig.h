#pragma once
// The darts game on the duels rig with a wallet on the same test server: the game made with the
// rig's wallet and duel client, its delayed steps run on the fake clock, its sounds recorded.
#include "DuelsRig.h"
#include "economy/Inventory.h"

#include "games/DartsGame.h"
#include "support/DelayedWork.h"
#include "support/WalletServer.h"

namespace dartstest {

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

} // namespace dartstest
