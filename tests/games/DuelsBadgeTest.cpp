// The dashboard's Friends tab counts a duel waiting on the user's move, as the server lists it.
#include "DuelsRig.h"
#include "../ui/ThemeFixture.h"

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
