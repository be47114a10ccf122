// The saved sound log: any bytes either are refused or give a log that writes and reads back equal.
#include "FuzzCheck.h"

#include "watchers/SoundWatch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto saved = SoundWatch::Saved::decode(fuzz::bytes(data, size));
    if (!saved)
        return 0;
    const QByteArray written = saved->encode();
    const auto again = SoundWatch::Saved::decode(written);
    FUZZ_CHECK(again, "the written log does not read back");
    FUZZ_CHECK(again->today == saved->today && again->days == saved->days,
               QStringLiteral("the log read back differs from the one written:\n") + QString::fromUtf8(written));
    return 0;
}
