#include "platform/linux/InputDeviceJudge.h"

#include <algorithm>

namespace platform::native {
namespace {

bool hardwareBus(const input_id& id)
{
    return id.bustype != 0 && id.bustype != BUS_VIRTUAL;
}

bool realKeyboard(const InputDeviceFacts& device)
{
    return device.keyboard && !madeThroughUinput(device) && hardwareBus(device.id);
}

bool sameIds(const input_id& a, const input_id& b)
{
    return a.bustype == b.bustype && a.vendor == b.vendor && a.product == b.product;
}

} // namespace

bool madeThroughUinput(const InputDeviceFacts& device)
{
    return device.sysPath.find("/devices/virtual/input/") != std::string::npos;
}

bool typedByPerson(const InputDeviceFacts& device, std::span<const InputDeviceFacts> others)
{
    if (!madeThroughUinput(device))
        return hardwareBus(device.id);
    if (!device.keyboard)
        return false;
    return std::any_of(others.begin(), others.end(), [&](const InputDeviceFacts& other) {
        if (!realKeyboard(other))
            return false;
        return sameIds(device.id, other.id) || (hardwareBus(device.id) && !device.pointer);
    });
}

} // namespace platform::native
