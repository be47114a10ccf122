// `apt-config dump`'s output: any text gives the two periodic switches, and only a line that names
// a switch can turn it on.
#include "FuzzCheck.h"

#include "platform/linux/LinuxSystemUpdates.h"

using platform::native::LinuxSystemUpdates;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray dump = fuzz::bytes(data, size);
    const auto [install, download] = LinuxSystemUpdates::periodic(dump);
    if (install || download)
        FUZZ_CHECK(dump.contains("APT::Periodic::"), "a switch on without a periodic line");
    return 0;
}
