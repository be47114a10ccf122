#include "platform/linux/InputDeviceJudge.h"

#include <gtest/gtest.h>

#include <vector>

using platform::native::InputDeviceFacts;
using platform::native::typedByPerson;

namespace {

// Devices as sysfs and the kernel's ids showed them on machines with each.
InputDeviceFacts device(const char* path, unsigned short bus, unsigned short vendor, unsigned short product,
                        const char* name, bool keyboard, bool pointer = false)
{
    return {.sysPath = path, .id = {bus, vendor, product, 0x111}, .name = name, .keyboard = keyboard, .pointer = pointer};
}

const InputDeviceFacts usbKeyboard = device(
    "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/0003:046D:C31C.0001/input/input5/event3", BUS_USB, 0x046d,
    0xc31c, "Logitech USB Keyboard", true);
const InputDeviceFacts laptopKeyboard = device("/sys/devices/platform/i8042/serio0/input/input3/event2", BUS_I8042,
                                               0x0001, 0x0001, "AT Translated Set 2 keyboard", true);
const InputDeviceFacts bleKeyboard = device("/sys/devices/virtual/misc/uhid/0005:046D:B35B.0003/input/input21/event7",
                                            BUS_BLUETOOTH, 0x046d, 0xb35b, "MX Keys Keyboard", true);
const InputDeviceFacts i2cTouchpad = device(
    "/sys/devices/pci0000:00/0000:00:15.1/i2c_designware.1/i2c-2/i2c-ELAN0001:00/0018:04F3:3140.0002/input/input18/event9",
    BUS_I2C, 0x04f3, 0x3140, "ELAN0001:00 04F3:3140 Touchpad", false, true);
const InputDeviceFacts powerButton = device("/sys/devices/LNXSYSTM:00/LNXPWRBN:00/input/input1/event0", BUS_HOST, 0,
                                            0x0001, "Power Button", true);
// A remapper's keyboard: it took the real one and types through this.
const InputDeviceFacts remapperKeyboard = device("/sys/devices/virtual/input/input30/event12", BUS_USB, 0x0fac, 0x0ade,
                                                 "keyd virtual keyboard", true);
const InputDeviceFacts remapperPointer = device("/sys/devices/virtual/input/input31/event13", BUS_USB, 0x0fac,
                                                0x1ade, "keyd virtual pointer", false, true);
// A remapper that copies the keyboard it took, ids and name.
const InputDeviceFacts copiedKeyboard = device("/sys/devices/virtual/input/input33/event15", BUS_USB, 0x046d, 0xc31c,
                                               "Logitech USB Keyboard", true);
// Automation: one device that types, moves and clicks; a script's keyboard with no bus; one on the
// virtual bus.
const InputDeviceFacts automation = device("/sys/devices/virtual/input/input32/event14", BUS_USB, 0x2333, 0x6666,
                                           "ydotoold virtual device", true, true);
const InputDeviceFacts scriptKeyboard = device("/sys/devices/virtual/input/input34/event16", 0, 0, 0,
                                               "Vantel test keyboard", true);
const InputDeviceFacts virtualBusKeyboard = device("/sys/devices/virtual/input/input35/event17", BUS_VIRTUAL, 0x1234,
                                                   0x5678, "virtual keyboard", true);
const InputDeviceFacts uhidOnTheVirtualBus = device(
    "/sys/devices/virtual/misc/uhid/0006:1234:5678.0004/input/input36/event18", BUS_VIRTUAL, 0x1234, 0x5678,
    "emulated HID keyboard", true);

} // namespace

TEST(InputDeviceJudge, TellsAPersonsKeyboardFromAProgramsByWhatTheDeviceIs)
{
    struct Row {
        const char* what;
        InputDeviceFacts device;
        std::vector<InputDeviceFacts> present;  // the other devices on the machine
        bool person;
    };
    const Row rows[] = {
        {"a USB keyboard", usbKeyboard, {}, true},
        {"a laptop's own keyboard", laptopKeyboard, {i2cTouchpad}, true},
        {"a Bluetooth LE keyboard through uhid", bleKeyboard, {}, true},
        {"an I2C touchpad", i2cTouchpad, {laptopKeyboard}, true},
        {"the power button", powerButton, {}, true},
        {"a remapper's keyboard, standing for the USB keyboard it took", remapperKeyboard, {usbKeyboard, remapperPointer}, true},
        {"a remapper's keyboard, standing for a Bluetooth keyboard", remapperKeyboard, {bleKeyboard}, true},
        {"a remapper's copy of the keyboard it took", copiedKeyboard, {usbKeyboard}, true},
        {"a remapper's pointer is no keyboard of anyone's", remapperPointer, {usbKeyboard, remapperKeyboard}, false},
        {"a remapper's keyboard with no keyboard to stand for", remapperKeyboard, {i2cTouchpad}, false},
        {"an automation tool's device that types and moves", automation, {usbKeyboard}, false},
        {"a script's keyboard without a bus", scriptKeyboard, {usbKeyboard}, false},
        {"a uinput keyboard on the virtual bus", virtualBusKeyboard, {laptopKeyboard}, false},
        {"a program's HID device on the virtual bus", uhidOnTheVirtualBus, {usbKeyboard}, false},
        {"a remapper's keyboard does not stand for another stand-in", remapperKeyboard, {copiedKeyboard}, false},
    };
    for (const Row& row : rows) {
        std::vector<InputDeviceFacts> all = row.present;
        all.push_back(row.device);
        EXPECT_EQ(typedByPerson(row.device, all), row.person) << row.what;
    }
}
