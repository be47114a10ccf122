#include "platform/linux/LinuxKeys.h"

#include <linux/input-event-codes.h>

#include <array>

namespace platform::native {
namespace {

struct Row {
    int linux;
    int mac;
};

// A full 105-key PC keyboard, plus the Japanese and Korean keys and the few extra keys that have a
// place on the system's keyboards. The key left of 1 and the key beside left shift are decided apart.
constexpr Row rows[] = {
    {KEY_A, 0}, {KEY_S, 1}, {KEY_D, 2}, {KEY_F, 3}, {KEY_H, 4}, {KEY_G, 5}, {KEY_Z, 6}, {KEY_X, 7},
    {KEY_C, 8}, {KEY_V, 9}, {KEY_B, 11}, {KEY_Q, 12}, {KEY_W, 13}, {KEY_E, 14}, {KEY_R, 15},
    {KEY_Y, 16}, {KEY_T, 17}, {KEY_1, 18}, {KEY_2, 19}, {KEY_3, 20}, {KEY_4, 21}, {KEY_6, 22},
    {KEY_5, 23}, {KEY_EQUAL, 24}, {KEY_9, 25}, {KEY_7, 26}, {KEY_MINUS, 27}, {KEY_8, 28},
    {KEY_0, 29}, {KEY_RIGHTBRACE, 30}, {KEY_O, 31}, {KEY_U, 32}, {KEY_LEFTBRACE, 33}, {KEY_I, 34},
    {KEY_P, 35}, {KEY_ENTER, 36}, {KEY_L, 37}, {KEY_J, 38}, {KEY_APOSTROPHE, 39}, {KEY_K, 40},
    {KEY_SEMICOLON, 41}, {KEY_BACKSLASH, 42}, {KEY_COMMA, 43}, {KEY_SLASH, 44}, {KEY_N, 45},
    {KEY_M, 46}, {KEY_DOT, 47}, {KEY_TAB, 48}, {KEY_SPACE, 49}, {KEY_BACKSPACE, 51}, {KEY_ESC, 53},
    // Modifiers by role.
    {KEY_RIGHTCTRL, 54}, {KEY_LEFTCTRL, 55}, {KEY_LEFTSHIFT, 56}, {KEY_CAPSLOCK, 57},
    {KEY_LEFTALT, 58}, {KEY_LEFTMETA, 59}, {KEY_RIGHTSHIFT, 60}, {KEY_RIGHTALT, 61},
    {KEY_RIGHTMETA, 62}, {KEY_FN, 63},
    // Keypad; Num Lock sits where the system's keypad has Clear.
    {KEY_KPDOT, 65}, {KEY_KPASTERISK, 67}, {KEY_KPPLUS, 69}, {KEY_NUMLOCK, 71}, {KEY_KPSLASH, 75},
    {KEY_KPENTER, 76}, {KEY_KPMINUS, 78}, {KEY_KPEQUAL, 81}, {KEY_KP0, 82}, {KEY_KP1, 83},
    {KEY_KP2, 84}, {KEY_KP3, 85}, {KEY_KP4, 86}, {KEY_KP5, 87}, {KEY_KP6, 88}, {KEY_KP7, 89},
    {KEY_KP8, 91}, {KEY_KP9, 92}, {KEY_KPCOMMA, 95}, {KEY_KPJPCOMMA, 95},
    // Function keys; Scroll Lock and Pause sit where F14 and F15 are.
    {KEY_F1, 122}, {KEY_F2, 120}, {KEY_F3, 99}, {KEY_F4, 118}, {KEY_F5, 96}, {KEY_F6, 97},
    {KEY_F7, 98}, {KEY_F8, 100}, {KEY_F9, 101}, {KEY_F10, 109}, {KEY_F11, 103}, {KEY_F12, 111},
    {KEY_F13, 105}, {KEY_F14, 107}, {KEY_F15, 113}, {KEY_F16, 106}, {KEY_F17, 64}, {KEY_F18, 79},
    {KEY_F19, 80}, {KEY_F20, 90}, {KEY_SCROLLLOCK, 107}, {KEY_PAUSE, 113},
    // Navigation; Insert sits where Help is.
    {KEY_INSERT, 114}, {KEY_HOME, 115}, {KEY_PAGEUP, 116}, {KEY_DELETE, 117}, {KEY_END, 119},
    {KEY_PAGEDOWN, 121}, {KEY_LEFT, 123}, {KEY_RIGHT, 124}, {KEY_DOWN, 125}, {KEY_UP, 126},
    {KEY_COMPOSE, 110}, {KEY_MUTE, 74}, {KEY_VOLUMEDOWN, 73}, {KEY_VOLUMEUP, 72},
    {KEY_HELP, 114},
    // Japanese and Korean keys.
    {KEY_YEN, 93}, {KEY_RO, 94}, {KEY_MUHENKAN, 102}, {KEY_HENKAN, 104},
    {KEY_KATAKANAHIRAGANA, 104}, {KEY_HANJA, 102}, {KEY_HANGEUL, 104},
};

constexpr int tableSize = 512;

constexpr std::array<short, tableSize> buildTable()
{
    std::array<short, tableSize> table{};
    for (auto& code : table)
        code = -1;
    for (const Row& row : rows)
        table[row.linux] = short(row.mac);
    return table;
}

constexpr std::array<short, tableSize> table = buildTable();

// The device bit of each modifier key, and the role it plays.
struct Modifier {
    quint32 bit;
    quint32 role;
};

std::optional<Modifier> modifierOf(int linuxCode)
{
    switch (linuxCode) {
    case KEY_LEFTCTRL: return Modifier{KeyFlag::leftCommand, KeyFlag::command};
    case KEY_RIGHTCTRL: return Modifier{KeyFlag::rightCommand, KeyFlag::command};
    case KEY_LEFTALT: return Modifier{KeyFlag::leftOption, KeyFlag::option};
    case KEY_RIGHTALT: return Modifier{KeyFlag::rightOption, KeyFlag::option};
    case KEY_LEFTMETA: return Modifier{KeyFlag::leftControl, KeyFlag::control};
    case KEY_RIGHTMETA: return Modifier{KeyFlag::rightControl, KeyFlag::control};
    case KEY_LEFTSHIFT: return Modifier{KeyFlag::leftShift, KeyFlag::shift};
    case KEY_RIGHTSHIFT: return Modifier{KeyFlag::rightShift, KeyFlag::shift};
    case KEY_FN: return Modifier{KeyFlag::function, KeyFlag::function};
    default: return std::nullopt;
    }
}

} // namespace

int macKeyCode(int linuxCode, bool iso)
{
    if (linuxCode == KEY_GRAVE)
        return iso ? 10 : 50;
    if (linuxCode == KEY_102ND)
        return iso ? 50 : 10;
    if (linuxCode == KEY_SYSRQ || linuxCode == KEY_PRINT)
        return 20;
    if (linuxCode < 0 || linuxCode >= tableSize)
        return -1;
    return table[std::size_t(linuxCode)];
}

quint32 KeyTranslator::flags(int id) const
{
    quint32 bits = 0;
    for (const Device& d : m_devices)
        if (d.id == id)
            bits = d.bits;
    quint32 flags = bits;
    if (bits & (KeyFlag::leftShift | KeyFlag::rightShift))
        flags |= KeyFlag::shift;
    if (bits & (KeyFlag::leftCommand | KeyFlag::rightCommand))
        flags |= KeyFlag::command;
    if (bits & (KeyFlag::leftOption | KeyFlag::rightOption))
        flags |= KeyFlag::option;
    if (bits & (KeyFlag::leftControl | KeyFlag::rightControl))
        flags |= KeyFlag::control;
    if (m_capsLock)
        flags |= KeyFlag::capsLock;
    return flags;
}

void KeyTranslator::reset()
{
    m_devices.clear();
}

void KeyTranslator::forget(int id)
{
    std::erase_if(m_devices, [id](const Device& d) { return d.id == id; });
}

KeyTranslator::Device& KeyTranslator::device(int id)
{
    for (Device& d : m_devices)
        if (d.id == id)
            return d;
    return m_devices.emplace_back(Device{id, 0, {}});
}

std::optional<InputTap::KeyEvent> KeyTranslator::translate(int linuxCode, Action action, bool madeUp, bool iso,
                                                           int id)
{
    if (linuxCode < 0 || std::size_t(linuxCode) >= Device{}.held.size())
        return std::nullopt;
    Device& from = device(id);
    // Sources that do not mark repeats send another down for a key that is still down.
    if (action == Action::down && from.held.test(std::size_t(linuxCode)))
        action = Action::repeat;
    from.held.set(std::size_t(linuxCode), action != Action::up);

    using Type = InputTap::KeyEvent::Type;
    if (const auto modifier = modifierOf(linuxCode)) {
        if (action == Action::repeat)
            return std::nullopt;
        if (action == Action::down)
            from.bits |= modifier->bit;
        else
            from.bits &= ~modifier->bit;
        return InputTap::KeyEvent{Type::flagsChanged, macKeyCode(linuxCode, iso), flags(id), false, madeUp, 0};
    }
    if (linuxCode == KEY_CAPSLOCK) {
        if (action != Action::down)
            return std::nullopt;
        m_capsLock = !m_capsLock;
        return InputTap::KeyEvent{Type::flagsChanged, 57, flags(id), false, madeUp, 0};
    }
    if (action == Action::up)
        return std::nullopt;
    int code = macKeyCode(linuxCode, iso);
    if (code < 0)
        return std::nullopt;
    quint32 eventFlags = flags(id);
    // Three chords mean on Linux what another chord means on the system's own keyboards.
    if (code == 48 && (eventFlags & KeyFlag::option))
        eventFlags = (eventFlags & ~KeyFlag::option) | KeyFlag::command;  // Alt+Tab: app switching
    else if (code == 48 && (eventFlags & KeyFlag::command))
        eventFlags = (eventFlags & ~KeyFlag::command) | KeyFlag::control; // Ctrl+Tab: tab switching
    if (linuxCode == KEY_SYSRQ || linuxCode == KEY_PRINT) {
        code = (eventFlags & KeyFlag::shift) ? 21 : 20;                   // the screenshot keys
        eventFlags |= KeyFlag::command | KeyFlag::shift;
    }
    return InputTap::KeyEvent{Type::keyDown, code, eventFlags, action == Action::repeat, madeUp, 0};
}

} // namespace platform::native
