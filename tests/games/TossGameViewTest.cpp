// The darts play area against the test server, drawn offscreen into the gallery in each state,
// light and dark, with the cards' buttons checked on the way.
#include "DartsRig.h"
#include "../ui/ThemeFixture.h"

#include "games/TossGame.h"
#include "support/TestEnvironment.h"
#include "ui/Buttons.h"

#include <QAbstractButton>
#include <QJsonObject>

namespace {

struct PlayArea {
    ThemeWorld world;
    dartstest::DartsRig& darts;
    std::unique_ptr<DartsGame> game;
    std::unique_ptr<TossGame> view;

    PlayArea(dartstest::DartsRig& rig, std::optional<QString> duel) : darts(rig), game(rig.game(std::move(duel)))
    {
        view = std::make_unique<TossGame>(world.theme,
                                          InterfaceText(rig.rig.defaults, rig.rig.translations, rig.rig.words),
                                          [](Chime) {}, *game);
    }
    QStringList buttons() const
    {
        QStringList shown;
        for (const QAbstractButton* b : view->findChildren<QAbstractButton*>())
            if (b->isVisibleTo(view.get()))
                shown << b->text();
        return shown;
    }
    // Draws the area light and dark once the motion that the last change started has run for
    // `settle` seconds (the delayed steps due meanwhile run too).
    void snap(const char* name, double settle = 0.8)
    {
        darts.work.advance(settle);
        for (bool dark : {false, true}) {
            world.setDark(dark);
            const QImage image = renderWidget(*view, 2, {350, 370});
            const QString file = testsupport::TestEnvironment::galleryFolder() + QStringLiteral("/darts-") + QString::fromUtf8(name)
                                 + QString::fromUtf8(dark ? "-dark.png" : "-light.png");
            EXPECT_TRUE(image.save(file)) << file.toStdString();
        }
    }
};

TEST(TossGameView, FreePlay)
{
    dartstest::DartsRig rig;
    rig.wallets.won = 60;
    rig.wallets.heat = 3;
    rig.wallets.nextBoard = QJsonObject{{u"x"_qs, 230.0}, {u"y"_qs, 100.0}, {u"distance"_qs, 6.5}, {u"radius"_qs, 34.0}, {u"wind"_qs, 1}};
    PlayArea area(rig, std::nullopt);
    area.game->setUp();
    ASSERT_TRUE(testsupport::waitUntil([&] { return area.game->standing(); }));
    area.game->drag(QSizeF(-18, 96));
    area.snap("aiming");
    area.game->setShowsOdds(true);
    area.snap("odds");
    area.game->setShowsOdds(false);
    area.game->release();
    ASSERT_TRUE(testsupport::waitUntil([&] { return area.game->to() != area.game->from(); }));
    area.darts.work.advance(0.3);
    area.snap("flying", 0);
    area.darts.work.advance(0.5);
    ASSERT_EQ(area.game->phase(), DartsGame::Phase::landed);
    area.darts.work.advance(0.4);
    area.snap("stuck", 0);
    // A tenth of a second into the clear: the pop-up on its way out, the next board gliding in.
    while (area.game->score())
        area.darts.work.advance(0.01);
    area.snap("next-board", 0.1);
    area.darts.work.advance(1);

    // The hand emptied, its next dart 30 minutes away.
    rig.rig.inventory.setDarts(0, rig.rig.clock.now().addSecs(1800));
    EXPECT_TRUE(area.game->outOfThrows());
    area.snap("out-of-darts");
    EXPECT_TRUE(area.buttons().isEmpty());
}

// The odds button sits 4 points after the wind pill, however wide the pill's text makes it.
TEST(TossGameView, TheOddsButtonFollowsTheWindPill)
{
    for (const auto& [wind, still] : std::vector<std::pair<int, QString>>{
             {0, u"still"_qs}, {1, {}}, {-3, {}}, {10, {}}, {0, u"windstill und ruhig"_qs}}) {
        const TossGame::Corner corner = TossGame::corner(wind, still);
        EXPECT_DOUBLE_EQ(corner.odds.left(), corner.wind.right() + 4) << wind;
        EXPECT_DOUBLE_EQ(corner.odds.center().y(), corner.wind.center().y()) << wind;
        EXPECT_EQ(corner.odds.size(), QSizeF(24, 24));
    }
    EXPECT_GT(TossGame::corner(-3, {}).wind.width(), TossGame::corner(1, {}).wind.width());
    EXPECT_GT(TossGame::corner(0, u"windstill und ruhig"_qs).wind.width(), TossGame::corner(0, u"still"_qs).wind.width());

    // Drawn beside a short and a long pill.
    for (const int wind : {1, -10}) {
        dartstest::DartsRig rig;
        rig.wallets.board = QJsonObject{{u"x"_qs, 230.0}, {u"y"_qs, 100.0}, {u"distance"_qs, 6.5}, {u"radius"_qs, 34.0}, {u"wind"_qs, wind}};
        PlayArea area(rig, std::nullopt);
        area.game->setUp();
        ASSERT_TRUE(testsupport::waitUntil([&] { return area.game->standing(); }));
        EXPECT_EQ(area.game->round().wind, wind);
        area.snap(wind == 1 ? "odds-short-wind" : "odds-long-wind");
    }
}

TEST(TossGameView, TheDaysLimitAndNoBoard)
{
    dartstest::DartsRig rig;
    rig.wallets.wallets[rig.rig.myToken].dartsDayLeft = 0;
    PlayArea area(rig, std::nullopt);
    area.game->setUp();
    ASSERT_TRUE(testsupport::waitUntil([&] { return area.game->standing(); }));
    EXPECT_TRUE(rig.rig.inventory.dartsDayDone());
    area.snap("limit");

    rig.wallets.wallets.clear();
    area.game->setUp();
    ASSERT_TRUE(testsupport::waitUntil([&] { return area.game->unreachable(); }));
    EXPECT_EQ(area.buttons(), QStringList{u"Try again"_qs});
    area.snap("away");
}

TEST(TossGameView, ADuel)
{
    dartstest::DuelDarts rig;
    PlayArea area(rig, rig.id);
    area.game->setUp();
    EXPECT_EQ(area.buttons(), QStringList{u"Start"_qs});
    area.snap("duel-start");
    rig.raise(*area.game);
    EXPECT_TRUE(area.buttons().isEmpty());
    rig.work.advance(7.5);
    area.snap("duel-clock-red", 0);
}

} // namespace
