// The display log kept in the defaults: any bytes are refused or give a record that writes
// and reads back the same.
#include "FuzzCheck.h"

#include "watchers/DisplayLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto saved = DisplayLog::Saved::decode(fuzz::bytes(data, size));
    if (!saved)
        return 0;
    const QByteArray written = saved->encode();
    const auto again = DisplayLog::Saved::decode(written);
    FUZZ_CHECK(again, "the written record does not read back");
    FUZZ_CHECK(again->encode() == written,
               QStringLiteral("the record read back writes differently:\n") + QString::fromUtf8(written));
    return 0;
}
