#include "activity/KeyStore.h"
#include "economy/DartsHand.h"
#include "economy/Gift.h"
#include "economy/Inventory.h"
#include "economy/Market.h"
#include "economy/Payout.h"
#include "economy/WalletRecords.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Inventory, OwnsTheLightAlwaysAndOtherEntrancesByTheirId)
{
    Inventory inventory;
    EXPECT_TRUE(inventory.owns(Entrance::beam));
    EXPECT_FALSE(inventory.owns(Entrance::puff));
    inventory.setOwned({QStringLiteral("entrance.puff"), QStringLiteral("move.portal"), QStringLiteral("portal")});
    EXPECT_TRUE(inventory.owns(Entrance::puff));
    EXPECT_FALSE(inventory.owns(Entrance::portal));  // only "entrance." and the raw value count
    EXPECT_FALSE(inventory.owns(Entrance::door));
}

TEST(Inventory, EquippedPerSlotAndObservable)
{
    Inventory inventory;
    int changed = 0;
    QObject::connect(&inventory, &Inventory::equippedChanged, [&] { ++changed; });
    EXPECT_TRUE(inventory.equipped().empty());
    const Inventory::Equipped worn{{Costume::Slot::head, Costume::wizardHat}, {Costume::Slot::neck, Costume::lei}};
    inventory.setEquipped(worn);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(inventory.equipped().at(Costume::Slot::head), Costume::wizardHat);
    EXPECT_FALSE(inventory.equipped().contains(Costume::Slot::eyes));
    inventory.setEquipped(worn);  // the same again tells no one
    EXPECT_EQ(changed, 1);
    inventory.setEquipped({});
    EXPECT_EQ(changed, 2);
    EXPECT_TRUE(inventory.equipped().empty());
}

} // namespace

namespace inventorytest {

Inventory::Wallet wallet(qint64 points, QStringList owned = {})
{
    return {points, std::move(owned), 0, QStringLiteral("2026-03-01"), 10, {}, {}, {}, {}, {}};
}

TEST(Inventory, OffersByPriceAndBalance)
{
    Inventory inventory;
    inventory.setPoints(8000);
    EXPECT_EQ(inventory.offer(Collectible(MascotCharacter::marble)), (Inventory::Offer{Inventory::Offer::Kind::ready, 8000, 0}));
    inventory.setPoints(7999);
    EXPECT_EQ(inventory.offer(Collectible(MascotCharacter::marble)), (Inventory::Offer{Inventory::Offer::Kind::shortBy, 8000, 1}));
    EXPECT_EQ(inventory.price(Collectible(Note::brb)), 100);
    inventory.setOwned({QStringLiteral("move.grin")});
    // Owned, though nothing prices the mascot's own acts.
    EXPECT_EQ(inventory.offer(Collectible(MascotAct::grin))->kind, Inventory::Offer::Kind::owned);
}

TEST(Inventory, SpinNewsOnlyForTheServersBalanceGrowingBySpins)
{
    Inventory inventory;
    QList<qint64> news;
    QObject::connect(&inventory, &Inventory::spinNews, [&](qint64 spins) { news.append(spins); });
    inventory.setPoints(299);
    inventory.apply(wallet(400));  // the first wallet of the run says nothing
    EXPECT_TRUE(news.isEmpty());
    EXPECT_TRUE(inventory.heardServer());
    inventory.setPoints(299);
    inventory.setPoints(300);
    inventory.setPoints(449);
    inventory.setPoints(100);
    inventory.apply(wallet(450));
    EXPECT_EQ(news, (QList<qint64>{2, 3}));
}

TEST(Inventory, ApplyingAWallet)
{
    Inventory inventory;
    inventory.hold(Costume::cape);
    inventory.hold(Costume::tie);
    inventory.setOwned({QStringLiteral("costume.fez")});
    inventory.wear(Costume::fez, Costume::Slot::head);
    Inventory::Wallet given = wallet(5, {QStringLiteral("costume.cape"), QStringLiteral("move.hop")});
    given.tossesLeft = 7;
    given.nextDartAt = 1.77e12;
    inventory.apply(given);
    EXPECT_EQ(inventory.unrevealed(), QSet<QString>{QStringLiteral("costume.cape")});
    EXPECT_EQ(inventory.owned(), QSet<QString>{QStringLiteral("move.hop")});
    EXPECT_TRUE(inventory.equipped().empty());  // the fez is no longer owned
    EXPECT_EQ(inventory.hand(QDateTime::currentDateTime()).darts, 7);
    EXPECT_FALSE(inventory.hand(QDateTime::currentDateTime()).next);  // no darts: the time means nothing
    EXPECT_TRUE(inventory.serverBacked());
}

TEST(Inventory, TheHandRefillsHourly)
{
    const QDateTime now(QDate(2026, 3, 2), QTime(12, 0), QTimeZone::utc());
    Inventory inventory;
    inventory.setDarts(4, now.addSecs(-9000));  // due 2.5 hours ago
    EXPECT_EQ(inventory.hand(now).darts, 7);
    EXPECT_EQ(inventory.hand(now).next, now.addSecs(1800));
    inventory.setDarts(3, now);
    EXPECT_EQ(inventory.hand(now).darts, 4);
    inventory.setDarts(10, now.addSecs(-99999));
    EXPECT_EQ(inventory.hand(now).darts, 10);
    EXPECT_FALSE(inventory.hand(now).next);
    inventory.setDarts(12, std::nullopt);  // more than a hand is a full hand
    EXPECT_EQ(inventory.hand(now).darts, 10);
    inventory.setDarts(3, std::nullopt);
    EXPECT_EQ(inventory.hand(now).darts, 3);
}

TEST(Inventory, AGiftsLife)
{
    struct Row {
        const char* name;
        std::function<void(Inventory&)> steps;
        QSet<QString> owned;
        QSet<QString> unrevealed;
        bool recorded;
        bool worn;
    };
    const auto cape = QStringLiteral("costume.cape");
    const Inventory::Giver max{QStringLiteral("p2"), QStringLiteral("max"), QStringLiteral("indy"), {QStringLiteral("fez")}};
    const Row rows[] = {
        {"held", [](Inventory& i) { i.hold(Costume::cape); }, {}, {cape}, false, false},
        {"revealed from a friend", [&](Inventory& i) { i.hold(Costume::cape); i.reveal(Costume::cape, max); }, {cape}, {}, true, false},
        {"revealed, giver unknown", [](Inventory& i) { i.hold(Costume::cape); i.reveal(Costume::cape); }, {cape}, {}, false, false},
        {"worn and given away", [&](Inventory& i) {
             i.hold(Costume::cape); i.reveal(Costume::cape, max); i.wear(Costume::cape, Costume::Slot::neck);
             EXPECT_TRUE(i.give(Costume::cape)); }, {}, {}, false, false},
        {"a failed send comes back whole", [&](Inventory& i) {
             i.hold(Costume::cape); i.reveal(Costume::cape, max); i.wear(Costume::cape, Costume::Slot::neck);
             i.give(Costume::cape); i.takeBack(Costume::cape); }, {cape}, {}, true, true},
        {"what is not owned cannot be given", [](Inventory& i) { EXPECT_FALSE(i.give(Costume::cape)); }, {}, {}, false, false},
        {"held while owned and worn", [](Inventory& i) {
             i.setOwned({QStringLiteral("costume.cape")}); i.wear(Costume::cape, Costume::Slot::neck); i.hold(Costume::cape); },
         {}, {cape}, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Inventory inventory;
        row.steps(inventory);
        EXPECT_EQ(inventory.owned(), row.owned);
        EXPECT_EQ(inventory.unrevealed(), row.unrevealed);
        EXPECT_EQ(inventory.gifts().contains(QStringLiteral("cape")), row.recorded);
        EXPECT_EQ(inventory.equipped().contains(Costume::Slot::neck), row.worn);
    }
}

// A friends reply's short update: the held gift the server still lists stays held, the rest of
// the list is owned, and a held gift the server no longer lists is gone.
TEST(Inventory, ABriefUpdateKeepsHeldGiftsBack)
{
    QTemporaryDir dir;
    platform::fake::FakeClock clock{QDateTime(QDate(2026, 3, 10), QTime(9, 0), QTimeZone::utc())};
    const QString file = dir.filePath(QStringLiteral("collection.json"));
    Inventory inventory(file, clock);
    inventory.setOwned({QStringLiteral("costume.fez")});
    inventory.wear(Costume::fez, Costume::Slot::head);
    inventory.hold(Costume::cape);
    inventory.hold(Costume::scarf);
    inventory.heard({.points = 70, .owned = QStringList{"costume.cape", "costume.tie"}});
    EXPECT_EQ(inventory.points(), 70);
    EXPECT_EQ(inventory.unrevealed(), QSet<QString>{QStringLiteral("costume.cape")});
    EXPECT_EQ(inventory.owned(), QSet<QString>{QStringLiteral("costume.tie")});
    EXPECT_FALSE(inventory.equipped().contains(Costume::Slot::head));  // the fez is no longer owned

    // Neither key: nothing changes, and what is there is written.
    QFile::remove(file);
    inventory.heard({});
    EXPECT_EQ(inventory.points(), 70);
    EXPECT_EQ(inventory.owned(), QSet<QString>{QStringLiteral("costume.tie")});
    Inventory reread(file, clock);
    EXPECT_EQ(reread.points(), 70);
    EXPECT_EQ(reread.unrevealed(), QSet<QString>{QStringLiteral("costume.cape")});
}

TEST(Inventory, WearingTellsOnlyOfAChange)
{
    Inventory inventory;
    int told = 0;
    QObject::connect(&inventory, &Inventory::wore, [&] { ++told; });
    inventory.setOwned({QStringLiteral("costume.candle"), QStringLiteral("costume.moonLamp")});
    inventory.wear(Costume::candle, Costume::Slot::lamp);
    inventory.wear(Costume::candle, Costume::Slot::lamp);
    inventory.wear(std::nullopt, Costume::Slot::head);
    inventory.wear(Costume::cape, Costume::Slot::neck);  // not owned
    inventory.wear(Costume::moonLamp, Costume::Slot::lamp);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(inventory.equipped().at(Costume::Slot::lamp), Costume::moonLamp);
}

Inventory::Paid paid(qint64 amount, std::optional<qint64> hourly = std::nullopt)
{
    Inventory::Paid payout;
    payout.amount = amount;
    payout.hourly = hourly;
    return payout;
}

TEST(Inventory, AnnouncementsAreToldOnceAndNewerOnesWait)
{
    Inventory inventory;
    inventory.opened(wallet(0), paid(40, 15));
    ASSERT_TRUE(inventory.announcement());
    EXPECT_EQ(inventory.announcement()->amount, 55);
    EXPECT_EQ(inventory.announcement()->keys, 0);
    EXPECT_FALSE(inventory.announcement()->isWelcome);
    const Inventory::Payout told = *inventory.announcement();
    inventory.opened(wallet(0), paid(3));  // arrives before the first is told
    inventory.takeAnnouncement(told);
    ASSERT_TRUE(inventory.announcement());
    EXPECT_EQ(inventory.announcement()->amount, 3);
    inventory.takeAnnouncement(*inventory.announcement());
    EXPECT_FALSE(inventory.announcement());
    inventory.opened(wallet(0), paid(0, 12));
    EXPECT_FALSE(inventory.announcement());  // opening a wallet looks at the amount alone
}

TEST(Inventory, SmallRules)
{
    Inventory inventory;
    for (const auto& [points, interest] : std::initializer_list<std::pair<qint64, int>>{{9, 0}, {255, 25}, {499, 49}, {500, 50}, {10000, 50}}) {
        inventory.setPoints(points);
        EXPECT_EQ(inventory.interestDue(), interest) << points;
    }
    for (int i = 0; i < 5; ++i)
        inventory.creditBreak(QStringLiteral("2026-03-02"));
    EXPECT_EQ(inventory.breaksCredited(QStringLiteral("2026-03-02")), 4);

    platform::fake::FakeRandom random;
    EXPECT_EQ(inventory.happyMove(random), MascotAct::grin);  // nothing owned
    EXPECT_EQ(inventory.findable().size(), 192);
    EXPECT_TRUE(inventory.found().isEmpty());
    EXPECT_TRUE(inventory.epicFindable());
}

TEST(Inventory, TheFoundCountAndTheEpicsLeftFollowTheOwnedSet)
{
    Inventory inventory;
    EXPECT_EQ(inventory.foundCount(), 0);
    EXPECT_FALSE(inventory.allFound());
    // An id the catalogue doesn't hold (one the server knows and this build doesn't) counts for nothing.
    inventory.setOwned({QStringLiteral("costume.topHat"), QStringLiteral("move.nope"), QStringLiteral("character.marble")});
    EXPECT_EQ(inventory.foundCount(), 2);
    EXPECT_EQ(inventory.foundCount(), inventory.found().size());
    EXPECT_TRUE(inventory.epicFindable());
    QSet<QString> every, epic;
    for (const Collectible& item : Collectible::all()) {
        every.insert(item.id());
        if (item.rarity() >= Rarity::epic)
            epic.insert(item.id());
    }
    inventory.setOwned(epic);
    EXPECT_FALSE(inventory.epicFindable());
    EXPECT_FALSE(inventory.allFound());
    inventory.setOwned(every);
    EXPECT_TRUE(inventory.allFound());
    EXPECT_TRUE(inventory.findable().isEmpty());
    inventory.setOwned({});
    EXPECT_EQ(inventory.foundCount(), 0);
    EXPECT_TRUE(inventory.epicFindable());
}

TEST(Inventory, AdoptingALook)
{
    platform::Defaults defaults;
    Inventory inventory;
    inventory.setOwned({QStringLiteral("costume.topHat"), QStringLiteral("costume.candle")});
    inventory.adopt(QStringLiteral("marble"), {QStringLiteral("beanie"), QStringLiteral("topHat"), QStringLiteral("nope")},
                    QStringLiteral("candle"), defaults);
    EXPECT_FALSE(defaults.contains(QStringLiteral("mascot")));
    EXPECT_EQ(inventory.equipped(), (Inventory::Equipped{{Costume::Slot::head, Costume::topHat}, {Costume::Slot::lamp, Costume::candle}}));
    inventory.adopt(QStringLiteral("razare"), {}, std::nullopt, defaults);
    EXPECT_EQ(defaults.string(QStringLiteral("mascot")), QStringLiteral("razare"));
    EXPECT_TRUE(inventory.equipped().empty());
}

TEST(Inventory, HotFromThePaceOfTheLastHour)
{
    platform::fake::FakeClock clock(QDateTime(QDate(2026, 3, 2), QTime(10, 15), QTimeZone::utc()));
    QTemporaryDir dir;
    KeyStore store(dir.filePath(QStringLiteral("days.json")), clock);
    const auto type = [&](int hour, int presses) {
        const qint64 at = QDateTime(QDate(2026, 3, 2), QTime(hour, 1), QTimeZone::utc()).toMSecsSinceEpoch();
        std::vector<KeyMonitor::Press> list(size_t(presses), KeyMonitor::Press{at, 0, 0, false});
        store.record(list, clock.now());
    };
    type(9, 3000);
    type(10, 1800);
    type(13, 4000);
    Inventory inventory;
    int news = 0;
    QObject::connect(&inventory, &Inventory::hotNews, [&] { ++news; });
    inventory.checkPace(store, clock.now());
    EXPECT_FALSE(inventory.hot());  // not server-backed
    inventory.apply(wallet(0));
    inventory.checkPace(store, clock.now().addSecs(59));
    EXPECT_FALSE(inventory.hot());  // checked a minute apart
    inventory.checkPace(store, clock.now().addSecs(60));
    EXPECT_TRUE(inventory.hot());  // 45 x 3000 / 60 + 1800 = 4050
    EXPECT_EQ(news, 1);
    inventory.checkPace(store, clock.now().addSecs(60 + 10800));  // exactly three hours on: not yet
    EXPECT_EQ(news, 1);
    inventory.checkPace(store, clock.now().addSecs(60 + 10860));
    EXPECT_EQ(news, 2);
}

} // namespace inventorytest
