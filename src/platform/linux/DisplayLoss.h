#pragma once
#include <QStringView>

#include <functional>

namespace platform::native {

// Qt's X11 platform ends the process with exit(1) the moment it finds its connection to the X
// server broken (a crashed server, a logout that takes the display before the session's signal, a
// closed remote session), from whichever thread found it: every other thread still runs while
// exit destroys what they use, and nothing is saved. It always says so first, in a warning. With
// the watch in place that warning makes the program quit instead: the quit runs once, on the main
// thread, and then the process ends with a quit's status before Qt's exit can take anything down.
namespace DisplayLoss {

// Installs the watch: over the message handler in place, which still gets every message, and as
// Xlib's handler of a broken connection. `quit` saves and stops everything the program runs; an
// empty one (the program's own quit is under way) leaves only the ending. Called on the main
// thread, once the application exists.
void watch(std::function<void()> quit);

// Whether a message of Qt's reports its X connection broken.
bool reportsLoss(QStringView message);

} // namespace DisplayLoss

} // namespace platform::native
