// The dashboard's Friends tab counts a duel waiting on the user's move, as the server lists it.
#include "DuelsRig.h"
#include "../friends/SocialRig.h"
#include "../ui/ThemeFixture.h"
#include "friends/RecordSamples.h"

#include "dashboard/TabBar.h"
#include "text/InterfaceText.h"

TEST(DuelsBadge, ADuelWaitingOnTheUserAddsOneAndItsEndTakesItAway)
{
    ThemeWorld world;
    duelstest::DuelsRig rig;
    const InterfaceText texts(rig.defaults, rig.translations, rig.words);
    TabBar tabs(world.theme, DashboardTab::activity, texts, [](Chime) {}, {&rig.state, &rig.duels});
    rig.state.setIncoming({friendstest::person(QStringLiteral("p9"), QStringLiteral("Cy"))});
    const auto badge = [&] { return tabs.label(DashboardTab::friends)->badge(); };
    EXPECT_EQ(badge(), 1);
    // The user's own challenge waits on Ana, not on the user.
    ASSERT_FALSE(rig.challenge(rig.ana, "Ana"));
    EXPECT_EQ(badge(), 1);
    const QString fromBo = rig.duelsServer.challenge(rig.bo, rig.me);
    rig.refresh();
    EXPECT_EQ(badge(), 2);
    ASSERT_FALSE(rig.answer(*rig.duels.duel(fromBo), true));  // on: the user's boards to throw
    EXPECT_EQ(badge(), 2);
    for (int board = 0; board < 5; ++board)
        rig.duelsServer.throwFor(fromBo, rig.me, 25);
    rig.refresh();  // every board thrown: Bo's turn
    EXPECT_EQ(badge(), 1);
    for (int board = 0; board < 5; ++board)
        rig.duelsServer.throwFor(fromBo, rig.bo, 60);
    rig.refresh();
    EXPECT_EQ(rig.duels.duel(fromBo)->status, "done");
    EXPECT_EQ(badge(), 1);
}

// Duels are between friends: once the user has left friends, or this computer's account is gone,
// the count goes at once, and a later fetch of the lists (which a hidden profile still makes) does
// not bring it back while the server still lists the duel.
TEST(DuelsBadge, LeavingFriendsOrLosingTheAccountTakesTheCountAway)
{
    struct Case {
        const char* name;
        std::function<void(friendstest::SocialRig& rig)> end;
    };
    const Case cases[] = {
        {"left friends", [](friendstest::SocialRig& rig) { rig.friends->account.leave(); }},
        {"the server forgot this computer",
         [](friendstest::SocialRig& rig) {
             rig.server.accounts().remove(rig.anaToken);
             rig.friends->lists.refresh();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThemeWorld world;
        friendstest::SocialRig rig;
        testsupport::DuelsServer duelsServer{rig.primary, rig.server, rig.social, [&rig] { return rig.clock.now(); }};
        FriendsClients& friends = rig.joined();
        rig.social.befriend(rig.ana, rig.bo);
        duelsServer.challenge(rig.bo, rig.ana);
        friends.lists.refresh();
        rig.settle();
        const InterfaceText texts(rig.defaults, rig.translations, rig.words);
        TabBar tabs(world.theme, DashboardTab::activity, texts, [](Chime) {}, {&friends.state, rig.duels.get()});
        const auto badge = [&] { return tabs.label(DashboardTab::friends)->badge(); };
        ASSERT_EQ(badge(), 1);

        c.end(rig);
        rig.settle();
        ASSERT_FALSE(friends.state.isJoined());
        EXPECT_EQ(badge(), 0);
        EXPECT_TRUE(rig.duels->duels().isEmpty());
        const int asked = rig.sent("GET", QStringLiteral("/v1/duels"));
        friends.lists.refresh();
        rig.settle();
        EXPECT_EQ(rig.sent("GET", QStringLiteral("/v1/duels")), asked);
        EXPECT_EQ(badge(), 0);
    }
}
