// Wires held here: the tray item's quit, the dashboard opener's open, and its askers (any click on
// one of our notifications, a later launch handing over); tested in tests/app/AppWiresTest.
#include "app/AppWires.h"

#include "menubar/DashboardOpener.h"
#include "menubar/MenuBarItem.h"
#include "platform/Notifications.h"
#include "platform/SingleInstance.h"

void AppWires::wire(const Askers& askers, const Ends& ends)
{
    DashboardOpener& opener = askers.opener;
    QObject::connect(&opener, &DashboardOpener::openDashboard, &opener, ends.openDashboard);
    QObject::connect(&askers.notifications, &platform::Notifications::activated, &opener, &DashboardOpener::request);
    QObject::connect(&askers.instance, &platform::SingleInstance::openDashboardRequested, &opener,
                     &DashboardOpener::request);
    QObject::connect(&askers.tray, &MenuBarItem::quitRequested, &askers.tray, ends.quit);
}
