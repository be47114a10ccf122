// hours/<day>.json: 24 objects of key code -> presses. Any text either decodes to hours that write
// and read back equal, or is refused.
#include "FuzzCheck.h"

#include "activity/DayFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<KeyHours> hours = DayFiles::decodeHours(fuzz::bytes(data, size));
    if (!hours)
        return 0;
    volatile qint64 sink = 0;
    for (const auto& hour : *hours) {
        qint64 presses = 0;
        for (qint64 count : hour)
            presses = addCapped(presses, count);
        sink = presses;
    }
    (void)sink;

    const QByteArray written = DayFiles::encodeHours(*hours);
    const std::optional<KeyHours> again = DayFiles::decodeHours(written);
    FUZZ_CHECK(again, "the written hours do not read back");
    FUZZ_CHECK(*again == *hours, "the hours read back differ from the hours written");
    FUZZ_CHECK(DayFiles::encodeHours(*again) == written, "the same hours were written differently");
    return 0;
}
