// The phrase deck as kept inside deck.sealed once opened: any text either is refused or gives a
// deck that writes and reads back equal, with every bucket from 0 to 255.
#include "FuzzCheck.h"

#include "text/Words.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto deck = Words::Deck::fromJson(fuzz::bytes(data, size));
    if (!deck)
        return 0;
    for (int bucket : deck->buckets)
        FUZZ_CHECK(bucket >= 0 && bucket <= 255, QStringLiteral("a bucket out of range: %1").arg(bucket));
    const QByteArray written = deck->toJson();
    const auto again = Words::Deck::fromJson(written);
    FUZZ_CHECK(again, QStringLiteral("the written deck does not read back:\n") + QString::fromUtf8(written));
    FUZZ_CHECK(*again == *deck, QStringLiteral("the deck read back differs from the one written:\n") + QString::fromUtf8(written));
    return 0;
}
