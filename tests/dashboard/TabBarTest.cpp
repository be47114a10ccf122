#include "friends/RecordSamples.h"
#include "SummaryRig.h"
#include "friends/FriendsSamples.h"

#include "dashboard/TabBar.h"
#include "friends/FriendsClients.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeKeychain.h"
#include "text/InterfaceText.h"
#include "ui/Buttons.h"

#include <gtest/gtest.h>

namespace {

struct TabBarRig : SummaryRig {
    platform::fake::FakeClock clock;
    platform::fake::FakeKeychain keychain;
    friendstest::StateAlone alone{keychain, world.defaults, translations, words, clock};
    FriendsState& friends = alone.state;
    InterfaceText texts{world.defaults, translations, words};
    QList<Chime> played;
    PressSound::Player player = [this](Chime chime) { played << chime; };

    std::unique_ptr<TabBar> bar(DashboardTab current)
    {
        return std::make_unique<TabBar>(theme, current, texts, player, TabBar::Waiting{&friends, nullptr});
    }
};

} // namespace

// A duel waiting on the user's move counts too: the duel tests show it against the test server.
TEST_F(TabBarRig, TheFriendsBadgeCountsRequests)
{
    auto tabs = bar(DashboardTab::activity);
    EXPECT_EQ(tabs->badgeCount(), 0);
    for (DashboardTab tab : Dashboard::allTabs)
        EXPECT_EQ(tabs->label(tab)->badge(), 0);
    friends.setIncoming({friendstest::person("p1", "Ana"), friendstest::person("p2", "Bo"),
                         friendstest::person("p3", "Cy")});
    EXPECT_EQ(tabs->badgeCount(), 3);
    EXPECT_EQ(tabs->label(DashboardTab::friends)->badge(), 3);
    for (DashboardTab tab : {DashboardTab::activity, DashboardTab::keys, DashboardTab::time})
        EXPECT_EQ(tabs->label(tab)->badge(), 0);
    friends.setIncoming({});
    EXPECT_EQ(tabs->label(DashboardTab::friends)->badge(), 0);
    // Without the sources the count is nothing, not a crash.
    TabBar alone(theme, DashboardTab::keys, texts, player);
    EXPECT_EQ(alone.badgeCount(), 0);
}

TEST_F(TabBarRig, SelectingATabMovesNoNeighbour)
{
    QList<QList<int>> widths;
    for (DashboardTab current : Dashboard::allTabs) {
        auto tabs = bar(current);
        QList<int> row;
        for (DashboardTab tab : Dashboard::allTabs) {
            EXPECT_EQ(tabs->label(tab)->isSelected(), tab == current);
            row << tabs->button(tab)->sizeHint().width();
        }
        widths << row;
    }
    for (const QList<int>& row : widths)
        EXPECT_EQ(row, widths.first());
    EXPECT_EQ(bar(DashboardTab::time)->button(DashboardTab::time)->text(), "time & trends");
}

TEST_F(TabBarRig, AClickTellsTheTabAndFlips)
{
    auto tabs = bar(DashboardTab::keys);
    QList<DashboardTab> told;
    QObject::connect(tabs.get(), &TabBar::selected, [&told](DashboardTab tab) { told << tab; });
    tabs->button(DashboardTab::keys)->click();  // the tab already shown: told again, nothing moves
    tabs->button(DashboardTab::time)->click();
    EXPECT_EQ(told, (QList<DashboardTab>{DashboardTab::keys, DashboardTab::time}));
    EXPECT_EQ(played, (QList<Chime>{Chime::flip, Chime::flip}));
    EXPECT_EQ(tabs->current(), DashboardTab::keys);  // the bar owns no selection
}

TEST_F(TabBarRig, Pictures)
{
    friends.setIncoming({friendstest::person("p1", "Ana"), friendstest::person("p2", "Bo"),
                         friendstest::person("p3", "Cy")});
    for (bool dark : {false, true}) {
        world.setDark(dark);
        auto tabs = bar(DashboardTab::time);
        QImage image = renderWidget(*tabs, 2, QSize(700, tabs->sizeHint().height()),
                                    theme.color(theme.palette().background));
        save(image, dark ? "tab-bar-dark.png" : "tab-bar-light.png");
        // The chosen tab is underlined in the accent.
        const QWidget* chosen = tabs->label(DashboardTab::time);
        const QPointF under = chosen->mapTo(tabs.get(), QPointF(chosen->width() / 2.0, chosen->height() - 1));
        EXPECT_TRUE(near(pixelAt(image, under), theme.color(theme.palette().accent)));
    }
}
