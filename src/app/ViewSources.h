#pragma once
#include "app/ModelPart.h"
#include "dashboard/DashboardServices.h"
#include "menubar/MenuBarItem.h"

#include <memory>

class ModelParts;
namespace platform {
class Clock;
class Defaults;
}

// What the views read of the model, and the small views' models wired over it: each view is handed
// the part it shows, through the narrow services or the model it declares, and follows that part's
// own signal. The composition root builds the views with these, and so do the views' tests.
namespace ViewSources {

// Key capture, for the dashboard's banner: its state kept current, its request answered.
std::unique_ptr<KeyAccessModel> keyAccess(ModelParts& parts);
// The work session, for the header's tiredness meter.
TirednessMeter::Session tiredness(const ModelParts& parts);
// The silence menu's model over the mute, its requests answered by it.
ShushMenuModel* silenceMenu(ModelParts& parts, platform::Defaults& defaults, const platform::Clock& clock,
                            std::function<void(Chime)> play, const QString& name, QObject* parent);
// A request for the settings card, taken by the dashboard.
DashboardServices::SettingsRequest settingsRequest(ModelParts& parts);
// The presses held back from the store, for the tray's count.
MenuBarItem::Held held(const ModelParts& parts);

// What the tray panel shows: its rows and the mascot's status line.
ModelPart::Follow panelChanges(const ModelParts& parts);

} // namespace ViewSources
