#pragma once
#include <QtGlobal>

// The shortcut model: which held modifiers make a key press a shortcut, and the code it is stored under.
namespace Shortcut {

// The shortcut bits of a key-down from its flags (platform::KeyFlag): control 1, option 2, shift 4,
// command 8. With control or command held, the sum of the held bits. Otherwise 0, except that option
// (with or without shift) on Return, Tab, Space, the editing and modifier keys 51 to 64 or a key of 93
// and up makes a shortcut. Shift alone never does.
int modifiers(quint32 flags, int keyCode);

} // namespace Shortcut
