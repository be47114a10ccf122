// The darts game against the test server over loopback, on a fake clock: a free-play round through
// the wallet, a duel of five boards through the duel client, and the throws that must never be paid.
#include "DartsRig.h"
#include "economy/Inventory.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

namespace {

using dartstest::DartsRig;
using dartstest::DuelDarts;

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
    EXPECT_FALSE(game->moving(d.rig.clock.monotonicMs() + 250));  // once the pop-up and the verdict are gone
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

// A throw settles on the wallet or on its duel once, whichever step its game goes at: before the
// server's answer, in flight, or as the board clears (where a duel's last dart is held back to).
TEST(DartsPlay, AThrowSettlesOnceWhicheverStepItsGameGoesAt)
{
    enum class Gone { beforeTheAnswer, inFlight, asTheBoardClears };
    const struct {
        bool duel;
        Gone gone;
    } cases[] = {{false, Gone::beforeTheAnswer}, {false, Gone::asTheBoardClears}, {true, Gone::beforeTheAnswer},
                 {true, Gone::inFlight}, {true, Gone::asTheBoardClears}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.duel ? "duel, " : "free play, ") << int(c.gone));
        DuelDarts d;
        d.wallets.won = 150;
        auto game = d.game(c.duel ? std::optional(d.id) : std::nullopt);
        if (c.duel)
            d.raise(*game);
        else
            game->setUp();
        ASSERT_TRUE(testsupport::waitUntil([&] { return game->standing(); }));
        // The last dart of a duel is the one held back.
        const int darts = c.duel && c.gone == Gone::asTheBoardClears ? 5 : 1;
        for (int dart = 1; dart < darts; ++dart) {
            d.throwAt(*game);
            d.work.advance(DartsGame::flightSeconds(game->round().distance) + 0.02);
            d.work.advance(1.9);
            d.raise(*game);
        }
        const auto settled = [&] {
            return c.duel ? qsizetype(d.rig.duels.duel(d.id)->mine.size()) == darts
                          : d.rig.inventory.points() == 100 - 25 + 150;
        };
        if (c.gone == Gone::beforeTheAnswer) {
            game->drag(QSizeF(0, 102));
            game->release();
            game.reset();
        } else {
            d.throwAt(*game);
            if (c.gone == Gone::asTheBoardClears)
                d.work.advance(DartsGame::flightSeconds(game->round().distance) + 0.02);
            game.reset();
        }
        d.work.advance(3);
        ASSERT_TRUE(testsupport::waitUntil(settled, std::chrono::seconds(20)));
        d.rig.settle();
        d.work.advance(3);
        EXPECT_TRUE(settled());
    }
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
            // The next board waits for the user, no clock running, until it is asked for.
            EXPECT_FALSE(game->standing()) << board;
            EXPECT_FALSE(game->deadline()) << board;
            EXPECT_EQ(game->phase(), DartsGame::Phase::ready) << board;
            d.work.advance(15);
            EXPECT_FALSE(game->deadline()) << board;
            EXPECT_EQ(d.posted(QStringLiteral("/v1/duels/") + d.id + QStringLiteral("/aim")), board) << board;
            d.raise(*game);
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


// Motion runs on the monotonic clock: the springs overshoot and settle, the fades ease out from
// where they stand, a new board glides from the old one, and once all have run nothing moves.
TEST(DartsPlay, SpringsFadesAndGlides)
{
    DartsRig d;
    d.wallets.won = 60;
    d.wallets.heat = 2;
    const DartsGame::Round next{.center = {100, 90}, .distance = 6, .radius = 30, .wind = 0};
    d.wallets.nextBoard = QJsonObject{{u"x"_qs, 100.0}, {u"y"_qs, 90.0}, {u"distance"_qs, 6.0}, {u"radius"_qs, 30.0}, {u"wind"_qs, 0}};
    auto game = d.game();
    const auto now = [&] { return d.rig.clock.monotonicMs(); };
    // The least and the most a motion reaches over its first `ms`.
    const auto range = [&](auto value, qint64 from, qint64 ms) {
        std::pair<double, double> seen{value(from), value(from)};
        for (qint64 t = from; t <= from + ms; t += 5)
            seen = {std::min(seen.first, value(t)), std::max(seen.second, value(t))};
        return seen;
    };

    game->setUp();
    ASSERT_TRUE(testsupport::waitUntil([&] { return game->standing(); }));
    const DartsGame::Round first = game->round();
    const qint64 stood = now();
    EXPECT_EQ(game->boardOpacity(stood), 0);
    EXPECT_GT(game->boardOpacity(stood + 125), 0.5);  // eased out: past half at half time
    EXPECT_EQ(game->boardOpacity(stood + 250), 1);
    EXPECT_EQ(game->shownRound(stood), first);  // the first board comes without a glide

    // A pull too short to throw springs back past the hand and settles on it.
    game->drag(QSizeF(10, 20));
    game->release();
    EXPECT_EQ(game->pull(), QSizeF(0, 0));
    const qint64 let = now();
    EXPECT_EQ(game->shownPull(let), QSizeF(10, 20));
    EXPECT_LT(range([&](qint64 t) { return game->shownPull(t).height(); }, let, 640).first, -0.5);
    EXPECT_EQ(game->shownPull(let + 700), QSizeF(0, 0));

    // The odds fade in; leaving halfway, they fade out from where they stood.
    d.work.advance(1);
    game->setShowsOdds(true);
    EXPECT_EQ(game->oddsOpacity(now()), 0);
    d.work.advance(0.075);
    const double halfway = game->oddsOpacity(now());
    game->setShowsOdds(false);
    EXPECT_DOUBLE_EQ(game->oddsOpacity(now()), halfway);
    EXPECT_EQ(game->oddsOpacity(now() + 150), 0);

    // A throw: the heat's new level blends in and bounces the flame; the pop-up springs in past
    // full size; the verdict fades in.
    d.wallets.heat = 3;
    d.throwAt(*game);
    d.work.advance(DartsGame::flightSeconds(first.distance) + 0.02);
    ASSERT_TRUE(game->score());
    const qint64 landed = now();
    EXPECT_EQ(game->heatFrom(), 2);
    EXPECT_EQ(game->heatChange(landed), 0);
    EXPECT_EQ(game->heatChange(landed + 300), 1);
    EXPECT_EQ(game->flameBounce(landed + 600), 1);
    EXPECT_EQ(game->popIn(landed), 0);
    EXPECT_GT(range([&](qint64 t) { return game->popIn(t); }, landed, 640).second, 1.01);
    EXPECT_EQ(game->popIn(landed + 700), 1);
    EXPECT_EQ(game->feedbackOpacity(landed), 0);
    EXPECT_EQ(game->feedbackOpacity(landed + 250), 1);
    EXPECT_EQ(game->round(), first);

    // The clear: the pop-up leaves, the verdict fades out, the next board glides in.
    d.work.advance(1.9);
    const qint64 cleared = now();
    ASSERT_FALSE(game->score());
    ASSERT_TRUE(game->leavingScore());
    EXPECT_EQ(game->leavingScore()->points, 60);
    EXPECT_EQ(game->leaving(cleared), 0);
    EXPECT_EQ(game->leaving(cleared + 250), 1);
    EXPECT_EQ(game->fadingFeedback(), u"a touch strong");
    EXPECT_EQ(game->fadingFeedbackOpacity(cleared), 1);
    EXPECT_EQ(game->fadingFeedbackOpacity(cleared + 250), 0);
    EXPECT_EQ(game->round(), next);
    EXPECT_EQ(game->shownRound(cleared).center, first.center);  // the new wind blows at once
    EXPECT_EQ(game->shownRound(cleared).radius, first.radius);
    const DartsGame::Round midway = game->shownRound(cleared + 100);
    EXPECT_LT(midway.center.x(), first.center.x());
    EXPECT_GT(midway.center.x(), next.center.x() - 10);
    EXPECT_EQ(game->shownRound(cleared + 800), next);
    EXPECT_TRUE(game->moving(cleared + 700));
    EXPECT_FALSE(game->moving(cleared + 800));
}

TEST(DartsPlay, AnOlderLineNeverClearsANewerOne)
{
    DuelDarts d;
    auto game = d.game(d.id);
    d.raise(*game);
    d.rig.duelsServer.duel(d.id)->toAimedAt.reset();  // the server lost the board: the throw is refused
    d.throwAt(*game);
    ASSERT_EQ(game->phase(), DartsGame::Phase::ready);
    ASSERT_TRUE(game->feedback());
    EXPECT_FALSE(game->standing());

    d.rig.duelsServer.duel(d.id)->status = QStringLiteral("expired");  // the next board is refused too
    d.work.advance(0.5);
    game->raise();
    ASSERT_TRUE(testsupport::waitUntil([&] { return d.posted(QStringLiteral("/v1/duels/") + d.id + QStringLiteral("/aim")) == 2; }));
    d.rig.settle();  // the refusal and the list fetched after it
    d.work.advance(1.6);  // the first line's 2 s are over, the second's 2.5 s are not
    EXPECT_TRUE(game->feedback());
    d.work.advance(1);
    EXPECT_FALSE(game->feedback());
    EXPECT_FALSE(game->raising());
}

} // namespace
