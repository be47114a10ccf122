// The server's live word that the duels changed brings the list in.
#include "friends/LiveRig.h"
#include "support/DuelsServer.h"

TEST(DuelsLive, ADuelPushFetchesTheList)
{
    friendstest::LiveRig rig;
    rig.live();
    const QString me = rig.friends->state.me()->id;
    const QString bo = rig.server.profile(rig.server.add(QStringLiteral("bo"))).value(QStringLiteral("id")).toString();
    rig.social.befriend(me, bo);
    testsupport::DuelsServer duels{rig.primary, rig.server, rig.social, [&rig] { return rig.clock.now(); }};
    const QString id = duels.challenge(bo, me);
    EXPECT_FALSE(rig.duels->duel(id));
    duels.push();
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.duels->duel(id).has_value(); }, std::chrono::seconds(10)));
    EXPECT_EQ(rig.duels->duel(id)->with, bo);
    EXPECT_TRUE(rig.duels->duel(id)->yourMove());
    EXPECT_EQ(rig.duels->waitingOnYou(), QSet<QString>{bo});
}
