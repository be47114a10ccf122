#pragma once
#include <functional>

class DashboardOpener;
class MenuBarItem;
namespace platform {
class Notifications;
class SingleInstance;
}

// The app's own wires: the tray item's quit, and the dashboard opener with those who ask it (a click
// on a notification, a later launch), answered by the app's ends. Apart from the rest of the
// composition root, so that a test reaches every wire on fakes.
namespace AppWires {

// Those who ask the app for something.
struct Askers {
    MenuBarItem& tray;
    DashboardOpener& opener;
    platform::Notifications& notifications;
    platform::SingleInstance& instance;
};

// What the app answers with: none of them may be left out.
struct Ends {
    std::function<void()> openDashboard;  // brought up, made first if need be
    std::function<void()> quit;           // for real, not only the windows
};

void wire(const Askers& askers, const Ends& ends);

} // namespace AppWires
