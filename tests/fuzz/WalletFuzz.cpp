// The server's wallet and duel records: any bytes either fail to read or give records that a wallet
// takes over safely (the darts in hand stay 0 to a full hand at any time) and duels whose counts
// fit the score grid.
#include "FuzzCheck.h"

#include "economy/DartsHand.h"
#include "economy/Inventory.h"
#include "economy/Payout.h"
#include "games/DuelRecords.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

namespace {

void checkHand(const Inventory& wallet)
{
    const QDateTime times[] = {QDateTime(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc()),
                               QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc()),
                               QDateTime(QDate(9999, 12, 31), QTime(23, 59), QTimeZone::utc())};
    for (const QDateTime& at : times) {
        const Inventory::Hand hand = wallet.hand(at);
        FUZZ_CHECK(hand.darts >= 0 && hand.darts <= Inventory::fullHand,
                   QStringLiteral("%1 darts in hand").arg(hand.darts));
        FUZZ_CHECK(hand.darts < Inventory::fullHand || !hand.next, "a full hand still waits for a refill");
    }
}

void checkDuel(const duelrecords::Duel& duel)
{
    FUZZ_CHECK(duel.rounds >= 0 && duel.rounds <= duelrecords::mostRounds,
               QStringLiteral("a duel of %1 boards").arg(duel.rounds));
    FUZZ_CHECK(duel.theirCount >= 0 && duel.theirCount <= duel.rounds,
               QStringLiteral("%1 boards thrown of %2").arg(duel.theirCount).arg(duel.rounds));
    (void)duel.yourMove();
    (void)duelrecords::total(duel.mine);
    (void)duelrecords::total(duel.theirs);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonValue value = QJsonDocument::fromJson(fuzz::bytes(data, size)).object();

    if (const auto wallet = Inventory::Wallet::fromJson(value)) {
        Inventory taken;
        taken.apply(*wallet);
        checkHand(taken);
        (void)taken.interestDue();
    }
    if (const auto paid = Inventory::Paid::fromJson(value)) {
        Inventory opened;
        opened.opened(Inventory::Wallet{}, *paid);
        (void)opened.announcement();
    }
    if (const auto brief = Inventory::Brief::fromJson(value)) {
        Inventory heard;
        heard.heard(*brief);
    }
    if (const auto thrown = Inventory::Thrown::fromJson(value)) {
        Inventory landed;
        landed.landed(*thrown);
        checkHand(landed);
    }

    using namespace duelrecords;
    if (const auto duel = Duel::fromJson(value))
        checkDuel(*duel);
    if (const auto list = List::fromJson(value)) {
        QSet<QString> ids;
        for (const Duel& duel : list->duels) {
            checkDuel(duel);
            FUZZ_CHECK(!ids.contains(duel.id), "a duel listed twice: " + duel.id);
            ids.insert(duel.id);
        }
    }
    if (const auto one = One::fromJson(value))
        checkDuel(one->duel);
    if (const auto thrown = Thrown::fromJson(value))
        checkDuel(thrown->duel);
    if (const auto record = Record::fromJson(value)) {
        (void)record->games();
        for (const Past& past : record->recent)
            (void)total(past.mine);
    }
    return 0;
}
