// The app's own sleep log kept in the defaults: any bytes are refused or give sleeps that write
// and read back equal.
#include "FuzzCheck.h"

#include "platform/linux/SystemPowerLog.h"

using platform::native::SystemPowerLog;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto sleeps = SystemPowerLog::decodeOwnLog(fuzz::bytes(data, size));
    if (!sleeps)
        return 0;
    const QByteArray written = SystemPowerLog::encodeOwnLog(*sleeps);
    const auto again = SystemPowerLog::decodeOwnLog(written);
    FUZZ_CHECK(again, "the written log does not read back");
    FUZZ_CHECK(SystemPowerLog::encodeOwnLog(*again) == written,
               QStringLiteral("the log read back writes differently:\n") + QString::fromUtf8(written));
    return 0;
}
