// The kernel's statistics file as read for the boot time: any text gives a positive boot time
// taken from a "btime" line, or none.
#include "FuzzCheck.h"

#include "platform/linux/LinuxSystemFacts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text = fuzz::bytes(data, size);
    const auto boot = platform::native::LinuxSystemFacts::bootTimeIn(text);
    if (boot) {
        FUZZ_CHECK(*boot > 0, "a boot time that is not positive");
        FUZZ_CHECK(text.startsWith("btime ") || text.contains("\nbtime "), "a boot time without a btime line");
    }
    return 0;
}
