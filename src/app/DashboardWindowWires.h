#pragma once
#include <functional>

class AppModel;
class DashboardOpener;
class DashboardWindow;

// The dashboard window's wires: its requests for the settings and for the ordinary quit, answered
// through the model, the dashboard opener and the app's own end. Apart from the rest of the
// composition root, so that a test reaches every wire through the window's own keys.
namespace DashboardWindowWires {

struct Ends {
    DashboardOpener& opener;
    std::function<void()> closeWindows;  // the ordinary quit: the windows close, the app stays in the tray
};

void wire(DashboardWindow& window, AppModel& model, const Ends& ends);

} // namespace DashboardWindowWires
