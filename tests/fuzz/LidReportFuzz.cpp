// The hinge's HID bytes: a feature report gives an angle of at most 200 or nothing, and a report
// descriptor of any shape is read without reading past its end.
#include "FuzzCheck.h"

#include "platform/LidSensor.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Copies of exactly the input's length, so a read past the end is caught by the sanitizers.
    const std::vector<unsigned char> bytes(data, data + size);
    if (const auto angle = platform::LidReport::angle(bytes.data(), long(bytes.size())))
        FUZZ_CHECK(*angle >= 0 && *angle <= 200, QStringLiteral("angle %1").arg(*angle));
    platform::LidReport::isHinge(bytes.data(), long(bytes.size()));
    return 0;
}
