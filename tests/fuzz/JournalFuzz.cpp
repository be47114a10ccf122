// journalctl's JSON lines as the power log reads them: any output, in any chunks, gives events in
// time order whose sleeps have lengths that are never negative.
#include "FuzzCheck.h"

#include "platform/linux/JournalNights.h"

using platform::native::JournalNights;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray output = fuzz::bytes(data, size);
    JournalNights whole;
    whole.feed(output);
    whole.finish();
    // The same output in small pieces, as a pipe hands it over.
    JournalNights pieces;
    for (qsizetype at = 0; at < output.size(); at += 7)
        pieces.feed(output.constData() + at, std::min<qsizetype>(7, output.size() - at));
    pieces.finish();
    FUZZ_CHECK(pieces.events == whole.events, "the output read in pieces gives other events");
    for (const auto& event : whole.events)
        FUZZ_CHECK(!event.seconds || *event.seconds >= 0, "a sleep of negative length");
    return 0;
}
