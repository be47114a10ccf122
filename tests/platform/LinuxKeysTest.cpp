#include "activity/Shortcut.h"
#include "platform/linux/LinuxKeys.h"

#include <linux/input-event-codes.h>

#include <gtest/gtest.h>

using platform::InputTap;
using platform::native::KeyTranslator;
using platform::native::macKeyCode;
namespace KeyFlag = platform::KeyFlag;

namespace {

struct Key {
    int linux;
    int mac;
    const char* name;
};

// Every key of a full 105-key keyboard, row by row, with the code the system counts it under.
const Key fullKeyboard[] = {
    {KEY_ESC, 53, "Esc"}, {KEY_F1, 122, "F1"}, {KEY_F2, 120, "F2"}, {KEY_F3, 99, "F3"},
    {KEY_F4, 118, "F4"}, {KEY_F5, 96, "F5"}, {KEY_F6, 97, "F6"}, {KEY_F7, 98, "F7"},
    {KEY_F8, 100, "F8"}, {KEY_F9, 101, "F9"}, {KEY_F10, 109, "F10"}, {KEY_F11, 103, "F11"},
    {KEY_F12, 111, "F12"}, {KEY_SYSRQ, 20, "Print (as the screenshot chord)"},
    {KEY_SCROLLLOCK, 107, "Scroll Lock"}, {KEY_PAUSE, 113, "Pause"},
    {KEY_1, 18, "1"}, {KEY_2, 19, "2"}, {KEY_3, 20, "3"}, {KEY_4, 21, "4"}, {KEY_5, 23, "5"},
    {KEY_6, 22, "6"}, {KEY_7, 26, "7"}, {KEY_8, 28, "8"}, {KEY_9, 25, "9"}, {KEY_0, 29, "0"},
    {KEY_MINUS, 27, "-"}, {KEY_EQUAL, 24, "="}, {KEY_BACKSPACE, 51, "Backspace"},
    {KEY_INSERT, 114, "Insert"}, {KEY_HOME, 115, "Home"}, {KEY_PAGEUP, 116, "Page Up"},
    {KEY_NUMLOCK, 71, "Num Lock"}, {KEY_KPSLASH, 75, "KP /"}, {KEY_KPASTERISK, 67, "KP *"},
    {KEY_KPMINUS, 78, "KP -"},
    {KEY_TAB, 48, "Tab"}, {KEY_Q, 12, "Q"}, {KEY_W, 13, "W"}, {KEY_E, 14, "E"}, {KEY_R, 15, "R"},
    {KEY_T, 17, "T"}, {KEY_Y, 16, "Y"}, {KEY_U, 32, "U"}, {KEY_I, 34, "I"}, {KEY_O, 31, "O"},
    {KEY_P, 35, "P"}, {KEY_LEFTBRACE, 33, "["}, {KEY_RIGHTBRACE, 30, "]"}, {KEY_ENTER, 36, "Enter"},
    {KEY_DELETE, 117, "Delete"}, {KEY_END, 119, "End"}, {KEY_PAGEDOWN, 121, "Page Down"},
    {KEY_KP7, 89, "KP 7"}, {KEY_KP8, 91, "KP 8"}, {KEY_KP9, 92, "KP 9"}, {KEY_KPPLUS, 69, "KP +"},
    {KEY_CAPSLOCK, 57, "Caps Lock"}, {KEY_A, 0, "A"}, {KEY_S, 1, "S"}, {KEY_D, 2, "D"},
    {KEY_F, 3, "F"}, {KEY_G, 5, "G"}, {KEY_H, 4, "H"}, {KEY_J, 38, "J"}, {KEY_K, 40, "K"},
    {KEY_L, 37, "L"}, {KEY_SEMICOLON, 41, ";"}, {KEY_APOSTROPHE, 39, "'"}, {KEY_BACKSLASH, 42, "\\ (# on ISO)"},
    {KEY_KP4, 86, "KP 4"}, {KEY_KP5, 87, "KP 5"}, {KEY_KP6, 88, "KP 6"},
    {KEY_LEFTSHIFT, 56, "Left Shift"}, {KEY_Z, 6, "Z"}, {KEY_X, 7, "X"}, {KEY_C, 8, "C"},
    {KEY_V, 9, "V"}, {KEY_B, 11, "B"}, {KEY_N, 45, "N"}, {KEY_M, 46, "M"}, {KEY_COMMA, 43, ","},
    {KEY_DOT, 47, "."}, {KEY_SLASH, 44, "/"}, {KEY_RIGHTSHIFT, 60, "Right Shift"}, {KEY_UP, 126, "Up"},
    {KEY_KP1, 83, "KP 1"}, {KEY_KP2, 84, "KP 2"}, {KEY_KP3, 85, "KP 3"}, {KEY_KPENTER, 76, "KP Enter"},
    {KEY_LEFTCTRL, 55, "Left Ctrl (command)"}, {KEY_LEFTMETA, 59, "Left Super (control)"},
    {KEY_LEFTALT, 58, "Left Alt (option)"}, {KEY_SPACE, 49, "Space"},
    {KEY_RIGHTALT, 61, "Right Alt (option)"}, {KEY_RIGHTMETA, 62, "Right Super (control)"},
    {KEY_COMPOSE, 110, "Menu"}, {KEY_RIGHTCTRL, 54, "Right Ctrl (command)"},
    {KEY_LEFT, 123, "Left"}, {KEY_DOWN, 125, "Down"}, {KEY_RIGHT, 124, "Right"},
    {KEY_KP0, 82, "KP 0"}, {KEY_KPDOT, 65, "KP ."},
};

} // namespace

TEST(LinuxKeys, FullKeyboardTable)
{
    EXPECT_EQ(std::size(fullKeyboard), 103u);  // + the two keys decided by shape below = 105
    for (const Key& key : fullKeyboard) {
        EXPECT_EQ(macKeyCode(key.linux, false), key.mac) << key.name;
        EXPECT_EQ(macKeyCode(key.linux, true), key.mac) << key.name;
    }
}

TEST(LinuxKeys, KeysThatDependOnTheKeyboardShape)
{
    // ANSI: the key left of 1 is the grave key.
    EXPECT_EQ(macKeyCode(KEY_GRAVE, false), 50);
    // ISO: it is the ISO key, and the key beside left shift takes the grave code.
    EXPECT_EQ(macKeyCode(KEY_GRAVE, true), 10);
    EXPECT_EQ(macKeyCode(KEY_102ND, true), 50);
    EXPECT_NE(macKeyCode(KEY_102ND, false), macKeyCode(KEY_GRAVE, false));  // never one code for two keys
}

TEST(LinuxKeys, UncountedAndOutOfRangeKeys)
{
    EXPECT_EQ(macKeyCode(KEY_BRIGHTNESSUP, false), -1);
    EXPECT_EQ(macKeyCode(-5, false), -1);
    EXPECT_EQ(macKeyCode(100000, false), -1);
    KeyTranslator translator;
    EXPECT_FALSE(translator.translate(KEY_BRIGHTNESSUP, KeyTranslator::Action::down, false, false));
    EXPECT_FALSE(translator.translate(70000, KeyTranslator::Action::down, false, false));
    EXPECT_FALSE(translator.translate(-1, KeyTranslator::Action::down, false, false));
}

namespace {

std::optional<InputTap::KeyEvent> down(KeyTranslator& t, int code, bool madeUp = false)
{
    return t.translate(code, KeyTranslator::Action::down, madeUp, false);
}
std::optional<InputTap::KeyEvent> up(KeyTranslator& t, int code)
{
    return t.translate(code, KeyTranslator::Action::up, false, false);
}

} // namespace

TEST(LinuxKeys, ModifiersByRoleMakeTheExpectedShortcuts)
{
    struct Case {
        std::vector<int> held;
        int key;
        int macKey;
        int modifiers;
    } cases[] = {
        {{KEY_LEFTCTRL}, KEY_C, 8, 8},                         // Ctrl+C: copy, stored as 8 * 256 + 8 = 2056
        {{KEY_RIGHTCTRL}, KEY_V, 9, 8},
        {{KEY_LEFTMETA, KEY_LEFTSHIFT}, KEY_3, 20, 5},         // Super is control
        {{KEY_LEFTCTRL, KEY_LEFTALT}, KEY_T, 17, 10},
        {{KEY_LEFTALT}, KEY_TAB, 48, 8},                       // Alt+Tab switches apps: command-Tab
        {{KEY_LEFTALT, KEY_LEFTSHIFT}, KEY_TAB, 48, 12},
        {{KEY_LEFTCTRL}, KEY_TAB, 48, 1},                      // Ctrl+Tab switches tabs: control-Tab
        {{KEY_RIGHTCTRL, KEY_LEFTSHIFT}, KEY_TAB, 48, 5},
        {{}, KEY_SYSRQ, 20, 12},                               // Print: command-shift-3
        {{KEY_LEFTSHIFT}, KEY_SYSRQ, 21, 12},                  // Shift+Print: command-shift-4
        {{KEY_LEFTALT}, KEY_A, 0, 0},                          // option alone on a letter: no shortcut
        {{KEY_LEFTSHIFT}, KEY_A, 0, 0},
    };
    for (const Case& c : cases) {
        KeyTranslator t;
        for (int held : c.held)
            ASSERT_TRUE(down(t, held));
        const auto event = down(t, c.key);
        ASSERT_TRUE(event);
        EXPECT_EQ(event->type, InputTap::KeyEvent::Type::keyDown);
        EXPECT_EQ(event->keyCode, c.macKey);
        EXPECT_EQ(Shortcut::modifiers(event->flags, event->keyCode), c.modifiers) << c.key;
    }
}

TEST(LinuxKeys, ModifierKeysGiveFlagChangesWithTheirOwnBit)
{
    KeyTranslator t;
    auto event = down(t, KEY_LEFTSHIFT);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->type, InputTap::KeyEvent::Type::flagsChanged);
    EXPECT_EQ(event->keyCode, 56);
    EXPECT_EQ(event->flags, KeyFlag::shift | KeyFlag::leftShift);
    EXPECT_FALSE(t.translate(KEY_LEFTSHIFT, KeyTranslator::Action::repeat, false, false));

    event = down(t, KEY_RIGHTSHIFT);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->keyCode, 60);
    EXPECT_EQ(event->flags, KeyFlag::shift | KeyFlag::leftShift | KeyFlag::rightShift);

    event = up(t, KEY_LEFTSHIFT);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->keyCode, 56);
    EXPECT_EQ(event->flags, KeyFlag::shift | KeyFlag::rightShift);  // its own bit went off
}

TEST(LinuxKeys, CapsLockTogglesOnEachPressAndRepeatsAreMarked)
{
    KeyTranslator t;
    auto on = down(t, KEY_CAPSLOCK);
    ASSERT_TRUE(on);
    EXPECT_EQ(on->keyCode, 57);
    EXPECT_TRUE(on->flags & KeyFlag::capsLock);
    EXPECT_FALSE(up(t, KEY_CAPSLOCK));
    auto off = down(t, KEY_CAPSLOCK);
    ASSERT_TRUE(off);
    EXPECT_FALSE(off->flags & KeyFlag::capsLock);

    // A source that does not mark repeats sends another down for a key held down.
    ASSERT_FALSE(down(t, KEY_A)->autorepeat);
    EXPECT_TRUE(down(t, KEY_A)->autorepeat);
    EXPECT_TRUE(t.translate(KEY_A, KeyTranslator::Action::repeat, false, false)->autorepeat);
    EXPECT_FALSE(up(t, KEY_A));
    EXPECT_FALSE(down(t, KEY_A)->autorepeat);
    EXPECT_TRUE(down(t, KEY_B, true)->madeUp);
}

TEST(LinuxKeys, ModifiersBelongToTheDeviceTheyWereHeldOn)
{
    struct Step {
        int device;
        int key;
    };
    struct Case {
        const char* what;
        std::vector<Step> held;  // modifiers down, each on its device
        Step press;
        int modifiers;
    } cases[] = {
        {"a program holds Ctrl on its virtual keyboard", {{2, KEY_LEFTCTRL}}, {1, KEY_C}, 0},
        {"the same device's Ctrl still counts", {{2, KEY_LEFTCTRL}}, {2, KEY_C}, 8},
        {"each device its own modifiers", {{1, KEY_LEFTSHIFT}, {2, KEY_LEFTCTRL}}, {1, KEY_3}, 0},
        {"both on one device", {{1, KEY_LEFTMETA}, {1, KEY_LEFTSHIFT}, {2, KEY_LEFTALT}}, {1, KEY_3}, 5},
        {"Alt+Tab across devices is a plain Tab", {{2, KEY_LEFTALT}}, {1, KEY_TAB}, 0},
        {"Shift+Print across devices is the plain screenshot", {{2, KEY_LEFTSHIFT}}, {1, KEY_SYSRQ}, 12},
    };
    for (const Case& c : cases) {
        KeyTranslator t;
        for (const Step& s : c.held)
            ASSERT_TRUE(t.translate(s.key, KeyTranslator::Action::down, false, false, s.device)) << c.what;
        const auto event = t.translate(c.press.key, KeyTranslator::Action::down, false, false, c.press.device);
        ASSERT_TRUE(event) << c.what;
        EXPECT_EQ(Shortcut::modifiers(event->flags, event->keyCode), c.modifiers) << c.what;
    }
}

TEST(LinuxKeys, CapsLockIsOneForAllDevicesAndForgettingADeviceDropsOnlyItsKeys)
{
    KeyTranslator t;
    ASSERT_TRUE(t.translate(KEY_CAPSLOCK, KeyTranslator::Action::down, false, false, 1));
    ASSERT_TRUE(t.translate(KEY_LEFTSHIFT, KeyTranslator::Action::down, false, false, 1));
    ASSERT_TRUE(t.translate(KEY_LEFTCTRL, KeyTranslator::Action::down, false, false, 2));
    auto a = t.translate(KEY_A, KeyTranslator::Action::down, false, false, 3);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->flags, KeyFlag::capsLock);  // the lock pressed on another keyboard holds here too

    // The same key held on two devices: each down is a press of its own, not a repeat.
    EXPECT_FALSE(t.translate(KEY_B, KeyTranslator::Action::down, false, false, 1)->autorepeat);
    EXPECT_FALSE(t.translate(KEY_B, KeyTranslator::Action::down, false, false, 2)->autorepeat);
    EXPECT_TRUE(t.translate(KEY_B, KeyTranslator::Action::down, false, false, 2)->autorepeat);

    t.forget(2);  // the virtual keyboard went away with Ctrl down
    EXPECT_EQ(t.flags(2), KeyFlag::capsLock);
    EXPECT_EQ(t.flags(1), KeyFlag::capsLock | KeyFlag::shift | KeyFlag::leftShift);
    EXPECT_FALSE(t.translate(KEY_B, KeyTranslator::Action::down, false, false, 2)->autorepeat);
    t.reset();
    EXPECT_EQ(t.flags(1), KeyFlag::capsLock);  // held keys go; the lock stays as it is
}
