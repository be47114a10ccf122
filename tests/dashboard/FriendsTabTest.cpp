// The dashboard's friends tab holds the real friends screen, built by the factory the app hands
// over, on the friends client against the test server.
#include "ViewsRig.h"
#include "../friends-screen/ScreenRig.h"

#include "dashboard/DashboardContent.h"
#include "dashboard/DashboardView.h"
#include "dashboard/TabBar.h"
#include "friends-screen/FriendsTab.h"

namespace {

using namespace std::chrono_literals;

struct FriendsTabRig : viewstest::ViewsTest {
    screenrig::ScreenRig world;
    std::unique_ptr<ScreenServices> screen;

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
    world.social.befriend(world.ana, world.bo);
    world.social.request(world.ca, world.ana);
    screen = std::make_unique<ScreenServices>(world.services());
    DashboardServices withFriends = services();
    withFriends.friends = &friends.state;
    withFriends.makeFriendsTab = [this](QWidget* parent, ModalPresenter*) {
        return new FriendsTab(*screen, std::nullopt, parent);
    };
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

} // namespace
