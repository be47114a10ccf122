// A monitor's EDID: any bytes are refused or give a whole block's facts, read from the first
// 128 bytes only.
#include "FuzzCheck.h"

#include "platform/linux/Edid.h"

using platform::native::Edid;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytes(data, size);
    const auto edid = Edid::parse(bytes);
    if (!edid)
        return 0;
    FUZZ_CHECK(bytes.size() >= 128, "a short EDID read");
    FUZZ_CHECK(edid->widthCm >= 0 && edid->heightCm >= 0, "a negative image size");
    FUZZ_CHECK(edid->name.size() <= 13, "a monitor name longer than its descriptor");
    const auto first = Edid::parse(bytes.left(128));
    FUZZ_CHECK(first && first->name == edid->name && first->product == edid->product,
               "the facts depend on bytes after the first block");
    return 0;
}
