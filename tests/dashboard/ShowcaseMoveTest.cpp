#include "DayCardRig.h"

#include "economy/Inventory.h"
#include "mascot/MascotActBus.h"

#include <QClipboard>
#include <QGuiApplication>

using daycard::DayCardRig;

TEST(ShowcaseMove, AnOwnedMoveOfTheHighestRarityOwned)
{
    Inventory inventory;
    platform::fake::FakeRandom random({0.0, 0.99, 0.0});
    EXPECT_EQ(inventory.showcaseMove(random), std::nullopt);  // no move owned
    inventory.setOwned({"move.hop", "move.pogo", "move.twirl", "move.flip", "costume.beanie"});
    // Flip and twirl are the epic ones; the rare pogo and the common hop are never picked.
    EXPECT_EQ(inventory.showcaseMove(random), MascotAct::flip);
    EXPECT_EQ(inventory.showcaseMove(random), MascotAct::twirl);
    inventory.setOwned({"move.hop"});
    EXPECT_EQ(inventory.showcaseMove(random), MascotAct::hop);
    inventory.setOwned({"costume.beanie", "entrance.door"});
    EXPECT_EQ(inventory.showcaseMove(random), std::nullopt);
}

TEST_F(DayCardRig, TheMoveIsPlayedEvenWhenTheCopyFails)
{
    inventory.setOwned({"move.moonwalk"});
    MascotActBus bus;
    QStringList played;
    QObject::connect(&bus, &MascotActBus::requested, [&](const QString& act, bool now, std::optional<QColor> glow) {
        EXPECT_FALSE(now);
        EXPECT_FALSE(glow);
        played << act;
    });
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_NE(clipboard, nullptr);
    const bool copied = ShareCard::copy(sources(&bus), MascotState(), *clipboard,
                                        {{"image/png", "png"}, {"image/x-none", "no-such-format"}});
    EXPECT_FALSE(copied);
    EXPECT_EQ(played, QStringList{"moonwalk"});

    // Without a move owned nothing is played, and a copy without a mascot still plays the move.
    inventory.setOwned({});
    EXPECT_TRUE(ShareCard::copy(sources(&bus), std::nullopt, *clipboard));
    EXPECT_EQ(played.size(), 1);
    inventory.setOwned({"move.hop"});
    EXPECT_TRUE(ShareCard::copy(sources(&bus), std::nullopt, *clipboard));
    EXPECT_EQ(played, (QStringList{"moonwalk", "hop"}));
}
