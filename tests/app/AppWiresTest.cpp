// The app's own requests reach the ends that answer them through the wiring the program uses: the
// tray's quit, and the dashboard asked for from the tray, a notification or a later launch. A wire
// left out fails here instead of a click that does nothing.
#include "EachWire.h"
#include "WiredParts.h"

#include "app/AppWires.h"
#include "app/ViewSources.h"
#include "menubar/DashboardOpener.h"
#include "menubar/MenuBarItem.h"
#include "platform/fake/FakeColorScheme.h"
#include "platform/fake/FakeMotion.h"
#include "platform/fake/FakeSingleInstance.h"
#include "text/Translations.h"

#include <gtest/gtest.h>

namespace {

// The tray item on the model's parts, the opener and the single instance, wired as the program wires
// them; the app's ends count what reaches them.
struct WiredApp : WiredParts {
    WiredApp()
    {
        AppWires::wire({.tray = tray, .opener = opener, .notifications = rig.desktop, .instance = instance},
                       {.openDashboard = [this] { ++dashboards; }, .quit = [this] { ++quits; }});
    }

    platform::fake::FakeColorScheme scheme;
    platform::fake::FakeMotion motion;
    Translations translations;
    DashboardOpener opener;
    platform::fake::FakeSingleInstance instance;
    MenuBarItem tray{{.store = rig.store, .held = ViewSources::held(parts), .defaults = rig.defaults,
                      .clock = rig.clock, .scheme = scheme, .motion = motion, .press = rig.menuBarPress,
                      .opener = opener, .translations = translations, .words = rig.words,
                      .makePanel = [] { return nullptr; }}};
    int dashboards = 0;
    int quits = 0;
};

// Each ask reaches its own end and only it: a quit that opened the dashboard, or the reverse, fails.
bool opened(const WiredApp& w) { return w.dashboards == 1 && w.quits == 0; }

const Wire<WiredApp> appWires[] = {
    {"the tray's quit quits for real", {},
     [](WiredApp& w) { w.tray.quit(); },
     [](WiredApp& w) { return w.quits == 1 && w.dashboards == 0; }},
    {"the opener's request opens the dashboard", {},
     [](WiredApp& w) { w.opener.request(); },
     opened},
    {"a click on the tray opens the dashboard", {},
     [](WiredApp& w) { w.tray.clicked(); },
     opened},
    {"a click on a notification opens the dashboard", {},
     [](WiredApp& w) { w.rig.desktop.click(QStringLiteral("reminder-1")); },
     opened},
    {"a later launch handing over opens the dashboard", {},
     [](WiredApp& w) { w.instance.launchAgain(); },
     opened},
};

} // namespace

TEST(AppWires, EachRequestReachesTheEndThatAnswersIt)
{
    expectEachWireReached<WiredApp>(appWires);
}
