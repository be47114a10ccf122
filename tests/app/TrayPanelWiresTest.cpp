// Every request of the tray's panel reaches the part that answers it, and every state it reads comes
// from its part, through the wiring the program uses: a wire left out fails here instead of leaving
// a row that does nothing.
#include "EachWire.h"

#include "app/ModelParts.h"
#include "app/TrayPanelWires.h"
#include "menubar/DashboardOpener.h"
#include "menubar/MenuBarViewModel.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeAppUpdates.h"
#include "watchers/Updates.h"
#include "support/ModelRig.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

using PanelAction = MenuBarViewModel::Action;

// The panel's view-model over the model's parts on fakes, wired as the program wires it; the app's
// own ends count what reaches them.
struct WiredPanel {
    WiredPanel()
    {
        TrayPanelWires::wire(model, parts, rig.clock,
                             {.opener = opener, .updates = updates,
                              .copyCard = [this](const std::optional<MascotState>& mascot) {
                                  copiedWith = mascot;
                                  return true;
                              },
                              .quit = [this] { ++quits; }});
    }

    ModelRig rig;
    ModelParts parts{rig.services()};
    DashboardOpener opener;
    QSignalSpy dashboards{&opener, &DashboardOpener::openDashboard};
    platform::fake::FakeAppUpdates feed;
    int updateChecks = 0;
    Updates updates{{.clock = rig.clock, .defaults = rig.defaults, .feed = feed, .current = QStringLiteral("2.9")}};
    QMetaObject::Connection checks = QObject::connect(&updates, &Updates::activateRequested, [this] { ++updateChecks; });
    std::optional<MascotState> copiedWith;
    int quits = 0;
    MenuBarViewModel model{{.store = rig.store, .defaults = rig.defaults, .settings = rig.settings,
                            .clock = rig.clock, .app = TrayPanelWires::reads(parts), .later = {},
                            .compact = [](qint64 n) { return QString::number(n); }}};
    QSignalSpy help{&parts.permissions, &Permissions::permissionHelp};
};

// Whether the panel shows the row checked.
bool checked(WiredPanel& w, PanelAction action)
{
    for (const auto& row : w.model.rows([](const QDateTime&) { return QString(); }))
        if (row.action == action)
            return row.checked;
    return false;
}

const Wire<WiredPanel> panelWires[] = {
    // What it asks.
    {"the launch-at-login row", {},
     [](WiredPanel& w) { w.model.perform(PanelAction::launchAtLogin); },
     [](WiredPanel& w) { return w.rig.loginItem.isEnabled(); }},
    {"the chime row", {},
     [](WiredPanel& w) { w.model.perform(PanelAction::chime); },
     [](WiredPanel& w) { return !w.parts.commit.chimesAtMilestones() && !w.rig.defaults.get(platform::keys::milestoneChime); }},
    {"the break reminder switched on asks for notifications",
     [](WiredPanel& w) { w.rig.defaults.set(platform::keys::breakReminders, false); },
     [](WiredPanel& w) { w.model.perform(PanelAction::breakReminder); },
     [](WiredPanel& w) { return w.rig.desktop.requests == 1; }},
    {"the settings row", {},
     [](WiredPanel& w) { w.model.perform(PanelAction::settings); },
     [](WiredPanel& w) { return w.parts.model.wantsSettings() && w.dashboards.size() == 1; }},
    {"the open dashboard row", {},
     [](WiredPanel& w) { w.model.perform(PanelAction::openDashboard); },
     [](WiredPanel& w) { return w.dashboards.size() == 1 && !w.parts.model.wantsSettings(); }},
    {"the copy row copies the card with the mascot as it is now", {},
     [](WiredPanel& w) { w.model.perform(PanelAction::copyCard); },
     [](WiredPanel& w) {
         return w.copiedWith == w.parts.mascot.at(w.rig.clock.now(), w.parts.history.streak()) && w.model.copied();
     }},
    {"the update row", {},
     [](WiredPanel& w) { w.model.perform(PanelAction::update); },
     [](WiredPanel& w) { return w.updateChecks == 1; }},
    {"the quit row", {},
     [](WiredPanel& w) { w.model.perform(PanelAction::quit); },
     [](WiredPanel& w) { return w.quits == 1; }},
    {"allow input access: its help comes back",
     [](WiredPanel& w) { w.rig.input.setAccess(platform::InputTap::Access::missing, QStringLiteral("join input")); },
     [](WiredPanel& w) { w.model.askInputAccess(); },
     [](WiredPanel& w) { return w.help.size() == 1 && w.help.at(0).at(0).toString() == QStringLiteral("join input"); }},
    {"the panel opening reads the desktop's answers again",
     [](WiredPanel& w) { (void)w.rig.loginItem.setEnabled(true); },
     [](WiredPanel& w) { w.model.refresh(); },
     [](WiredPanel& w) { return w.parts.permissions.launchesAtLogin(); }},
    // What it reads.
    {"the launch-at-login row's check", {},
     [](WiredPanel& w) { w.parts.permissions.setLaunchesAtLogin(true); },
     [](WiredPanel& w) { return checked(w, PanelAction::launchAtLogin); }},
    {"the chime row's check",
     [](WiredPanel& w) { w.parts.commit.setChimesAtMilestones(false); },
     [](WiredPanel& w) { w.parts.commit.setChimesAtMilestones(true); },
     [](WiredPanel& w) { return checked(w, PanelAction::chime); }},
    {"the mute", {},
     [](WiredPanel& w) { w.parts.muting.mute(60); },
     [](WiredPanel& w) { return w.model.silenced(); }},
    {"the missing input access",
     {},
     [](WiredPanel& w) {
         w.rig.input.setAccess(platform::InputTap::Access::missing, QStringLiteral("join input"));
         w.parts.permissions.checkIfDue(w.rig.clock.now().addSecs(10));
     },
     [](WiredPanel& w) { return w.model.asksPermission(); }},
};

} // namespace

TEST(TrayPanelWires, EachRequestAndEachReadReachesItsPart)
{
    expectEachWireReached<WiredPanel>(panelWires);
}
