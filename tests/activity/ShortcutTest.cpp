#include "activity/Shortcut.h"
#include "platform/InputTap.h"

#include <gtest/gtest.h>

namespace KeyFlag = platform::KeyFlag;

TEST(Shortcut, Modifiers)
{
    struct Case {
        quint32 flags;
        int keyCode;
        int expected;
    } cases[] = {
        {KeyFlag::command, 8, 8},
        {KeyFlag::control, 0, 1},
        {KeyFlag::command | KeyFlag::shift, 20, 12},
        {KeyFlag::command | KeyFlag::shift | KeyFlag::option | KeyFlag::control, 20, 15},
        {KeyFlag::shift, 0, 0},                            // shift alone never makes a shortcut
        {KeyFlag::option, 0, 0},                           // option on a letter types a character
        {KeyFlag::option, 36, 2}, {KeyFlag::option, 48, 2}, {KeyFlag::option, 49, 2},
        {KeyFlag::option, 50, 0}, {KeyFlag::option, 51, 2}, {KeyFlag::option, 64, 2},
        {KeyFlag::option, 65, 0}, {KeyFlag::option, 92, 0}, {KeyFlag::option, 93, 2},
        {KeyFlag::option, 126, 2},
        {KeyFlag::option | KeyFlag::shift, 123, 6},
        {KeyFlag::capsLock | KeyFlag::leftShift, 0, 0},    // Caps Lock and device bits add nothing
        {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shortcut::modifiers(c.flags, c.keyCode), c.expected) << c.flags << " " << c.keyCode;
}
