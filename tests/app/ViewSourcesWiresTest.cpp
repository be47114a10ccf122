// Every source the dashboard's smaller views and the tray item are handed reads the part that holds
// it, and every request among them reaches that part, through the sources the program builds.
#include "EachWire.h"
#include "WiredParts.h"

#include "app/ViewSources.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The parts on fakes, the views' sources over them, and what the follows among them were told.
struct WiredSources : WiredParts {
    WiredSources()
    {
        QObject::connect(access.get(), &KeyAccessModel::changed, [this] { ++permissionChanges; });
        QObject::connect(access.get(), &KeyAccessModel::helpTold, [this](const QString& help) { helpTold = help; });
        tiredness.onChange(&receiver, [this] { ++sessionChanges; });
        settingsRequest.onAsk(&receiver, [this] { ++settingsAsked; });
        held.onChange(&receiver, [this] { ++heldChanges; });
        ViewSources::panelChanges(parts)(&receiver, [this] { ++panelChanges; });
    }
    QList<ShushMenuModel::Entry> entries() const
    {
        return silence.entries([](const QDateTime& at) { return at.toUTC().toString(QStringLiteral("HH:mm")); });
    }
    bool has(const QString& title) const
    {
        for (const auto& entry : entries())
            if (entry.title.written() == title)
                return true;
        return false;
    }
    void choose(const QString& title)
    {
        for (const auto& entry : entries())
            if (entry.title.written() == title)
                return silence.perform(entry);
        ADD_FAILURE() << "no entry " << title.toStdString();
    }
    void missingAccess(platform::InputTap::Access access = platform::InputTap::Access::missing)
    {
        rig.input.setAccess(access, QStringLiteral("join input"));
        parts.permissions.checkIfDue(rig.clock.now().addSecs(10));
    }

    QObject receiver;
    std::unique_ptr<KeyAccessModel> access = ViewSources::keyAccess(parts);
    TirednessMeter::Session tiredness = ViewSources::tiredness(parts);
    ShushMenuModel& silence = *ViewSources::silenceMenu(parts, rig.defaults, rig.clock, [](Chime) {},
                                                        QStringLiteral("razare"), &receiver);
    DashboardServices::SettingsRequest settingsRequest = ViewSources::settingsRequest(parts);
    MenuBarItem::Held held = ViewSources::held(parts);
    int permissionChanges = 0;
    QString helpTold;
    int sessionChanges = 0;
    int settingsAsked = 0;
    int heldChanges = 0;
    int panelChanges = 0;
};

const Wire<WiredSources> sourceWires[] = {
    // The dashboard's banner.
    {"the banner: the grant missing", {},
     [](WiredSources& w) { w.missingAccess(); },
     [](WiredSources& w) { return !w.access->state().granted && w.permissionChanges > 0; }},
    {"the banner: keys from some apps only", {},
     [](WiredSources& w) { w.missingAccess(platform::InputTap::Access::partial); },
     [](WiredSources& w) { return w.access->state().reach == KeyAccessModel::Reach::someApps; }},
    {"the banner: time at the computer counted once the session tells the idle time",
     [](WiredSources& w) {
         w.rig.input.setSecondsSinceInput(1e9);
         w.missingAccess(platform::InputTap::Access::partial);
     },
     [](WiredSources& w) {
         w.rig.input.setSecondsSinceInput(1.0);
         w.parts.permissions.checkIfDue(w.rig.clock.now().addSecs(20));
     },
     [](WiredSources& w) { return w.access->state().timeCounted; }},
    {"the banner's button asks for key capture, and its help comes back",
     [](WiredSources& w) { w.missingAccess(); },
     [](WiredSources& w) { w.access->ask(); },
     [](WiredSources& w) { return w.helpTold == QStringLiteral("join input"); }},
    // The header's meter.
    {"the meter: the fatigue of work", {},
     [](WiredSources& w) { w.type(20 * 60); },
     [](WiredSources& w) {
         return w.tiredness.fatigue() > 0 && w.tiredness.fatigue() == w.parts.session.fatigue() && w.sessionChanges > 0;
     }},
    {"the meter: a rest", [](WiredSources& w) { w.type(60); },
     [](WiredSources& w) { w.pause(60); },
     [](WiredSources& w) { return w.tiredness.resting(); }},
    {"the meter: the freshness after a long rest", [](WiredSources& w) { w.type(60); },
     [](WiredSources& w) {
         w.sleep(7199);
         w.type(1);
     },
     [](WiredSources& w) { return w.tiredness.freshness() > 0; }},
    // The silence menu.
    {"the silence menu: the mute's end", {},
     [](WiredSources& w) { w.parts.muting.mute(30); },
     [](WiredSources& w) { return w.has(QStringLiteral("silent until 08:30")); }},
    {"the silence menu: a silence chosen", {},
     [](WiredSources& w) { w.choose(QStringLiteral("stfu for 1 hour")); },
     [](WiredSources& w) { return w.parts.muting.mutedUntil() == w.rig.clock.now().addSecs(3600); }},
    {"the silence menu: let it talk",
     [](WiredSources& w) { w.parts.muting.mute(30); },
     [](WiredSources& w) { w.choose(QStringLiteral("let razare talk again")); },
     [](WiredSources& w) { return !w.parts.muting.mutedUntil(); }},
    // The settings card asked for from elsewhere, taken by the dashboard.
    {"the dashboard takes a request for the settings", {},
     [](WiredSources& w) { w.parts.model.setWantsSettings(true); },
     [](WiredSources& w) { return w.settingsAsked == 1 && w.settingsRequest.take() && !w.parts.model.wantsSettings(); }},
    // The tray item and the tray panel.
    {"the tray's count holds the presses not yet stored", {},
     [](WiredSources& w) { w.type(3); },
     [](WiredSources& w) { return w.held.count() == w.parts.commit.countedAndHeld() && w.held.count() >= 3 && w.heldChanges > 0; }},
    {"the tray panel follows the mute", {},
     [](WiredSources& w) { w.parts.muting.mute(30); },
     [](WiredSources& w) { return w.panelChanges > 0; }},
};

} // namespace

TEST(ViewSourcesWires, EachSourceReadsItsPartAndEachRequestReachesIt)
{
    expectEachWireReached<WiredSources>(sourceWires);
}
