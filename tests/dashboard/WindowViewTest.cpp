#include "ViewsRig.h"

#include "dashboard/AllTimeCard.h"
#include "dashboard/DashboardContent.h"
#include "dashboard/GoalCard.h"
#include "dashboard/SummaryCard.h"
#include "dashboard/DashboardView.h"
#include "dashboard/DashboardWindow.h"
#include "dashboard/HeaderView.h"
#include "dashboard/PermissionBanner.h"
#include "dashboard/SettingsCard.h"
#include "games/HideAndSeek.h"
#include "games/HideAndSeekLayer.h"
#include "platform/fake/FakeAlarm.h"
#include "platform/fake/FakeRandom.h"
#include "ui/RightClickMenu.h"
#include "dashboard/TabBar.h"
#include "platform/DefaultsKey.h"
#include "ui/Buttons.h"
#include "ui/FocusRing.h"
#include "text/InterfaceText.h"

#include <QAbstractButton>
#include <QMenu>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QGuiApplication>
#include <QScreen>

#include <QTest>

using namespace viewstest;

namespace {

TEST_F(ViewsTest, TheWindowInLightAndDark)
{
    for (const bool dark : {false, true}) {
        setDark(dark);
        DashboardView view(services(), DashboardTab::keys);
        const QImage image = snapshot(view, QSize(1180, 880));
        save(image, dark ? QStringLiteral("dashboard-window-dark") : QStringLiteral("dashboard-window-light"));
        EXPECT_EQ(image.pixelColor(600, 10), theme.color(theme.palette().background));
    }
}

TEST_F(ViewsTest, TheBannerSitsBetweenTheHeaderAndTheCardsWhileCountingIsNotAllowed)
{
    input.setAccess(platform::InputTap::Access::missing, QStringLiteral("join the input group"));
    rebuild();
    ASSERT_FALSE(parts->permissions.hasPermission());
    DashboardView view(services(), DashboardTab::activity);
    snapshot(view, QSize(1180, 880));
    DashboardContent* content = view.content();
    ASSERT_TRUE(content->banner());
    const int headerBottom = content->header()->geometry().bottom();
    const int bannerTop = content->banner()->geometry().top();
    EXPECT_LT(headerBottom, bannerTop);
    EXPECT_LT(content->banner()->geometry().bottom(), content->body()->mapTo(content, QPoint()).y());
    save(content->banner()->grab().toImage(), QStringLiteral("dashboard-permission-banner"));
    EXPECT_EQ(content->banner()->button()->text(), QStringLiteral("show how to allow it"));

    // Each click asks again and says how; the grant found later takes the banner away.
    content->banner()->button()->click();
    EXPECT_EQ(content->banner()->help(), QStringLiteral("join the input group"));
    EXPECT_EQ(sounds.last(), Chime::press);
    save(view.grab().toImage(), QStringLiteral("dashboard-window-banner"));
    input.setAccess(platform::InputTap::Access::granted);
    clock.advance(std::chrono::seconds(3));
    parts->permissions.checkIfDue(clock.now());  // the permission's own change takes the banner away
    EXPECT_FALSE(content->banner());
}

// Each line of the banner is true of the session: what is counted, what is not, and what joining
// the input group would add; never "permission needed" over "no keyboard".
TEST_F(ViewsTest, TheBannerSaysWhatThisSessionCounts)
{
    using Access = platform::InputTap::Access;
    struct Row {
        const char* name;
        Access access;
        bool timeKnown;
        QStringList lines;
        bool asks;
    };
    const QString time = QStringLiteral("time at the computer and the reminders work all the same.");
    const Row rows[] = {
        {"missing", Access::missing, true,
         {QStringLiteral("input access permission needed"),
          QStringLiteral("add yourself to the input group and log in again. counting starts on its own once it's allowed."),
          time},
         true},
        {"x11-apps", Access::partial, true,
         {QStringLiteral("keys are counted in x11 apps only"),
          QStringLiteral("on wayland, vantel hears only the keys typed into apps that run through xwayland. add yourself "
                         "to the input group and log in again to count every key."),
          time},
         true},
        {"no-keyboard", Access::unavailable, true,
         {QStringLiteral("no keyboard found"),
          QStringLiteral("vantel sees no keyboard on this computer. counting starts on its own once one is there."), time},
         false},
        {"nothing-known", Access::missing, false,
         {QStringLiteral("input access permission needed"),
          QStringLiteral("add yourself to the input group and log in again. counting starts on its own once it's allowed.")},
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        input.setAccess(row.access, QStringLiteral("what to do"));
        input.setSecondsSinceInput(row.timeKnown ? 3.0 : 1e9);
        rebuild();
        clock.advance(std::chrono::seconds(3));
        parts->permissions.checkIfDue(clock.now());
        DashboardView view(services(), DashboardTab::activity);
        snapshot(view, QSize(1180, 880));
        PermissionBanner* banner = view.content()->banner();
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->lines(), row.lines);
        EXPECT_EQ(!banner->button()->isHidden(), row.asks);
        save(banner->grab().toImage(), QStringLiteral("dashboard-permission-banner-") + QLatin1String(row.name));
    }

    // The session's idle time comes after the start: the line that says so follows.
    input.setAccess(Access::partial, QStringLiteral("what to do"));
    input.setSecondsSinceInput(1e9);
    rebuild();
    DashboardView view(services(), DashboardTab::activity);
    PermissionBanner* banner = view.content()->banner();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->lines().size(), 2);
    input.setSecondsSinceInput(1.0);
    clock.advance(std::chrono::seconds(3));
    parts->permissions.checkIfDue(clock.now());
    EXPECT_EQ(banner->lines().size(), 3);
    EXPECT_EQ(banner->lines().last(), time);
}

TEST_F(ViewsTest, ATabChosenStaysThroughAPaletteChangeAndEveryTextIsLowerCase)
{
    DashboardView view(services(), DashboardTab::activity);
    snapshot(view, QSize(1180, 880));
    view.content()->tabBar()->button(DashboardTab::keys)->click();
    EXPECT_EQ(view.content()->tab(), DashboardTab::keys);
    theme.setPalette(Palette::grape());
    EXPECT_EQ(view.content()->tab(), DashboardTab::keys);
    EXPECT_EQ(view.content()->body()->objectName(), QStringLiteral("content"));
    EXPECT_EQ(view.content()->tabBar()->button(DashboardTab::time)->text(), QStringLiteral("time & trends"));
    EXPECT_TRUE(view.content()->header()->headingText().contains(QStringLiteral(">vantel<")));
}

TEST_F(ViewsTest, AnotherLanguageBuildsTheContentAnewAtOnce)
{
    DashboardView view(services(), DashboardTab::time);
    const QPointer<HeaderView> header = view.content()->header();
    defaults.set(platform::keys::language, QStringLiteral("tr"));
    EXPECT_TRUE(header.isNull());
    EXPECT_EQ(view.content()->tab(), DashboardTab::time);
    // Lower-cased under the new language's rules: the Turkish capital I has no dot.
    EXPECT_EQ(InterfaceText(defaults, translations, words).lower(QStringLiteral("KIŞ")), QStringLiteral("kış"));
}

TEST_F(ViewsTest, ASettingsRequestAlreadyWaitingOpensTheCardAtOnce)
{
    model->setWantsSettings(true);
    DashboardView view(services(), DashboardTab::activity);
    ASSERT_TRUE(view.modals().modal());
    EXPECT_EQ(view.modals().modal()->title, QStringLiteral("Settings"));
    EXPECT_EQ(view.modals().modal()->width, 560);
    EXPECT_FALSE(model->wantsSettings());
    // Asked again while a card shows: the settings card replaces it.
    view.modals().setModal(ModalPresenter::Modal{QStringLiteral("Other"), 400, [] { return new QWidget; }, false, {}});
    model->setWantsSettings(true);
    EXPECT_EQ(view.modals().modal()->title, QStringLiteral("Settings"));
}

TEST_F(ViewsTest, ATabWhosePartsNeedMoreThanTheStandardRoomGetsItAndTheWindowScrolls)
{
    // A friends tab whose parts stand 700 px tall (a composer beside the friend list), more than
    // the body of the standard room: it is given that height, not squeezed into the room.
    DashboardServices made = services();
    made.makeFriendsTab = [](QWidget* parent, ModalPresenter*) {
        auto* tab = new QWidget(parent);
        tab->setMinimumHeight(700);
        return tab;
    };
    DashboardView view(made, DashboardTab::friends);
    QScrollArea* scroller = view.scroller();
    snapshot(view, QSize(1366, 700));
    QWidget* body = view.content()->body();
    EXPECT_GE(body->height(), 700);
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const QRect shown(body->mapTo(scroller->viewport(), QPoint()), body->size());
    EXPECT_LE(shown.bottom(), scroller->viewport()->height());
    EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
    EXPECT_GT(scroller->widget()->height(), DashboardView::contentSize.height());
}

TEST_F(ViewsTest, ALaptopScreenScrollsTheContentSoEveryPartIsReachable)
{
    const QStringList before = QCoreApplication::arguments();
    {
        DashboardWindow window(services());
        EXPECT_EQ(window.size(), QSize(1180, 880));
        EXPECT_EQ(window.view()->content()->tab(), Dashboard::tabFromArguments(before));
        EXPECT_LE(window.minimumWidth(), 1280);
        EXPECT_LE(window.minimumHeight(), 650);
    }
    // The room of a 1366 x 768 screen under a title bar and a panel, and of a 1280 x 720 one.
    DashboardView view(services(), DashboardTab::keys);
    QScrollArea* scroller = view.scroller();
    for (const QSize room : {QSize(1366, 700), QSize(1280, 650)}) {
        snapshot(view, room);
        QWidget* body = view.content()->body();
        // Scrolled to the end, the tab's body ends inside the visible part of the window.
        scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        const QRect shown = QRect(body->mapTo(scroller->viewport(), QPoint()), body->size());
        EXPECT_LE(shown.bottom(), scroller->viewport()->height()) << room.height();
        EXPECT_GE(shown.top(), 0) << room.height();
        EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible()) << room.width();
        save(view.grab().toImage(), QStringLiteral("dashboard-window-%1x%2-scrolled").arg(room.width()).arg(room.height()));
    }
    // Given room, it does not scroll at all; at its default width only upright.
    snapshot(view, QSize(1400, 1100));
    EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
    snapshot(view, QSize(1180, 700));
    EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
}

TEST_F(ViewsTest, AWideWindowSpreadsItsThreeCards)
{
    for (const int width : {1180, 2560}) {
        DashboardView view(services(), DashboardTab::activity);
        const QImage image = snapshot(view, QSize(width, 880));
        // The cards have no meta-object of their own: found by their C++ type.
        const auto widthOf = [&view]<typename Card>(Card*) {
            for (QWidget* child : view.findChildren<QWidget*>())
                if (dynamic_cast<Card*>(child))
                    return child->width();
            return -1;
        };
        const int summary = widthOf(static_cast<SummaryCard*>(nullptr));
        const int goal = widthOf(static_cast<GoalCard*>(nullptr)), allTime = widthOf(static_cast<AllTimeCard*>(nullptr));
        EXPECT_EQ(goal, allTime) << width;
        if (width == 1180) {
            EXPECT_EQ(goal, 310);  // the cards' own width where the window has no room to spare
        } else {
            EXPECT_GE(double(goal) / summary, 0.75) << goal << " beside " << summary;
            EXPECT_LE(goal, summary);
            save(image, QStringLiteral("dashboard-window-2560-wide"));
        }
    }
}

TEST_F(ViewsTest, KeysActOnTheFocusedControlOnlyAndTabShowsWhichOneThatIs)
{
    setDark(true);
    DashboardWindow window(services());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.resize(1180, 700);
    QList<QAbstractButton*> buttons = window.view()->findChildren<QAbstractButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    QList<QAbstractButton*> clicked;
    for (QAbstractButton* button : buttons)
        QObject::connect(button, &QAbstractButton::clicked, [&clicked, button] { clicked.append(button); });
    const auto press = [](Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_TRUE(target);
        QTest::keyClick(target, key);
    };

    // Opened, nothing is focused: Space and Enter press no button.
    EXPECT_EQ(QApplication::focusWidget(), window.view());
    press(Qt::Key_Space);
    press(Qt::Key_Return);
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_FALSE(window.view()->focusRing()->isVisible());

    // Tab reaches a control and the ring shows around it; Space and Enter press that one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    ASSERT_TRUE(focused);
    FocusRing* ring = window.view()->focusRing();
    EXPECT_TRUE(ring->isVisible());
    EXPECT_EQ(ring->target(), focused);
    EXPECT_TRUE(ring->geometry().contains(QRect(focused->mapTo(window.view(), QPoint()), focused->size())));
    QImage shot = window.grab().toImage();
    save(shot, QStringLiteral("dashboard-window-focus-dark"));
    press(Qt::Key_Space);
    press(Qt::Key_Enter);
    EXPECT_EQ(clicked.size(), 2);
    EXPECT_EQ(clicked.value(0), focused);
    EXPECT_EQ(clicked.value(1), focused);

    // A click on another control presses it without taking the focus, nor does it move the ring.
    clicked.clear();
    QAbstractButton* other = nullptr;
    for (QAbstractButton* button : buttons)
        if (button != focused && button->isVisible() && button->isEnabled() && button->objectName() != QStringLiteral("share"))
            other = button;
    ASSERT_TRUE(other);
    QTest::mouseClick(other, Qt::LeftButton, {}, other->rect().center());
    EXPECT_NE(QApplication::focusWidget(), other);
}

TEST_F(ViewsTest, SpaceOnATabOpensItAndTheKeyboardStaysOnItThenGoesIntoItsContent)
{
    DashboardWindow window(services());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.resize(1180, 700);
    const auto tab = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    for (DashboardTab chosen : Dashboard::allTabs) {
        const QString name = Dashboard::rawValue(chosen);
        QWidget* at = nullptr;
        for (int i = 0; i < 80 && !(at && at->objectName() == name && qobject_cast<QAbstractButton*>(at)); ++i)
            at = tab();
        ASSERT_TRUE(at && at->objectName() == name) << name.toStdString();
        QTest::keyClick(at, Qt::Key_Space);
        QApplication::processEvents();

        QWidget* now = QApplication::focusWidget();
        ASSERT_TRUE(now) << name.toStdString();
        EXPECT_EQ(now->objectName(), name);
        EXPECT_TRUE(window.view()->focusRing()->isVisible()) << name.toStdString();
        EXPECT_EQ(window.view()->focusRing()->target(), now) << name.toStdString();
        auto* content = window.view()->findChild<QWidget*>(QStringLiteral("content"));
        ASSERT_TRUE(content);
        bool reachable = false;
        for (QWidget* w : content->findChildren<QWidget*>())
            reachable = reachable || ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled());
        if (!reachable)
            continue;
        // The tabs after it, then its content: never back out to the header first.
        QWidget* next = nullptr;
        for (int i = 0; i < 4 && !(next && content->isAncestorOf(next)); ++i) {
            next = tab();
            ASSERT_TRUE(next);
            EXPECT_TRUE(content->isAncestorOf(next) || next->parentWidget() == now->parentWidget())
                << name.toStdString() << ": " << next->metaObject()->className();
        }
        EXPECT_TRUE(content->isAncestorOf(next)) << name.toStdString();
    }
}

TEST_F(ViewsTest, WithoutATrayClosingTheWindowOnlyMinimisesIt)
{
    for (const bool trayShown : {false, true}) {
        DashboardServices kept = services();
        kept.keptOpen = [trayShown] { return !trayShown; };
        DashboardWindow window(kept);
        window.show();
        QCoreApplication::processEvents();
        window.close();
        QCoreApplication::processEvents();
        EXPECT_EQ(window.isVisible(), !trayShown);
        EXPECT_EQ(window.isMinimized(), !trayShown);
    }
}

TEST_F(ViewsTest, TheWindowComesBackWhereItWasLeftAndAFirstStartKeepsItsDefault)
{
    // The offscreen screen is a small one: the window at its least width, lower than the screen.
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect left(free.topLeft() + QPoint(0, 20), DashboardView::minimumSize + QSize(0, 10));
    // Scaled to 200 % (QT_SCALE_FACTOR=2) the offscreen screen is half as many points each way,
    // too small for the window at its least.
    if (!free.contains(left))
        GTEST_SKIP() << "the screen (" << free.width() << "x" << free.height() << " points) is smaller than the window at its least";
    {
        DashboardWindow window(services());
        EXPECT_EQ(window.size(), DashboardWindow::defaultSize);  // nothing kept: the first start's size
        window.show();
        QCoreApplication::processEvents();
        window.setGeometry(left);
        QCoreApplication::processEvents();
        window.hide();  // as the program quits: kept at once, not after the move settles
    }
    ASSERT_TRUE(defaults.value(QStringLiteral("dashboardWindow")).isValid());
    {
        DashboardWindow window(services());
        EXPECT_EQ(window.geometry(), left);
        window.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(window.size(), left.size());  // shown, the fit to the screen leaves its height
        window.showMaximized();
        QTest::qWait(500);
    }
    {
        DashboardWindow window(services());
        EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    }
    // A place from a larger screen that is gone: held to the screen there is.
    defaults.set(QStringLiteral("dashboardWindow"), QVariantMap{{"x", 5000}, {"y", 3000}, {"width", 9000}, {"height", 7000}});
    DashboardWindow window(services());
    EXPECT_TRUE(free.contains(window.geometry())) << window.geometry().x() << "," << window.geometry().y();
}

TEST_F(ViewsTest, EachOpeningBuildsTheRootAnew)
{
    DashboardWindow window(services());
    window.show();
    QCoreApplication::processEvents();
    const QPointer<DashboardView> first = window.view();
    window.hide();
    window.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(window.view());
}

TEST_F(ViewsTest, ARevealedSpotClosesTheCardAndShowsItsTabAndTheGameFollowsTheTab)
{
    HideAndSeek game{clock};
    game.setRevealing(HideAndSeek::Spot{DashboardTab::time, std::nullopt});  // there before the window: not opened
    DashboardServices withGame = services();
    withGame.game = &game;
    DashboardView view(withGame, DashboardTab::activity);
    DashboardContent& content = *view.content();
    EXPECT_EQ(content.tab(), DashboardTab::activity);
    EXPECT_EQ(game.tab(), DashboardTab::activity);

    view.modals().setModal(ModalPresenter::Modal{.title = QStringLiteral("a card"), .width = 560, .content = [] { return new QWidget; },
                                                 .rebuildsItself = false, .then = {}});
    game.setRevealing(HideAndSeek::Spot{std::nullopt, HideAndSeek::Nook::keysMonth});
    EXPECT_FALSE(view.modals().modal());
    EXPECT_EQ(content.tab(), DashboardTab::keys);
    EXPECT_EQ(game.tab(), DashboardTab::keys);

    // Back to none changes nothing; a spot with neither tab nor nook keeps the tab.
    game.setRevealing(std::nullopt);
    game.setRevealing(HideAndSeek::Spot{});
    EXPECT_EQ(content.tab(), DashboardTab::keys);
    // A settings nook opens the settings card.
    game.setRevealing(HideAndSeek::Spot{std::nullopt, HideAndSeek::Nook::settingsAbout});
    ASSERT_TRUE(view.modals().modal());
    EXPECT_EQ(view.modals().modal()->title, texts.rendered(Phrase("Settings")));

    // A tab picked in the bar is the game's tab too.
    content.select(DashboardTab::friends);
    EXPECT_EQ(game.tab(), DashboardTab::friends);
}

TEST_F(ViewsTest, TheMascotsMenuStartsARoundOnceADayAndALostRoundShowsItsSpot)
{
    platform::fake::FakeAlarms alarms{clock};
    platform::fake::FakeRandom random;
    HideAndSeek game{{.clock = clock, .alarms = alarms, .random = random, .defaults = defaults, .words = words,
                      .circle = nullptr, .finds = nullptr, .news = nullptr, .play = {}}};
    DashboardServices withGame = services();
    withGame.game = &game;
    DashboardView view(withGame, DashboardTab::activity);
    view.resize(DashboardView::contentSize);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    QCoreApplication::processEvents();
    auto* menu = view.findChild<RightClickMenu*>();
    ASSERT_TRUE(menu);
    const auto item = [menu] {
        std::unique_ptr<QMenu> shown(menu->build());
        const QAction* action = shown->actions().value(0);
        return std::pair(action->text(), action->isEnabled());
    };
    EXPECT_EQ(item(), std::pair(QStringLiteral("play hide and seek"), true));

    // The round hides in the keys tab's 30-day range: the along and the sides (fourteen draws), then the spot.
    for (int i = 0; i < 14; ++i)
        random.push(0.5);
    random.push(6.5 / 15);
    std::unique_ptr<QMenu>(menu->build())->actions().value(0)->trigger();
    EXPECT_EQ(game.phase(), HideAndSeek::Phase::counting);
    EXPECT_FALSE(item().second);  // greyed while a round runs
    alarms.advance(std::chrono::seconds(5));
    ASSERT_EQ(game.phase(), HideAndSeek::Phase::hiding);
    ASSERT_EQ(game.round().spot->nook, HideAndSeek::Nook::keysMonth);
    auto* layer = view.findChild<HideAndSeekLayer*>();
    ASSERT_TRUE(layer);
    QCoreApplication::processEvents();
    EXPECT_FALSE(layer->shown());  // the keys tab is not on screen

    // Not found in time: the keys tab opens on the 30-day range, where the mascot peeks out.
    alarms.advance(std::chrono::seconds(120));
    // The tab is built, then shown and laid out on the turns after.
    for (int turn = 0; turn < 4; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(view.content()->tab(), DashboardTab::keys);
    ASSERT_TRUE(layer->shown());
    QWidget* nook = qobject_cast<QWidget*>(game.frames().frame(HideAndSeek::Nook::keysMonth));
    ASSERT_TRUE(nook);
    // The card runs on below the window's edge: the mascot keeps to the part in sight.
    const QRect seen = nook->visibleRegion().boundingRect();
    EXPECT_LT(seen.height(), nook->height());
    EXPECT_EQ(layer->shown()->figure.rect, QRectF(QRect(nook->mapTo(&view, seen.topLeft()), seen.size())));
    EXPECT_EQ(item(), std::pair(QStringLiteral("hide and seek: again tomorrow"), false));
    alarms.advance(std::chrono::seconds(7));
    EXPECT_EQ(game.phase(), HideAndSeek::Phase::idle);

    // Local midnight brings the game back.
    alarms.advance(std::chrono::milliseconds(clock.now().msecsTo(QDateTime(clock.now().date().addDays(1), QTime(0, 0), clock.timeZone()))));
    EXPECT_EQ(item(), std::pair(QStringLiteral("play hide and seek"), true));
}

} // namespace

