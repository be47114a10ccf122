#include "activity/Shortcut.h"

#include "platform/InputTap.h"

namespace Shortcut {

int modifiers(quint32 flags, int keyCode)
{
    using namespace platform::KeyFlag;
    const bool ctrl = flags & control;
    const bool opt = flags & option;
    const bool shifted = flags & shift;
    const bool cmd = flags & command;
    if (ctrl || cmd)
        return (ctrl ? 1 : 0) + (opt ? 2 : 0) + (shifted ? 4 : 0) + (cmd ? 8 : 0);
    if (!opt)
        return 0;
    const bool special = keyCode == 36 || keyCode == 48 || keyCode == 49 || (keyCode >= 51 && keyCode <= 64)
        || keyCode >= 93;
    if (!special)
        return 0;
    return shifted ? 6 : 2;
}

} // namespace Shortcut
