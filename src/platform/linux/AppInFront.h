#pragma once

namespace platform::native {

// Whether the app is in front: it is the active application, or one of its windows (the tray
// panel too) has the focus.
bool appInFront();

} // namespace platform::native
