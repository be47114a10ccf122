// Wires held here: every request of the tray panel's rows (the dashboard, launch at login, the chime,
// notifications, key capture, the settings card, the copy of today's card, the update check, the
// quit) and the switches and states it reads; tested in tests/app/TrayPanelWiresTest.
#include "app/TrayPanelWires.h"

#include "app/ModelParts.h"
#include "menubar/DashboardOpener.h"
#include "platform/Clock.h"
#include "watchers/Updates.h"

MenuBarViewModel::App TrayPanelWires::reads(ModelParts& parts)
{
    const Permissions& permissions = parts.permissions;
    const DayCommit& commit = parts.commit;
    const Muting& muting = parts.muting;
    return {.hasPermission = [&permissions] { return permissions.hasPermission(); },
            .mutedUntil = [&muting] { return muting.mutedUntil(); },
            .launchesAtLogin = [&permissions] { return permissions.launchesAtLogin(); },
            .chimes = [&commit] { return commit.chimesAtMilestones(); }};
}

void TrayPanelWires::wire(MenuBarViewModel& model, ModelParts& parts, const platform::Clock& clock, const Ends& ends)
{
    Permissions& permissions = parts.permissions;
    DayCommit& commit = parts.commit;
    AppModel& appModel = parts.model;
    DashboardOpener& opener = ends.opener;
    Updates& updates = ends.updates;

    QObject::connect(&model, &MenuBarViewModel::openDashboardRequested, &opener, &DashboardOpener::request);
    QObject::connect(&model, &MenuBarViewModel::launchAtLoginChosen, &permissions,
                     [&permissions](bool on) { permissions.setLaunchesAtLogin(on); });
    QObject::connect(&model, &MenuBarViewModel::chimesChosen, &commit,
                     [&commit](bool on) { commit.setChimesAtMilestones(on); });
    QObject::connect(&model, &MenuBarViewModel::notificationsRequested, &appModel,
                     [&appModel] { appModel.requestNotifications(); });
    QObject::connect(&model, &MenuBarViewModel::inputAccessRequested, &permissions,
                     [&permissions] { permissions.openPermissionSettings(); });
    QObject::connect(&model, &MenuBarViewModel::refreshRequested, &appModel,
                     [&appModel] { appModel.refreshPermissions(); });
    QObject::connect(&model, &MenuBarViewModel::settingsRequested, &appModel, [&appModel, &opener] {
        appModel.setWantsSettings(true);
        opener.request();
    });
    QObject::connect(&model, &MenuBarViewModel::copyCardRequested, &model,
                     [&model, &parts, &clock, copy = ends.copyCard] {
                         model.cardCopied(copy(parts.mascot.at(clock.now(), parts.history.streak())));
                     });
    QObject::connect(&model, &MenuBarViewModel::updateCheckRequested, &updates, [&updates] { updates.check(); });
    QObject::connect(&model, &MenuBarViewModel::quitRequested, &model, ends.quit);
}
