// The server's deal reply: any bytes either are refused or give a reply whose buckets are all
// from 0 to 255, and merging it into an empty deck keeps them so.
#include "FuzzCheck.h"

#include "text/Words.h"

#include <QTimeZone>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto dealt = Words::Dealt::fromJson(fuzz::bytes(data, size));
    if (!dealt)
        return 0;
    for (int bucket : dealt->buckets)
        FUZZ_CHECK(bucket >= 0 && bucket <= 255, QStringLiteral("a bucket out of range: %1").arg(bucket));
    Words::Deck deck;
    deck.dealt = Words::distantPast();
    Words::merge(deck, *dealt, std::nullopt, QDateTime(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc()));
    const auto again = Words::Deck::fromJson(deck.toJson());
    FUZZ_CHECK(again && *again == deck, QStringLiteral("a merged deck does not read back"));
    return 0;
}
