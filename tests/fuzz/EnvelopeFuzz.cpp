// deck.sealed's outer envelope: any bytes are refused, or open under the key they were sealed with;
// whatever opens seals again and opens back to the same bytes.
#include "FuzzCheck.h"

#include "deck/SealedDeck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray key(SealedDeck::keyBytes, '\x5a');
    const QByteArray sealed = fuzz::bytes(data, size);
    const auto plain = SealedDeck::open(sealed, key);
    if (plain) {
        FUZZ_CHECK(plain->size() == sealed.size() - SealedDeck::nonceBytes - SealedDeck::tagBytes,
                   "an opened deck of the wrong length");
        (void)Words::Deck::fromJson(*plain);
    }
    // The input as the plain text: sealed, it opens back to itself, and a flipped byte refuses.
    const auto box = SealedDeck::seal(sealed, key);
    FUZZ_CHECK(box, "sealing failed");
    const auto back = SealedDeck::open(*box, key);
    FUZZ_CHECK(back && *back == sealed, "a sealed input does not open back to itself");
    QByteArray flipped = *box;
    flipped[qsizetype(size) % flipped.size()] = char(flipped[qsizetype(size) % flipped.size()] ^ 0x01);
    FUZZ_CHECK(!SealedDeck::open(flipped, key), "a changed byte still opened");
    FUZZ_CHECK(!SealedDeck::open(*box, QByteArray(SealedDeck::keyBytes, '\x5b')), "another key opened it");
    return 0;
}
