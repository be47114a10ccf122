// Wires held here: the dashboard window's requests (the settings card, the ordinary quit); tested
// in tests/dashboard/WindowWiresTest.
#include "app/DashboardWindowWires.h"

#include "app/AppModel.h"
#include "dashboard/DashboardWindow.h"
#include "menubar/DashboardOpener.h"

void DashboardWindowWires::wire(DashboardWindow& window, AppModel& model, const Ends& ends)
{
    DashboardOpener& opener = ends.opener;
    QObject::connect(&window, &DashboardWindow::settingsRequested, &model, [&model, &opener] {
        model.setWantsSettings(true);
        opener.request();
    });
    QObject::connect(&window, &DashboardWindow::quitRequested, &window, ends.closeWindows);
}
