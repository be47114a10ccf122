// The darts play area against the test server, drawn offscreen into the gallery in each state,
// light and dark, with the cards' buttons checked on the way.
#include "DartsRig.h"
#include "../ui/ThemeFixture.h"

#include "games/TossGame.h"
#include "support/TestEnvironment.h"
#include "ui/Buttons.h"
#include "ui/FocusRing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonObject>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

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

TEST(TossGameView, ADuelStartedAndThrownFromTheKeyboardScrollsNothing)
{
    dartstest::DuelDarts rig;
    ThemeWorld world;
    auto game = rig.game(rig.id);
    // The board low in a scrolling page under a header control, the ring over the window, as the
    // friends tab shows it.
    QWidget window;
    window.resize(700, 560);
    auto* column = new QVBoxLayout(&window);
    auto* share = new PillButton(world.theme, "share", false, Chime::tap, {});
    column->addWidget(share, 0, Qt::AlignLeft);
    auto* scroller = new QScrollArea;
    column->addWidget(scroller, 1);
    auto* page = new QWidget;
    page->setFixedSize(600, 1200);
    auto* view = new TossGame(world.theme, InterfaceText(rig.rig.defaults, rig.rig.translations, rig.rig.words),
                              [](Chime) {}, *game, page);
    view->move(40, 560);
    scroller->setWidget(page);
    auto* ring = new FocusRing(world.theme, &window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    game->setUp();
    QApplication::processEvents();
    scroller->ensureWidgetVisible(view, 0, 0);
    QScrollBar* bar = scroller->verticalScrollBar();
    const int scrolled = bar->value();
    ASSERT_GT(scrolled, 0);

    // Tab to the start card's button, Space: the board comes up with the keyboard on it.
    QAbstractButton* start = nullptr;
    for (int i = 0; i < 10 && !start; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Tab);
        if (auto* b = qobject_cast<QAbstractButton*>(QApplication::focusWidget()); b && b->text() == u"Start"_qs)
            start = b;
    }
    ASSERT_TRUE(start);
    QTest::keyClick(start, Qt::Key_Space);
    ASSERT_TRUE(testsupport::waitUntil([&] { return game->deadline().has_value(); }, std::chrono::seconds(20)));
    EXPECT_EQ(QApplication::focusWidget(), view);
    EXPECT_EQ(ring->target(), view);
    EXPECT_EQ(bar->value(), scrolled);

    // Aimed left with the arrows, pulled with Space held: the pull lies down and to the right.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(view, Qt::Key_Left);
    QTest::keyPress(view, Qt::Key_Space);
    rig.work.advance(0.6);
    ASSERT_TRUE(testsupport::waitUntil([&] { return game->pull().height() > 60; }));
    EXPECT_EQ(game->phase(), DartsGame::Phase::aiming);
    const QSizeF pull = game->pull();
    EXPECT_NEAR(pull.width() / pull.height(), std::tan(5 * TossGame::aimStep * std::numbers::pi / 180), 0.01);
    // Let go, it flies as a dragged dart of that pull would, and lands.
    QTest::keyRelease(view, Qt::Key_Space);
    EXPECT_EQ(game->phase(), DartsGame::Phase::flying);
    EXPECT_FALSE(game->deadline());
    ASSERT_TRUE(testsupport::waitUntil([&] { return game->to() != game->from() || game->phase() != DartsGame::Phase::flying; },
                                       std::chrono::seconds(20)));
    rig.work.advance(DartsGame::flightSeconds(game->round().distance) + 0.02);
    ASSERT_EQ(game->phase(), DartsGame::Phase::landed);
    EXPECT_EQ(rig.posted(QStringLiteral("/v1/duels/") + rig.id + QStringLiteral("/throw")), 1);

    // The next board waits for the user's word, its clock not running; nothing has scrolled.
    rig.work.advance(1.9);
    QApplication::processEvents();
    rig.work.advance(12);
    EXPECT_FALSE(game->deadline());
    QAbstractButton* next = nullptr;
    for (QAbstractButton* b : view->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(view) && b->text() == u"Next board"_qs)
            next = b;
    EXPECT_TRUE(next);
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_EQ(QApplication::focusWidget(), view);
}

} // namespace
