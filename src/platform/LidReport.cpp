#include "platform/LidSensor.h"

namespace platform::LidReport {

std::optional<int> angle(const unsigned char* bytes, long length)
{
    if (!bytes || length < 3 || bytes[0] != 1)
        return std::nullopt;
    const int value = int(bytes[1]) | int(bytes[2]) << 8;
    if (value > 200)
        return std::nullopt;
    return value;
}

bool isHinge(const unsigned char* bytes, long length)
{
    // Short items only up to the first collection: the usage page and usage that name the device.
    std::optional<unsigned> page;
    std::optional<unsigned> usage;
    long at = 0;
    while (at < length) {
        const unsigned char prefix = bytes[at];
        if (prefix == 0xFE) {  // a long item: its size follows
            if (at + 1 >= length)
                return false;
            at += 3 + bytes[at + 1];
            continue;
        }
        const int sizes[] = {0, 1, 2, 4};
        const int size = sizes[prefix & 0x3];
        if (at + 1 + size > length)
            return false;
        unsigned value = 0;
        for (int i = 0; i < size; ++i)
            value |= unsigned(bytes[at + 1 + i]) << (8 * i);
        const unsigned tag = prefix & 0xFC;
        if (tag == 0x04 && !page)
            page = value;
        else if (tag == 0x08 && !usage)
            usage = size == 4 ? (value & 0xFFFF) : value;
        else if (tag == 0xA0)  // the first collection: the device's own usage is known by now
            break;
        at += 1 + size;
    }
    return page == 0x20u && usage == 0x8Au;
}

} // namespace platform::LidReport
