// The darts tab against the test server, drawn offscreen into the gallery in each state.
#include "DuelsRig.h"
#include "../ui/ThemeFixture.h"

#include "games/DuelGames.h"
#include "games/DuelScoreModel.h"
#include "games/DuelViews.h"
#include "games/TossGame.h"
#include "support/DelayedWork.h"
#include "support/TestEnvironment.h"
#include "ui/Buttons.h"
#include "ui/CapsLabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QSignalSpy>

#include <functional>
#include <memory>

namespace {

// The duels' darts games as the composition root hands them to the views: each duel's game kept
// apart from the view, drawn in a TossGame; its delayed steps run on the rig's clock.
struct TestBoards final : DuelBoards {
    const Theme& theme;
    duelstest::DuelsRig& rig;
    testsupport::DelayedWork work{rig.clock};
    DuelGames games{DartsGame::Services{
        .inventory = rig.inventory, .duels = &rig.duels, .clock = rig.clock, .random = rig.random, .later = work.later()}};

    TestBoards(const Theme& theme, duelstest::DuelsRig& rig) : theme(theme), rig(rig) {}
    QWidget* duelBoard(const QString& duelId, QWidget* parent) override
    {
        return new TossGame(theme, InterfaceText(rig.defaults, rig.translations, rig.words), [](Chime) {},
                            games.game(duelId), parent);
    }
};

struct PanelRig {
    ThemeWorld world;
    duelstest::DuelsRig rig;
    QList<Chime> played;
    DuelViewServices services{.theme = world.theme,
                              .texts = InterfaceText(rig.defaults, rig.translations, rig.words),
                              .duels = rig.duels,
                              .clock = rig.clock,
                              .sound = [this](Chime chime) { played << chime; }};
    std::unique_ptr<TestBoards> boards;

    // The panels made from now on show the duel's darts game, as the app's do.
    void withBoards()
    {
        boards = std::make_unique<TestBoards>(world.theme, rig);
        services.boards = boards.get();
    }

    std::unique_ptr<DuelPanel> panel(const QString& id, const char* nickname)
    {
        auto made = std::make_unique<DuelPanel>(services, duelstest::DuelsRig::person(id, nickname));
        QSignalSpy loaded(made.get(), &DuelPanel::loaded);
        EXPECT_TRUE(loaded.wait(20000));
        settle();
        return made;
    }
    // The replies are in and the views they replaced are gone.
    void settle()
    {
        rig.settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Every text the panel shows now.
    static QStringList shown(const QWidget& panel)
    {
        QStringList texts;
        for (const QLabel* label : panel.findChildren<QLabel*>())
            if (label->isVisibleTo(&panel))
                texts << label->text();
        for (const QWidget* widget : panel.findChildren<QWidget*>())  // CapsLabel has no meta-object of its own
            if (const auto* label = dynamic_cast<const CapsLabel*>(widget); label && label->isVisibleTo(&panel))
                texts << label->shownText();
        for (const QAbstractButton* button : panel.findChildren<QAbstractButton*>())
            if (button->isVisibleTo(&panel) && !button->text().isEmpty())
                texts << button->text();
        return texts;
    }
    static QAbstractButton* button(const QWidget& panel, const QString& text)
    {
        for (QAbstractButton* b : panel.findChildren<QAbstractButton*>())
            if (b->isVisibleTo(&panel) && b->text() == text)
                return b;
        return nullptr;
    }
    // Draws the widget light and dark into the gallery; `check` looks at each picture.
    void picture(QWidget& widget, const QString& name, QSize size,
                 const std::function<void(const QImage&, bool dark)>& check = {})
    {
        for (bool dark : {false, true}) {
            world.setDark(dark);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // views the new shade replaced
            const QImage image = renderWidget(widget, 2, size, world.theme.color(world.theme.palette().card));
            const QString file = testsupport::TestEnvironment::galleryFolder() + u'/' + name
                                 + (dark ? u"-dark.png"_qs : u"-light.png"_qs);
            EXPECT_TRUE(image.save(file)) << file.toStdString();
            if (check)
                check(image, dark);
        }
        world.setDark(false);
    }
    // A finished duel between the user and a friend, thrown board by board.
    QString finished(const QString& with, QList<qint64> mine, QList<qint64> theirs)
    {
        const QString id = rig.duelsServer.challenge(with, rig.me);
        rig.duelsServer.duel(id)->status = "on";
        for (qint64 p : theirs)
            rig.duelsServer.throwFor(id, with, p);
        for (qint64 p : mine)
            rig.duelsServer.throwFor(id, rig.me, p);
        return id;
    }
};

} // namespace

TEST(DuelPanelView, EachStateOfTheDuelBox)
{
    PanelRig p;
    {
        auto none = p.panel(p.rig.ana, "Ana");
        EXPECT_TRUE(PanelRig::shown(*none).contains("Darts, the two of you"));
        EXPECT_TRUE(PanelRig::shown(*none).contains("Challenge Ana"));
        EXPECT_TRUE(none->findChildren<DuelWaiting*>().isEmpty());
        EXPECT_TRUE(none->findChildren<HeadToHead*>().isEmpty());
        p.picture(*none, "darts-tab-none", QSize(560, 260));
    }
    ASSERT_FALSE(p.rig.challenge(p.rig.ana, "Ana"));
    {
        auto waiting = p.panel(p.rig.ana, "Ana");
        EXPECT_TRUE(PanelRig::shown(*waiting).contains("Waiting for Ana"));
        EXPECT_TRUE(PanelRig::shown(*waiting).contains("Call it off"));
        EXPECT_TRUE(waiting->findChildren<DuelWaiting*>().isEmpty());
        p.picture(*waiting, "darts-tab-waiting", QSize(560, 220));
    }
    p.rig.duelsServer.challenge(p.rig.bo, p.rig.me);
    {
        auto challenged = p.panel(p.rig.bo, "Bo");
        EXPECT_TRUE(PanelRig::shown(*challenged).contains("Bo challenged you to darts"));
        EXPECT_EQ(PanelRig::shown(*challenged).filter("Let's play").size(), 1);
        EXPECT_EQ(PanelRig::shown(*challenged).filter("Not now").size(), 1);
        ASSERT_EQ(challenged->findChildren<DuelWaiting*>().size(), 1);
        EXPECT_EQ(challenged->findChildren<DuelWaiting*>().first()->label(), "duel");
        p.picture(*challenged, "darts-tab-challenged", QSize(560, 260));
        // Saying no: the box goes back to the offer, with no chime of its own.
        PanelRig::button(*challenged, "Not now")->click();
        EXPECT_TRUE(challenged->isBusy());
        ASSERT_TRUE(testsupport::waitUntil([&] { return !challenged->isBusy(); }));
        p.settle();
        EXPECT_TRUE(PanelRig::shown(*challenged).contains("Darts, the two of you"));
        EXPECT_EQ(p.played, QList<Chime>{Chime::back});  // the button's own sound only
    }
    p.rig.duelsServer.duels.first().status = "declined";
    {
        auto declined = p.panel(p.rig.ana, "Ana");
        EXPECT_TRUE(PanelRig::shown(*declined).contains("Ana said not now"));
        p.picture(*declined, "darts-tab-declined", QSize(560, 260));
    }
}

TEST(DuelPanelView, TheGameBesideTheScoreWhileTheDuelIsOn)
{
    PanelRig p;
    p.finished(p.rig.ana, {60, 25, 8, 0, 150}, {60, 60, 25, 8, 8});
    const QString id = p.rig.duelsServer.challenge(p.rig.ana, p.rig.me);
    p.rig.duelsServer.duel(id)->status = "on";
    p.rig.duelsServer.duel(id)->aimFor = 7500;
    for (qint64 points : {60, 0, 25, 8})
        p.rig.duelsServer.throwFor(id, p.rig.ana, points);
    for (qint64 points : {150, 25})
        p.rig.duelsServer.throwFor(id, p.rig.me, points);
    p.withBoards();
    auto on = p.panel(p.rig.ana, "Ana");
    const QStringList texts = PanelRig::shown(*on);
    EXPECT_TRUE(texts.contains(
        "Your throw: board 3 of 5, 7 seconds a dart. Theirs show as you throw at the same board."));
    EXPECT_TRUE(texts.contains("Between you: 1\u20130"));
    EXPECT_TRUE(texts.contains("175"));
    EXPECT_TRUE(texts.contains("60"));

    // The user raises the third board in the duel's own game; it glides in and stands, its clock
    // running.
    const DartsGame& game = p.boards->games.game(id);
    QAbstractButton* next = PanelRig::button(*on, "Next board");
    ASSERT_TRUE(next);
    next->click();
    ASSERT_TRUE(testsupport::waitUntil([&] { return game.deadline().has_value(); }, std::chrono::seconds(20)));
    p.boards->work.advance(0.8);
    p.settle();
    ASSERT_TRUE(game.standing());
    const QList<DuelScoreModel::Row> rows = DuelScoreModel::rows(*p.rig.duels.duel(id));
    ASSERT_EQ(rows.size(), 5);

    // The game stands where the board goes, left of the score.
    p.picture(*on, "darts-tab-game", QSize(640, 400), [&](const QImage& image, bool dark) {
        const char* shade = dark ? "dark" : "light";
        const QList<TossGame*> boards = on->findChildren<TossGame*>();
        ASSERT_EQ(boards.size(), 1) << shade;
        const TossGame* board = boards.first();
        const QList<DuelScore*> scores = on->findChildren<DuelScore*>();
        ASSERT_EQ(scores.size(), 1) << shade;
        const DuelScore* score = scores.first();
        const auto* grid = qobject_cast<const QGridLayout*>(score->layout());
        ASSERT_TRUE(grid);
        const auto area = [&](const QWidget* w) { return QRect(w->mapTo(on.get(), QPoint()), w->size()); };
        EXPECT_TRUE(board->isVisibleTo(on.get()));
        const QRect boardArea = area(board);
        const QRect scoreArea = area(score);
        EXPECT_EQ(boardArea.size(), board->sizeHint());
        EXPECT_FALSE(boardArea.intersects(scoreArea)) << shade;
        EXPECT_LT(boardArea.right(), scoreArea.left()) << shade;
        EXPECT_TRUE(QRect(QPoint(), QSize(640, 400)).contains(boardArea.united(scoreArea))) << shade;

        // The board's rings show in the picture: each ring's colour laid over the ring outside it,
        // the outermost over the board's dark backing.
        const auto over = [](const QColor& top, double alpha, const QColor& under) {
            const auto mix = [alpha](float a, float b) { return float(a * alpha + b * (1 - alpha)); };
            return QColor::fromRgbF(mix(top.redF(), under.redF()), mix(top.greenF(), under.greenF()),
                                    mix(top.blueF(), under.blueF()));
        };
        QColor under = QColor::fromRgbF(0.12f, 0.14f, 0.15f);
        for (int ring = 3; ring >= 0; --ring) {
            under = over(p.world.theme.color(DartsGame::ringColor(ring)), ring % 2 ? 0.85 : 0.95, under);
            const QRectF disc(QPointF(boardArea.topLeft()) + game.round().center - QPointF(game.round().radius, game.round().radius),
                              QSizeF(2, 2) * game.round().radius);
            EXPECT_TRUE(shows(image, disc, under, 4)) << shade << " ring " << ring << " " << under.name().toStdString();
        }

        // Each shown score is drawn in its ring's colour on the board, a miss in the tertiary text
        // colour; no other ring's colour is in its cell.
        const QColor tertiary = p.world.theme.color(p.world.theme.palette().tertiary);
        int coloured = 0;
        for (int i = 0; i < rows.size(); ++i)
            for (const auto& [column, cell] : {std::pair{1, rows.at(i).mine}, std::pair{2, rows.at(i).theirs}}) {
                if (cell.shows != DuelScoreModel::Cell::Shows::points)
                    continue;
                const QLayoutItem* item = grid->itemAtPosition(2 + i, column);
                ASSERT_TRUE(item && item->widget());
                const QRect cellArea(item->widget()->mapTo(on.get(), QPoint()), item->widget()->size());
                const std::optional<int> ring = DuelScoreModel::ring(cell.points);
                const QColor ink = ring ? p.world.theme.color(DartsGame::ringColor(*ring)) : tertiary;
                EXPECT_TRUE(shows(image, cellArea, ink, 2)) << shade << " board " << i + 1 << " column " << column;
                for (int other = 0; other < 4; ++other) {
                    if (other != ring) {
                        EXPECT_FALSE(shows(image, cellArea, p.world.theme.color(DartsGame::ringColor(other)), 2))
                            << shade << " board " << i + 1 << " column " << column << " ring " << other;
                    }
                }
                coloured += ring.has_value();
            }
        EXPECT_EQ(coloured, 3) << shade;  // 150 and 25 of the user's, 60 of Ana's; her miss has no ring
    });
}

TEST(DuelPanelView, AFinishedDuelShowsItsResultAndTheDuelsBefore)
{
    PanelRig p;
    p.finished(p.rig.ana, {8, 8, 8, 8, 8}, {60, 60, 60, 60, 60});
    p.finished(p.rig.ana, {25, 25, 25, 25, 25}, {25, 25, 25, 25, 25});
    p.finished(p.rig.ana, {150, 60, 25, 8, 0}, {60, 60, 25, 8, 8});
    auto done = p.panel(p.rig.ana, "Ana");
    const QStringList texts = PanelRig::shown(*done);
    EXPECT_TRUE(texts.contains("You won by 82"));
    EXPECT_TRUE(texts.contains("Rematch"));
    EXPECT_TRUE(texts.contains("BEFORE THAT"));
    ASSERT_EQ(done->findChildren<HeadToHead*>().size(), 1);
    const QStringList listed = PanelRig::shown(*done->findChildren<HeadToHead*>().first());
    EXPECT_EQ(listed.count("lost") + listed.count("draw"), 2);
    p.picture(*done, "darts-tab-finished", QSize(600, 480));
    // A rematch whoosh once the new duel is in.
    PanelRig::button(*done, "Rematch")->click();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !done->isBusy(); }));
    EXPECT_EQ(p.played, (QList<Chime>{Chime::press, Chime::whoosh}));
    p.settle();
    EXPECT_TRUE(PanelRig::shown(*done).contains("Waiting for Ana"));
}

// Five past duels: three rows and "2 more"; the other two unfold over 0.2 s on the panel's clock,
// eased out, and fold away again under "Fewer". Drawn halfway and open, light and dark.
TEST(DuelPanelView, ThePastDuelsUnfold)
{
    PanelRig p;
    duelrecords::Record record{5, 0, 0, {}};
    for (int i = 0; i < 5; ++i)
        record.recent << duelrecords::Past{QStringLiteral("d%1").arg(i), 1.7e12 - i * 86.4e6, {25, 25, 25, 25, 25},
                                           {8, 8, 8, 8, 8}, 0};
    for (bool dark : {false, true}) {
        p.world.setDark(dark);
        HeadToHead past(p.services, record, QStringLiteral("Ana"), std::nullopt, true);
        past.resize(560, 460);
        past.show();  // its layouts follow the unfolding only on screen
        const auto tall = [&] {
            QCoreApplication::processEvents();
            return past.sizeHint().height();
        };
        const auto picture = [&](const char* name) {
            const QImage image = renderWidget(past, 2, QSize(560, 460), p.world.theme.color(p.world.theme.palette().card));
            const QString file = testsupport::TestEnvironment::galleryFolder() + u'/' + QString::fromUtf8(name)
                                 + (dark ? u"-dark.png"_qs : u"-light.png"_qs);
            EXPECT_TRUE(image.save(file)) << file.toStdString();
        };
        EXPECT_TRUE(PanelRig::shown(past).contains("2 more"));
        const int closed = tall();
        QAbstractButton* more = past.findChild<QAbstractButton*>(u"more"_qs);
        ASSERT_TRUE(more);
        more->click();
        EXPECT_TRUE(PanelRig::shown(past).contains("Fewer"));
        EXPECT_EQ(past.opened(), 0);
        EXPECT_EQ(tall(), closed);

        p.rig.clock.advance(std::chrono::milliseconds(100));
        ASSERT_TRUE(testsupport::waitUntil([&] { return tall() > closed; }));
        const int halfway = tall();
        EXPECT_GT(past.opened(), 0.5);  // eased out: more than half open at half time
        picture("darts-tab-more-unfolding");
        p.rig.clock.advance(std::chrono::milliseconds(100));
        ASSERT_TRUE(testsupport::waitUntil([&] { return tall() > halfway && past.opened() == 1; }));
        const int open = tall();
        picture("darts-tab-more-open");

        more->click();
        EXPECT_TRUE(PanelRig::shown(past).contains("2 more"));
        p.rig.clock.advance(std::chrono::milliseconds(200));
        ASSERT_TRUE(testsupport::waitUntil([&] { return tall() == closed; }));
        EXPECT_LT(closed, open);
    }
    p.world.setDark(false);
}

TEST(DuelPanelView, AFailedChallengeShowsItsMessageUntilTheNextTap)
{
    PanelRig p;
    auto panel = p.panel(p.rig.ana, "Ana");
    p.rig.duelsServer.challenge(p.rig.me, p.rig.ana);  // made meanwhile on another computer
    PanelRig::button(*panel, "Challenge Ana")->click();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !panel->isBusy(); }));
    p.settle();
    ASSERT_TRUE(panel->problem());
    EXPECT_EQ(p.played, QList<Chime>{Chime::press});  // no whoosh
    EXPECT_TRUE(PanelRig::shown(*panel).contains(*panel->problem()));
    // The list was fetched again: the duel made meanwhile shows.
    EXPECT_TRUE(PanelRig::shown(*panel).contains("Waiting for Ana"));
    PanelRig::button(*panel, "Call it off")->click();
    EXPECT_FALSE(panel->problem());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !panel->isBusy(); }));
}

TEST(DuelPanelView, AnotherFriendRestartsTheLoadAndDropsTheLateOne)
{
    PanelRig p;
    auto panel = p.panel(p.rig.ana, "Ana");
    QSignalSpy loaded(panel.get(), &DuelPanel::loaded);
    const int before = p.rig.sent("GET", "/v1/duels");
    panel->setPerson(duelstest::DuelsRig::person(p.rig.bo, "Bo"));
    panel->setPerson(duelstest::DuelsRig::person(p.rig.ana, "Ana"));
    ASSERT_TRUE(loaded.wait(20000));
    p.rig.settle();
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(p.rig.sent("GET", "/v1/duels"), before + 2);
    EXPECT_EQ(p.rig.sent("GET", "/v1/duels/with/" + p.rig.bo), 0);
}

// Back on the tab after another: the duels and the record are fetched again, once.
TEST(DuelPanelView, ShownAgainItLoadsAgain)
{
    PanelRig p;
    auto panel = p.panel(p.rig.ana, "Ana");
    const int duels = p.rig.sent("GET", "/v1/duels");
    const int record = p.rig.sent("GET", "/v1/duels/with/" + p.rig.ana);
    panel->show();
    p.settle();
    // Shown right after it was made: no second load.
    EXPECT_EQ(p.rig.sent("GET", "/v1/duels"), duels);
    EXPECT_TRUE(PanelRig::shown(*panel).contains("Challenge Ana"));
    // A challenge made meanwhile on the friend's computer shows once the tab is back.
    p.rig.duelsServer.challenge(p.rig.ana, p.rig.me);
    panel->hide();
    QSignalSpy loaded(panel.get(), &DuelPanel::loaded);
    panel->show();
    ASSERT_TRUE(loaded.wait(20000));
    p.settle();
    EXPECT_EQ(p.rig.sent("GET", "/v1/duels"), duels + 1);
    EXPECT_EQ(p.rig.sent("GET", "/v1/duels/with/" + p.rig.ana), record + 1);
    EXPECT_TRUE(PanelRig::shown(*panel).contains("Ana challenged you to darts"));
}

TEST(DuelPanelView, TheBannerStaysOnOneLine)
{
    PanelRig p;
    duelrecords::Duel duel;
    duel.status = "on";
    DuelWaiting banner(p.world.theme, p.services.texts, duel);
    EXPECT_EQ(banner.label(), "your turn");
    EXPECT_TRUE(banner.toolTip().contains("your throw, in your darts duel"));
    EXPECT_EQ(banner.sizeHint().height(), banner.minimumSizeHint().height());
    p.picture(banner, "duel-waiting", banner.sizeHint());
}

TEST(DuelPanelView, LetsPlayFromTheKeyboardKeepsTheFocusInTheTab)
{
    PanelRig p;
    p.rig.duelsServer.challenge(p.rig.bo, p.rig.me);
    QWidget window;
    auto* before = new QPushButton(QStringLiteral("share"), &window);  // a control earlier in the window
    before->setFocusPolicy(Qt::TabFocus);
    DuelPanel* panel = p.panel(p.rig.bo, "Bo").release();  // the window's from now on
    panel->setParent(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(panel);
    window.resize(560, 400);
    window.show();
    QApplication::setActiveWindow(&window);
    QAbstractButton* play = PanelRig::button(*panel, "Let's play");
    ASSERT_TRUE(play);
    play->setFocus(Qt::TabFocusReason);
    QTest::keyClick(play, Qt::Key_Space);
    const auto inPanel = [&] {
        QWidget* focused = QApplication::focusWidget();
        return focused && (focused == panel || panel->isAncestorOf(focused));
    };
    EXPECT_TRUE(inPanel());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !panel->isBusy(); }));
    p.settle();
    EXPECT_TRUE(inPanel()) << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
    EXPECT_NE(QApplication::focusWidget(), before);
}
