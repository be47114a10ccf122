// The spin from the button to the reveal, against the wallet on the test server.
#include "SpinRig.h"

namespace {

using spinrig::SpinRig;

TEST(WheelSpin, ASpinTurnsToThePrizeAndRevealsItAfterTheTurn)
{
    SpinRig rig(460);
    rig.wallets.prizes = {QStringLiteral("costume.halo")};
    ASSERT_TRUE(rig.model->ready());
    EXPECT_EQ(rig.model->buttonText().written(), QStringLiteral("Spin"));

    rig.model->spin();
    rig.model->spin();  // a second press finds the spin under way
    EXPECT_EQ(rig.model->buttonText().written(), QStringLiteral("Spinning…"));
    EXPECT_FALSE(rig.model->ready());
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.model->rotation() != 0; }));
    EXPECT_EQ(rig.spinRequests(), 1);
    EXPECT_EQ(rig.played.warmed, 1);
    EXPECT_EQ(rig.inventory.points(), 310);
    EXPECT_EQ(rig.inventory.spinsSinceEpic(), 1);
    EXPECT_TRUE(rig.inventory.owns(QStringLiteral("costume.halo")));
    EXPECT_DOUBLE_EQ(rig.model->rotation(), 2385);  // slice 7, the legendary one, at its middle
    EXPECT_EQ(rig.underPointer(), Rarity::legendary);
    ASSERT_EQ(rig.played.clappers, std::vector<size_t>{37});

    // Turning: no burst, no card; 3.7 s later the prize.
    rig.work.advance(3.6);
    EXPECT_TRUE(rig.model->spinning());
    EXPECT_FALSE(rig.model->burst());
    rig.work.advance(0.1);
    EXPECT_FALSE(rig.model->spinning());
    EXPECT_EQ(rig.model->prize(), Collectible(Costume::halo));
    EXPECT_EQ(rig.model->burst(), Rarity::legendary);
    EXPECT_EQ(rig.played.chimes, std::vector<Chime>{Chime::grandReveal});
    ASSERT_EQ(rig.played.acts.size(), 1u);  // a cheerful move everyone has, without a glow
    EXPECT_EQ(rig.played.acts[0].first, MascotAct::grin);
    EXPECT_FALSE(rig.played.acts[0].second);
    EXPECT_TRUE(rig.model->ready());
    rig.model->closePrize();
    EXPECT_FALSE(rig.model->prize());
    EXPECT_FALSE(rig.model->burst());
}

TEST(WheelSpin, AWonMoveIsPerformedGlowingInItsRarity)
{
    SpinRig rig(150);
    rig.wallets.prizes = {QStringLiteral("move.hop")};
    rig.spinAndWait();
    rig.work.advance(3.7);
    ASSERT_EQ(rig.played.acts.size(), 1u);
    EXPECT_EQ(rig.played.acts[0].first, MascotAct::hop);
    EXPECT_EQ(rig.played.acts[0].second, Collectible(MascotAct::hop).rarity());
    EXPECT_EQ(rig.model->buttonText().written(), QStringLiteral("150 more points to spin"));
}

TEST(WheelSpin, ARefusalShowsInTheButtonForThreeSeconds)
{
    SpinRig rig(460);  // the wheel has nothing left to give
    rig.spinAndWait();
    EXPECT_FALSE(rig.model->spinning());
    ASSERT_TRUE(rig.model->refusal());
    EXPECT_EQ(rig.model->buttonText().written(), *rig.model->refusal());
    EXPECT_DOUBLE_EQ(rig.model->rotation(), 0);
    EXPECT_FALSE(rig.model->prize());
    EXPECT_TRUE(rig.model->ready());  // the refusal does not lock the button
    rig.work.advance(2.9);
    EXPECT_TRUE(rig.model->refusal());
    rig.work.advance(0.1);
    EXPECT_FALSE(rig.model->refusal());
    EXPECT_EQ(rig.model->buttonText().written(), QStringLiteral("Spin"));
}

TEST(WheelSpin, APrizeThisVersionCannotShowRefusesAndTheBalanceFollowsTheServer)
{
    SpinRig rig(460);
    rig.wallets.prizes = {QStringLiteral("costume.jetpack")};
    rig.spinAndWait();
    ASSERT_TRUE(rig.model->refusal());
    EXPECT_FALSE(rig.model->spinning());
    EXPECT_DOUBLE_EQ(rig.model->rotation(), 0);
    // The points were taken: the wallet is read again, and the badge shows what the server holds.
    rig.wallets.wallets[spinrig::token].points = 300;
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.server.requests(QStringLiteral("/v1/wallet")).size() >= 2; }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !rig.inventory.syncing(); }));
    EXPECT_EQ(rig.inventory.points(), rig.wallets.wallets[spinrig::token].points);
}

TEST(WheelSpin, NineSpinsWithoutAnEpicBringTheSureEpicWheel)
{
    SpinRig rig(5000);
    rig.wallets.epicsReset = true;
    for (int i = 0; i < 9; ++i)
        rig.wallets.prizes.append(QStringLiteral("costume.beanie"));  // common, over and over
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(rig.model->special()) << i;
        rig.spinAndWait();
        rig.work.advance(3.7);
        ASSERT_EQ(rig.model->prize(), Collectible(Costume::beanie));
        EXPECT_EQ(rig.underPointer(), Rarity::common);
        rig.model->closePrize();
    }
    EXPECT_EQ(rig.inventory.spinsSinceEpic(), 9);
    // Closing the ninth reveal brings the 12 slices and a 2-second epic burst to greet them.
    EXPECT_TRUE(rig.model->special());
    EXPECT_EQ(rig.model->slices().size(), 12u);
    EXPECT_EQ(rig.model->burst(), Rarity::epic);
    EXPECT_EQ(rig.model->buttonText().written(), QStringLiteral("Epic spin"));
    rig.work.advance(1.9);
    EXPECT_EQ(rig.model->burst(), Rarity::epic);
    rig.work.advance(0.1);
    EXPECT_FALSE(rig.model->burst());

    // The epic prize ends the run; closing its reveal swaps the regular wheel back in, quietly.
    rig.wallets.prizes = {QStringLiteral("costume.cape")};
    rig.spinAndWait();
    EXPECT_EQ(rig.underPointer(), Rarity::epic);
    rig.work.advance(3.7);
    EXPECT_EQ(rig.inventory.spinsSinceEpic(), 0);
    rig.model->closePrize();
    EXPECT_FALSE(rig.model->special());
    EXPECT_FALSE(rig.model->burst());
}

TEST(WheelSpin, ASpinPressedOverTheRevealOfTheEpicThatEndedARunStopsOnItsOwnRarity)
{
    SpinRig rig(5000, 9);
    rig.wallets.epicsReset = true;
    ASSERT_TRUE(rig.model->special());
    rig.wallets.prizes = {QStringLiteral("costume.cape"), QStringLiteral("costume.beanie")};
    rig.spinAndWait();
    rig.work.advance(3.7);
    ASSERT_EQ(rig.model->prize(), Collectible(Costume::cape));
    // Spin again while the epic's reveal is still up: the card closes without the sure-epic check.
    rig.random.push(0.0);  // the first common slice...
    rig.random.push(0.5);  // ...at its middle
    rig.spinAndWait();
    EXPECT_FALSE(rig.model->special());
    EXPECT_EQ(rig.model->slices().size(), 20u);
    EXPECT_EQ(rig.underPointer(), Rarity::common);
    rig.work.advance(3.7);
    EXPECT_EQ(rig.model->prize(), Collectible(Costume::beanie));
}

TEST(WheelSpin, DartsThrowsCelebrateByWhatTheyWon)
{
    SpinRig rig(100);
    rig.model->setKind(WheelStageModel::Kind::toss);
    rig.model->landed(59);
    EXPECT_FALSE(rig.model->burst());
    EXPECT_TRUE(rig.played.chimes.empty());
    rig.model->landed(60);
    EXPECT_EQ(rig.model->burst(), Rarity::rare);
    rig.work.advance(1.0);
    rig.model->landed(150);  // a newer burst of another rarity is not cut short by the older one
    EXPECT_EQ(rig.model->burst(), Rarity::legendary);
    EXPECT_EQ(rig.played.chimes, (std::vector<Chime>{Chime::ring, Chime::grandReveal}));
    rig.work.advance(1.4);
    EXPECT_EQ(rig.model->burst(), Rarity::legendary);
    rig.work.advance(1.0);
    EXPECT_FALSE(rig.model->burst());

    // Back on the wheel: the mode's own burst is dropped with the mode.
    rig.model->landed(200);
    rig.model->setKind(WheelStageModel::Kind::items);
    EXPECT_FALSE(rig.model->tossBurst());
    rig.model->spin();  // spinning is for the wheel side only; here it works again
    EXPECT_TRUE(rig.model->spinning());
}

TEST(WheelSpin, TheRevealedHidingPlaceTurnsTheStageUnlessASpinIsUnderWay)
{
    using Nook = HideAndSeek::Nook;
    SpinRig rig(460);
    rig.model->follow(Nook::darts);
    EXPECT_EQ(rig.model->kind(), WheelStageModel::Kind::toss);
    rig.model->spin();  // no spin on the darts side
    EXPECT_FALSE(rig.model->spinning());
    rig.model->follow(Nook::collectionNotes);
    EXPECT_EQ(rig.model->kind(), WheelStageModel::Kind::toss);
    rig.model->follow(Nook::wheel);
    EXPECT_EQ(rig.model->kind(), WheelStageModel::Kind::items);
    rig.wallets.prizes = {QStringLiteral("costume.beanie")};
    rig.spinAndWait();
    rig.model->follow(Nook::darts);
    EXPECT_EQ(rig.model->kind(), WheelStageModel::Kind::items);
    rig.model->leaving();
    EXPECT_EQ(rig.played.stopped, 1);
}

TEST(WheelSpin, ALateAnswerAfterTheStageWentChangesNothing)
{
    SpinRig rig(460);
    rig.wallets.prizes = {QStringLiteral("costume.beanie")};
    rig.model->spin();
    rig.model.reset();
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.inventory.points() == 310; }));
    rig.work.advance(4);
    EXPECT_TRUE(rig.played.clappers.empty());
}

} // namespace
