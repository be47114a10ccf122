// The dashboard's friends tab holds the real friends screen, built by the factory the app hands
// over, on the friends client against the test server.
#include "ViewsRig.h"
#include "../friends-screen/ScreenRig.h"

#include "dashboard/DashboardContent.h"
#include "dashboard/DashboardView.h"
#include "dashboard/TabBar.h"
#include "support/CutLabels.h"
#include "support/KeyboardPass.h"
#include "friends-screen/FriendsTab.h"
#include "friends-screen/Composer.h"
#include "friends-screen/FriendPanel.h"
#include "friends-screen/NoteStep.h"
#include "friends-screen/StepArea.h"
#include "friends-screen/StepCells.h"

#include <QScrollArea>
#include <QAbstractButton>
#include <QScrollBar>

namespace {

using namespace std::chrono_literals;

struct FriendsTabRig : viewstest::ViewsTest {
    screenrig::ScreenRig world;
    std::unique_ptr<ScreenServices> screen;

    // Ana joined, a friend of bo's, with a request from ca waiting: the dashboard's services with
    // the real friends tab over them.
    DashboardServices joinedWithAFriendAndARequest(FriendsClients& friends)
    {
        world.social.befriend(world.ana, world.bo);
        world.social.request(world.ca, world.ana);
        screen = std::make_unique<ScreenServices>(world.services());
        DashboardServices withFriends = services();
        withFriends.friends = &friends.state;
        withFriends.makeFriendsTab = [this](QWidget* parent, ModalPresenter*) {
            return new FriendsTab(*screen, std::nullopt, parent);
        };
        return withFriends;
    }

    // The friends tab a view shows, once joined; none before.
    static FriendsTab* joinedTab(DashboardView& view)
    {
        auto* tab = dynamic_cast<FriendsTab*>(view.content()->body());
        return tab && tab->joined() ? tab : nullptr;
    }

    // The inbox polls the server saw.
    int polls() const
    {
        int count = 0;
        for (const auto& request : world.primary.requests())
            count += request.method == "GET" && request.path.startsWith(QStringLiteral("/v1/inbox"));
        return count;
    }
};

TEST_F(FriendsTabRig, TheFriendsTabIsTheScreensRootAndPollsEachTimeItIsSelected)
{
    FriendsClients& friends = world.joined();
    const DashboardServices withFriends = joinedWithAFriendAndARequest(friends);
    DashboardView view(withFriends, DashboardTab::activity);
    view.resize(DashboardView::contentSize);
    view.show();
    DashboardContent& content = *view.content();
    const int before = polls();

    // The tab comes on screen a turn of the event loop later; on a slow machine the poll may start
    // after the client has looked quiet for a moment, so the poll itself is waited for.
    content.select(DashboardTab::friends);
    testsupport::waitUntil([&] { return polls() > before; }, 20s);
    world.settle();
    auto* tab = dynamic_cast<FriendsTab*>(content.body());
    ASSERT_TRUE(tab);
    EXPECT_TRUE(tab->joined());
    EXPECT_TRUE(friends.upkeep.looking());
    EXPECT_EQ(polls(), before + 1);
    EXPECT_EQ(content.tabBar()->badgeCount(), 1);  // the request that came with the refresh

    content.select(DashboardTab::keys);
    EXPECT_FALSE(friends.upkeep.looking());
    content.select(DashboardTab::friends);
    testsupport::waitUntil([&] { return polls() > before + 1; }, 20s);
    world.settle();
    EXPECT_TRUE(friends.upkeep.looking());
    EXPECT_EQ(polls(), before + 2);
}

// Where a widget stands in the dashboard's scrolled viewport.
QRect inViewport(const QScrollArea& scroller, const QWidget& widget)
{
    return {widget.mapTo(scroller.viewport(), QPoint()), widget.size()};
}

TEST_F(FriendsTabRig, TheComposerFitsOrScrollsIntoViewOnItsFirstShowAtEachWindowSize)
{
    // bo a friend keeping quiet hours (the hours card stands in the composer's left column too),
    // and a request from ca waiting above bo in the list.
    FriendsClients& friends = world.joined();
    const DashboardServices withFriends = joinedWithAFriendAndARequest(friends);
    // The room under the title bar of a 1366 x 768 screen with a panel, a window 640 tall, and a
    // 1280-wide one as short.
    const QSize rooms[] = {{1366, 700}, {1366, 640}, {1280, 640}};
    for (const QSize room : rooms) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(room.width()).arg(room.height()).toStdString());
        DashboardView view(withFriends, DashboardTab::friends);
        snapshot(view, room);
        world.settle();
        FriendsTab* tab = joinedTab(view);
        ASSERT_TRUE(tab);
        FriendPanel* panel = tab->joined()->panel();
        ASSERT_TRUE(panel);
        friendsrecords::Person shown = panel->person();
        shown.quietStart = 22 * 60;
        shown.quietEnd = 7 * 60;
        panel->setPerson(shown);

        // The first Send of the run, as a click on the tab: a few turns of the event loop, no more.
        panel->tabButtons()[1]->click();
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        auto* composer = dynamic_cast<Composer*>(panel->content());
        ASSERT_TRUE(composer);
        const QString size = QStringLiteral("%1x%2").arg(room.width()).arg(room.height());
        // The hello as it first opens, on its message; then the gift's message, whose picked note
        // carries its choose button.
        for (const composer::Mode mode : {composer::Mode::hello, composer::Mode::gift}) {
            const QString name = QStringLiteral("send-first-show-%1-%2")
                                     .arg(size, mode == composer::Mode::hello ? QStringLiteral("hello")
                                                                              : QStringLiteral("gift"));
            SCOPED_TRACE(name.toStdString());
            if (mode == composer::Mode::gift) {
                tab->joined()->panelState().setMode(mode);
                composer->model().go(composer::Step::note);
            }
            save(snapshot(view, room), name);
            // The step's view as it stands now (it is built anew on each change of the composer).
            auto* area = dynamic_cast<StepArea*>(composer->stepView());
            auto* notes = area ? dynamic_cast<NoteStep*>(area->view()) : nullptr;
            ASSERT_TRUE(notes);

            // Within the panel's card, the step tabs over the note grid over the send row, none
            // over another.
            const QRect card = QRect(QPoint(), panel->size()).adjusted(16, 16, -16, -16);
            const auto inPanel = [panel](const QWidget* part) { return QRect(part->mapTo(panel, QPoint()), part->size()); };
            const QRect grid = inPanel(composer->stepArea()), send = inPanel(composer->sendButton());
            EXPECT_TRUE(card.contains(inPanel(composer))) << inPanel(composer).bottom() << " in " << card.bottom();
            EXPECT_TRUE(card.contains(send)) << send.bottom() << " in " << card.bottom();
            EXPECT_LT(grid.bottom(), send.top());
            for (StepTab* step : composer->stepTabs())
                EXPECT_LT(inPanel(step).bottom(), grid.top());
            // The grid's page holds all its cells and the line under them: the last row can be
            // scrolled to, not cut.
            QWidget* page = notes->parentWidget();
            for (const QWidget* cell : notes->findChildren<QWidget*>()) {
                if (cell->isVisible()) {
                    EXPECT_LE(cell->mapTo(page, QPoint(0, cell->height())).y(), page->height())
                        << cell->metaObject()->className();
                }
            }

            // Every control of the panel lies in the window or comes into it when scrolled to,
            // Send too.
            QScrollArea& scroller = *view.scroller();
            QList<QAbstractButton*> controls = panel->findChildren<QAbstractButton*>();
            controls.removeIf(
                [page](QAbstractButton* control) { return !control->isVisible() || page->isAncestorOf(control); });
            ASSERT_TRUE(controls.contains(composer->sendButton()));
            for (QAbstractButton* control : std::as_const(controls)) {
                scroller.ensureWidgetVisible(control, 0, 0);
                QCoreApplication::processEvents();
                EXPECT_TRUE(scroller.viewport()->rect().contains(inViewport(scroller, *control)))
                    << control->metaObject()->className() << " " << control->text().toStdString();
            }
            scroller.ensureWidgetVisible(composer->sendButton(), 0, 0);
            QCoreApplication::processEvents();
            save(view.grab().toImage(), name + QStringLiteral("-scrolled"));
            EXPECT_FALSE(scroller.horizontalScrollBar()->isVisible());
        }
    }
}

TEST_F(FriendsTabRig, TheFriendsCardsKeepEveryControlInsideAndReadWholeInASmallWindow)
{
    FriendsClients& friends = world.joined();
    const DashboardServices withFriends = joinedWithAFriendAndARequest(friends);
    for (const QSize room : {QSize(800, 520), QSize(960, 540), QSize(1160, 840)}) {
        DashboardView view(withFriends, DashboardTab::friends);
        snapshot(view, room);
        world.settle();
        FriendsTab* tab = joinedTab(view);
        ASSERT_TRUE(tab);
        FriendPanel* panel = tab->joined()->panel();
        ASSERT_TRUE(panel);
        // Each of the friend's tabs: the stats, the hello, the gift, the darts.
        for (int open = 0; open < int(panel->tabButtons().size()); ++open) {
            panel->tabButtons()[open]->click();
            for (int pass = 0; pass < 3; ++pass)
                QCoreApplication::processEvents();
            snapshot(view, room);
            const QString at = QStringLiteral("%1x%2 tab %3").arg(room.width()).arg(room.height()).arg(open);
            EXPECT_FALSE(view.scroller()->horizontalScrollBar()->isVisible()) << at.toStdString();
            EXPECT_EQ(testsupport::pastTheSides(view), QStringList()) << at.toStdString();
            EXPECT_EQ(testsupport::unreadable(*tab), QStringList()) << at.toStdString();
            // The composer's step tabs cut their titles when squeezed.
            if (auto* composer = dynamic_cast<Composer*>(panel->content())) {
                for (const StepTab* step : composer->stepTabs()) {
                    EXPECT_GE(step->width(), step->sizeHint().width()) << at.toStdString();
                }
            }
            const auto shape = tab->joined()->shape();
            EXPECT_EQ(shape, room.width() == 800    ? Joined::Shape::middleUnder
                             : room.width() == 960 ? Joined::Shape::latelyUnderProfile
                                                   : Joined::Shape::threeColumns)
                << at.toStdString();
            save(view.scroller()->widget()->grab().toImage(), QStringLiteral("dashboard-%1x%2-friends-%3").arg(room.width()).arg(room.height()).arg(open));
        }
    }
}

} // namespace

// Keyboard only, round the joined friends tab: the friends list, the own card and the friend's panel,
// then with the panel's composer open. Every stop shows the ring and takes Space and Enter, every
// button stop has a name, and every kit button shown is reached.
TEST_F(FriendsTabRig, TabGoesRoundTheJoinedFriendsTabAndItsComposerAndEveryStopShowsTheRing)
{
    FriendsClients& friends = world.joined();
    const DashboardServices withFriends = joinedWithAFriendAndARequest(friends);
    const QColor accent = theme.color(theme.palette().accent);
    for (const bool composing : {false, true}) {
        const std::string where = composing ? "the composer" : "the friends tab";
        // A view of its own for each pass: the pass cuts the buttons it presses from what they do.
        DashboardView view(withFriends, DashboardTab::friends);
        view.resize(DashboardView::contentSize);
        view.show();
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        world.settle();
        FriendsTab* tab = joinedTab(view);
        ASSERT_TRUE(tab);
        FriendPanel* panel = tab->joined()->panel();
        ASSERT_TRUE(panel);
        if (composing) {
            panel->tabButtons()[1]->click();
            QCoreApplication::processEvents();
            ASSERT_TRUE(dynamic_cast<Composer*>(panel->content()));
        }
        view.setFocus();
        const testsupport::KeyboardPass pass = testsupport::passRound(view, *view.focusRing(), accent, where);
        // The header's three, the four tabs, the panel's three tabs and more of the list and the cards.
        EXPECT_GE(pass.buttons, 12) << where;
        const auto reached = [&pass](const QWidget* part) {
            return std::any_of(pass.stops.begin(), pass.stops.end(),
                               [part](const QWidget* stop) { return part == stop || part->isAncestorOf(stop); });
        };
        EXPECT_TRUE(reached(panel)) << where;
        for (QAbstractButton* panelTab : panel->tabButtons())
            EXPECT_TRUE(pass.stops.contains(panelTab)) << where;
    }
}
