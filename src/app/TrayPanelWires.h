#pragma once
#include "mascot/MascotState.h"
#include "menubar/MenuBarViewModel.h"

#include <functional>
#include <optional>

class DashboardOpener;
class ModelParts;
class Updates;

// The tray panel's wires: what it reads of the model's parts, and each of its requests answered
// through them, the dashboard opener, the updates and the app's own ends. Apart from the rest of the
// composition root, so that a test reaches every wire on fakes.
namespace TrayPanelWires {

// What the panel answers with beyond the model's parts.
struct Ends {
    DashboardOpener& opener;
    Updates& updates;
    // Puts today's card, with the mascot's state, on the clipboard; true when it is there.
    std::function<bool(const std::optional<MascotState>& mascot)> copyCard;
    std::function<void()> quit;  // for real, not only the windows
};

// The panel's reads of the switches, the permission and the silence.
MenuBarViewModel::App reads(ModelParts& parts);
void wire(MenuBarViewModel& model, ModelParts& parts, const platform::Clock& clock, const Ends& ends);

} // namespace TrayPanelWires
