// The saved device log: any bytes either are refused or give a log that writes and reads back equal.
#include "FuzzCheck.h"

#include "watchers/DeviceLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<DeviceLog> log = DeviceLog::decode(fuzz::bytes(data, size));
    if (!log)
        return 0;
    const QByteArray written = log->encode();
    const std::optional<DeviceLog> again = DeviceLog::decode(written);
    FUZZ_CHECK(again, "the written log does not read back");
    FUZZ_CHECK(*again == *log, QStringLiteral("the log read back differs from the one written:\n")
                                   + QString::fromUtf8(written));
    return 0;
}
