#pragma once

class Chimes;
class ModelParts;
class SettingsPageModel;
class TypingSounds;
namespace platform {
class Defaults;
}

// The settings page's wires: keeps its model current from the model's parts and answers each of its
// requests through them, the typing sounds and the chimes. Apart from the rest of the settings'
// wiring, which needs the whole desktop, so that a test reaches every wire on fakes.
namespace SettingsPageWires {
void wire(SettingsPageModel& model, ModelParts& parts, TypingSounds& typing, Chimes& chimes,
          platform::Defaults& defaults);
}
