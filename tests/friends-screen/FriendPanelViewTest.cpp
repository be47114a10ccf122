// The friend panel offscreen on the real friends client: the header, the tab bar and its badges,
// the "more" menu's Unfriend and Block against the test server, and renders of its states, light
// and dark, into the gallery.
#include "ScreenGallery.h"
#include "ScreenRig.h"
#include "../ui/HoldMotion.h"

#include "friends-screen/Composer.h"
#include "friends-screen/ComposerModel.h"
#include "friends-screen/ComposerPreview.h"
#include "friends-screen/FriendDay.h"
#include "friends-screen/FriendHours.h"
#include "friends-screen/FriendList.h"
#include "friends-screen/FriendPanel.h"
#include "friends-screen/PersonAvatar.h"
#include "friends-screen/FriendsTab.h"
#include "friends-screen/Profile.h"
#include "friends-screen/ScreenParts.h"
#include "games/DuelViews.h"
#include "games/Duels.h"
#include "support/DuelsServer.h"
#include "ui/Fonts.h"
#include "ui/KitStyle.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"

#include <QAccessible>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

struct PanelViewRig : screenrig::ScreenRig {
    std::unique_ptr<ScreenServices> s;
    FriendPanelState state;
    std::unique_ptr<FriendPanelModel> panelModel;
    std::unique_ptr<ComposerModel> composerModel;

    explicit PanelViewRig(bool dark)
    {
        Fonts::registerAll();
        defaults.set(QStringLiteral("appearance"), dark ? QStringLiteral("dark") : QStringLiteral("light"));
    }
    const ScreenServices& services()
    {
        if (!s) {
            s = std::make_unique<ScreenServices>(ScreenRig::services());
            panelModel = std::make_unique<FriendPanelModel>(
                FriendPanelModel::Services{defaults, clock, duels.get(), nullptr}, state);
            composerModel = std::make_unique<ComposerModel>(composerServices(*s), state);
        }
        return *s;
    }
    // The user and bo, friends for 400 days; bo at their computer and sharing their numbers.
    friendsrecords::Person boAsFriend()
    {
        joined();
        social.befriend(ana, bo);
        friends->lists.refresh();
        settle();
        friendsrecords::Person person = friends->state.friends().first();
        person.since = double(clock.now().addDays(-400).toMSecsSinceEpoch());
        person.online = true;
        person.version = QStringLiteral("2.4.1");
        return person;
    }
    std::unique_ptr<FriendPanel> panel(const friendsrecords::Person& person)
    {
        const ScreenServices& made = services();
        return std::make_unique<FriendPanel>(made, *panelModel, *composerModel, person);
    }
    void save(const QImage& image, const QString& name) { screenrig::saveToGallery(image, name, theme); }
    QImage render(QWidget& widget, QSize size) { return screenrig::rendered(widget, size, theme); }
};

const QSize panelSize{620, 560};

// The tabs are the kit's buttons: Tab reaches each, assistive technology reads its title and hears
// which is open, and pressing the open one leaves it open.
TEST(FriendPanelView, TheTabsAreKitButtonsNamedAfterTheirTitlesAndCheckedWhileOpen)
{
    PanelViewRig rig(false);
    auto panel = rig.panel(rig.boAsFriend());
    rig.render(*panel, panelSize);
    const auto checked = [&] {
        std::vector<bool> on;
        for (const PanelTabButton* button : panel->tabButtons())
            on.push_back(QAccessible::queryAccessibleInterface(const_cast<PanelTabButton*>(button))->state().checked);
        return on;
    };
    const QStringList titles{QStringLiteral("Stats"), QStringLiteral("Send"), QStringLiteral("Darts")};
    ASSERT_EQ(panel->tabButtons().size(), titles.size());
    for (qsizetype i = 0; i < titles.size(); ++i) {
        PanelTabButton* button = panel->tabButtons()[i];
        EXPECT_TRUE(KitStyle::kindOf(button).has_value());
        EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), titles[i]);
    }
    EXPECT_EQ(checked(), (std::vector<bool>{true, false, false}));
    panel->tabButtons()[0]->click();
    EXPECT_EQ(checked(), (std::vector<bool>{true, false, false}));
    panel->tabButtons()[1]->click();
    EXPECT_EQ(checked(), (std::vector<bool>{false, true, false}));
    rig.state.setTab(PanelTab::darts);
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, true}));
}

TEST(FriendPanelView, TheHeaderTheTabsAndEachTabLightAndDark)
{
    for (const bool dark : {false, true}) {
        PanelViewRig rig(dark);
        const friendsrecords::Person bo = rig.boAsFriend();
        auto panel = rig.panel(bo);
        rig.render(*panel, panelSize);

        EXPECT_EQ(panel->nickname()->text(), QChar(0x2068) + QStringLiteral("bo") + QChar(0x2069));
        EXPECT_EQ(panel->nickname()->toolTip(), ToolTip::plain(QStringLiteral("on vantel 2.4.1")));
        ASSERT_TRUE(panel->friendsFor());
        EXPECT_EQ(panel->friendsFor()->shownText(), QStringLiteral("friends for 13 months"));
        ASSERT_EQ(panel->tabButtons().size(), 3);
        EXPECT_EQ(panel->tabButtons()[0]->tab(), PanelTab::day);
        EXPECT_EQ(panel->tabButtons()[1]->tab(), PanelTab::send);
        EXPECT_EQ(panel->tabButtons()[2]->tab(), PanelTab::darts);
        EXPECT_LT(panel->tabButtons()[0]->x(), panel->tabButtons()[1]->x());
        EXPECT_LT(panel->tabButtons()[1]->x(), panel->tabButtons()[2]->x());

        // Stats first, with no mode picker.
        EXPECT_TRUE(panel->tabButtons()[0]->isOpen());
        EXPECT_TRUE(panel->modePicker()->isHidden());
        EXPECT_TRUE(dynamic_cast<FriendDay*>(panel->content()));
        rig.save(rig.render(*panel, panelSize), QStringLiteral("panel-stats"));

        // Send: the composer, with the picker in the header, in either mode.
        rig.chimes.clear();
        panel->tabButtons()[1]->click();
        EXPECT_EQ(rig.chimes, std::vector<Chime>{Chime::flip});
        EXPECT_EQ(rig.state.tab(), PanelTab::send);
        EXPECT_TRUE(dynamic_cast<Composer*>(panel->content()));
        EXPECT_FALSE(panel->modePicker()->isHidden());
        rig.save(rig.render(*panel, panelSize), QStringLiteral("panel-send-hello"));
        rig.state.setMode(composer::Mode::gift);
        rig.save(rig.render(*panel, panelSize), QStringLiteral("panel-send-gift"));

        // Darts: the duels with bo; the picker goes again.
        panel->tabButtons()[2]->click();
        rig.settle();
        EXPECT_TRUE(dynamic_cast<DuelPanel*>(panel->content()));
        EXPECT_TRUE(panel->modePicker()->isHidden());
        rig.save(rig.render(*panel, panelSize), QStringLiteral("panel-darts"));

        // The more menu, Block armed.
        panel->moreButton()->click();
        ActionList* list = panel->moreButton()->list();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->shownTitle(0), QStringLiteral("Unfriend"));
        EXPECT_EQ(list->shownTitle(1), QStringLiteral("Block"));
        list->click(0);
        list->click(1);
        EXPECT_EQ(list->shownTitle(1), QStringLiteral("Sure? Click again"));
        EXPECT_EQ(list->sizeHint().width(), 250);
        // Arming eases in over 0.15 s: Block's red comes up as Unfriend's goes.
        EXPECT_EQ(list->arming().motion(), Motion::easeOut(0.15));
        EXPECT_EQ(list->arming().target(), 1);
        holdMotion(&list->arming(), 0.3);
        const QImage midway = rig.render(*list, list->sizeHint());
        rig.save(midway, QStringLiteral("panel-more-arming"));
        holdMotion(&list->arming(), 1);
        const QImage armed = rig.render(*list, list->sizeHint());
        rig.save(armed, QStringLiteral("panel-more-armed"));
        const auto alphaAt = [&](const QImage& image, int row) {
            const QPoint inside = list->rowRect(row).topLeft().toPoint() + QPoint(4, 12);
            return image.pixelColor(inside * image.devicePixelRatio());
        };
        EXPECT_NE(alphaAt(midway, 0), alphaAt(armed, 0));  // Unfriend still letting go
        EXPECT_NE(alphaAt(midway, 1), alphaAt(armed, 1));  // Block not fully red yet
        panel->moreButton()->toggle();
    }
}

TEST(FriendPanelView, TheLongPillGivesWayToTheShortOneInANarrowHeader)
{
    PanelViewRig rig(false);
    auto panel = rig.panel(rig.boAsFriend());
    FriendsFor* pill = panel->friendsFor();
    ASSERT_TRUE(pill);
    EXPECT_EQ(pill->wideText(), QStringLiteral("friends for 13 months"));
    EXPECT_EQ(pill->narrowText(), QStringLiteral("13 mo"));
    pill->resize(pill->minimumSizeHint());
    EXPECT_EQ(pill->shownText(), QStringLiteral("13 mo"));
    pill->resize(pill->sizeHint());
    EXPECT_EQ(pill->shownText(), QStringLiteral("friends for 13 months"));
    // On "Send" the mode picker shares the header: a narrow panel shows the short pill.
    rig.state.setTab(PanelTab::send);
    rig.save(rig.render(*panel, {430, 420}), QStringLiteral("panel-narrow"));
    EXPECT_GT(panel->nickname()->width(), 0);
    EXPECT_EQ(pill->shownText(), QStringLiteral("13 mo"));
}

TEST(FriendPanelView, ThePresenceDotIsGreenHereAmberAwayAndNoneOnceGone)
{
    using Where = friendsrecords::Person::Presence::Where;
    const QDateTime seen(QDate(2026, 3, 1), QTime(8, 0), QTimeZone::utc());
    EXPECT_EQ(PersonAvatar::dot({Where::here, std::nullopt}), Avatar::Presence::here);
    EXPECT_EQ(PersonAvatar::dot({Where::away, std::nullopt}), Avatar::Presence::away);
    EXPECT_EQ(Avatar::color(Avatar::Presence::here), Theme::green);
    EXPECT_EQ(Avatar::color(Avatar::Presence::away), (Color{0xC98F00, 0xF2BE3A}));
    EXPECT_FALSE(PersonAvatar::dot({Where::gone, std::nullopt}));
    EXPECT_FALSE(PersonAvatar::dot({Where::gone, seen}));
    // The amber follows the appearance at drawing time.
    EXPECT_EQ(Avatar::color(Avatar::Presence::away).resolve(Shade::light), QColor(0xC9, 0x8F, 0x00));
    EXPECT_EQ(Avatar::color(Avatar::Presence::away).resolve(Shade::dark), QColor(0xF2, 0xBE, 0x3A));
}

TEST(FriendPanelView, UnfriendAndBlockGoToTheServerAfterTheSecondClick)
{
    PanelViewRig rig(false);
    const friendsrecords::Person bo = rig.boAsFriend();
    rig.social.befriend(rig.ana, rig.ca);
    rig.friends->lists.refresh();
    rig.settle();
    ASSERT_EQ(rig.friends->state.friends().size(), 2);
    auto panel = rig.panel(bo);
    rig.render(*panel, panelSize);

    panel->moreButton()->click();
    ActionList* list = panel->moreButton()->list();
    ASSERT_TRUE(list);
    list->click(0);
    rig.settle();
    EXPECT_EQ(rig.sent("DELETE", QStringLiteral("/v1/friends/") + rig.bo), 0);
    list->click(0);
    EXPECT_FALSE(panel->moreButton()->isOpen());  // the menu closes first
    rig.settle();
    EXPECT_EQ(rig.sent("DELETE", QStringLiteral("/v1/friends/") + rig.bo), 1);
    ASSERT_EQ(rig.friends->state.friends().size(), 1);

    const friendsrecords::Person ca = rig.friends->state.friends().first();
    panel->setPerson(ca);
    panel->moreButton()->click();
    list = panel->moreButton()->list();
    ASSERT_TRUE(list);
    list->click(1);
    list->click(1);
    rig.settle();
    EXPECT_EQ(rig.sent("POST", QStringLiteral("/v1/friends/") + rig.ca + QStringLiteral("/block")), 1);
    EXPECT_TRUE(rig.friends->state.friends().isEmpty());
}

TEST(FriendPanelView, AFriendsIdGoesIntoThePathAsOneSegment)
{
    PanelViewRig rig(false);
    friendsrecords::Person odd = rig.boAsFriend();
    odd.id = QStringLiteral("../me?x=1");
    auto panel = rig.panel(odd);
    panel->moreButton()->click();
    ActionList* list = panel->moreButton()->list();
    ASSERT_TRUE(list);
    list->click(0);
    list->click(0);
    rig.settle();
    EXPECT_EQ(rig.sent("DELETE", QStringLiteral("/v1/friends/..%2Fme%3Fx%3D1")), 1);
    EXPECT_EQ(rig.sent("DELETE", QStringLiteral("/v1/me")), 0);
    EXPECT_EQ(rig.friends->state.friends().size(), 1);  // no such friend: bo stays
}

TEST(FriendPanelView, TheDartsTabCarriesTheDuelThatWaitsOnTheUserWhileClosed)
{
    PanelViewRig rig(false);
    testsupport::DuelsServer duels(rig.primary, rig.server, rig.social, [&rig] { return rig.clock.now(); });
    const friendsrecords::Person bo = rig.boAsFriend();
    duels.challenge(rig.bo, rig.ana);
    rig.duels->refresh();
    rig.settle();
    auto panel = rig.panel(bo);
    rig.render(*panel, panelSize);
    PanelTabButton* darts = panel->tabButtons()[2];
    auto* waiting = dynamic_cast<DuelWaiting*>(darts->badge());
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->label(), QStringLiteral("duel"));
    rig.save(rig.render(*panel, panelSize), QStringLiteral("panel-duel-badge"));
    darts->click();
    EXPECT_FALSE(darts->badge());
}

TEST(FriendPanelView, TheFriendsTabKeepsOnePanelAndItsStateFromFriendToFriend)
{
    PanelViewRig rig(false);
    rig.boAsFriend();
    rig.social.befriend(rig.ana, rig.ca);
    rig.friends->lists.refresh();
    rig.settle();
    Joined joined(rig.services(), std::nullopt);
    rig.render(joined, {1200, 640});
    FriendPanel* panel = joined.panel();
    ASSERT_TRUE(panel);
    joined.panelState().setTab(PanelTab::darts);
    joined.panelState().setMode(composer::Mode::gift);
    const QString other = panel->person().id == rig.bo ? rig.ca : rig.bo;
    joined.pick(other);
    // The same panel on the other friend, back on Stats, still in gift mode.
    EXPECT_EQ(joined.panel(), panel);
    EXPECT_EQ(panel->person().id, other);
    EXPECT_EQ(joined.panelState().tab(), PanelTab::day);
    EXPECT_EQ(joined.panelState().mode(), composer::Mode::gift);
    rig.save(rig.render(joined, {1200, 640}), QStringLiteral("joined-panel"));
}

} // namespace

namespace {

// The parts of a column that overlap one another, by class name: none when laid out.
QStringList overlapping(const QList<QWidget*>& parts)
{
    QStringList found;
    for (qsizetype i = 0; i < parts.size(); ++i)
        for (qsizetype j = i + 1; j < parts.size(); ++j)
            if (parts[i]->isVisible() && parts[j]->isVisible() && parts[i]->geometry().intersects(parts[j]->geometry()))
                found << QStringLiteral("%1/%2").arg(QString::fromLatin1(parts[i]->metaObject()->className()),
                                                     QString::fromLatin1(parts[j]->metaObject()->className()));
    return found;
}

} // namespace

TEST(FriendPanelView, TheComposerIsLaidOutRightOnItsFirstShowInTheDashboardsRoom)
{
    // The friends tab's body in the dashboard of a 1366 x 768 screen, with two friends, bo keeping
    // quiet hours: the hours card stands in the composer's left column too.
    PanelViewRig rig(false);
    friendsrecords::Person bo = rig.boAsFriend();
    rig.social.befriend(rig.ana, rig.ca);
    rig.friends->lists.refresh();
    rig.settle();
    bo.quietStart = 22 * 60;
    bo.quietEnd = 7 * 60;
    QWidget window;
    auto* joined = new Joined(rig.services(), QStringLiteral("bo"), &window);
    auto* box = new QVBoxLayout(&window);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(joined);
    // The room the dashboard gives the tab's body at its standard size, or what the tab needs.
    const QSize body(1104, 440);
    window.resize(body);
    window.show();
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    FriendPanel* panel = joined->panel();
    ASSERT_TRUE(panel);
    panel->setPerson(bo);
    ASSERT_EQ(joined->profile()->list()->pageCount(), 1);

    // The first Send of the run, as a click on the tab: a few turns of the event loop, no more.
    panel->tabButtons()[1]->click();
    window.resize(body.expandedTo(window.minimumSizeHint()));
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    auto* composer = dynamic_cast<Composer*>(panel->content());
    ASSERT_TRUE(composer);
    PreviewColumn* column = composer->preview();
    ASSERT_TRUE(column->hours() && column->hours()->isVisible());
    QList<QWidget*> parts;
    for (QWidget* part : column->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        parts << part;
    EXPECT_EQ(overlapping(parts), QStringList{});
    for (QWidget* part : std::as_const(parts)) {
        if (part->isVisible()) {
            EXPECT_GE(part->height(), part->minimumSizeHint().height()) << part->metaObject()->className();
        }
    }
    EXPECT_GE(column->height(), column->minimumSizeHint().height());
    EXPECT_EQ(joined->profile()->list()->pageCount(), 1);
    rig.save(window.grab().toImage(), QStringLiteral("send-first-show-1366x768"));
}
