// The dashboard window's requests reach the parts that answer them through the wiring the program
// uses: a wire left out fails here instead of a shortcut that does nothing.
#include "ViewsRig.h"

#include "app/AppModel.h"
#include "app/DashboardWindowWires.h"
#include "dashboard/DashboardWindow.h"
#include "menubar/DashboardOpener.h"

#include <QSignalSpy>

using namespace viewstest;

namespace {

// A dashboard window on the model's parts, wired as the program wires it.
struct WiredWindow {
    explicit WiredWindow(ViewsTest& rig) : window(rig.services()), model(rig.parts->model)
    {
        DashboardWindowWires::wire(window, model, {.opener = opener, .closeWindows = [this] { ++closes; }});
    }

    DashboardWindow window;
    AppModel& model;
    DashboardOpener opener;
    QSignalSpy opened{&opener, &DashboardOpener::openDashboard};
    // The window's own view takes the settings asked for at once, so the ask is seen as it is made.
    QSignalSpy asked{&model, &AppModel::wantsSettingsChanged};
    int closes = 0;
};

} // namespace

TEST_F(ViewsTest, TheWindowsSettingsRequestAsksTheModelForTheSettingsAndBringsTheDashboardUp)
{
    WiredWindow wired(*this);
    emit wired.window.settingsRequested();
    EXPECT_GE(wired.asked.size(), 1);
    EXPECT_EQ(wired.opened.size(), 1);
    EXPECT_EQ(wired.closes, 0);
}

TEST_F(ViewsTest, TheWindowsQuitRequestOnlyClosesTheWindows)
{
    WiredWindow wired(*this);
    emit wired.window.quitRequested();
    EXPECT_EQ(wired.closes, 1);
    EXPECT_EQ(wired.asked.size(), 0);
    EXPECT_EQ(wired.opened.size(), 0);
}
