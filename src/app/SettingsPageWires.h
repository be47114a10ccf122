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
// Every wire of the page, `storeChoices` among them.
void wire(SettingsPageModel& model, ModelParts& parts, TypingSounds& typing, Chimes& chimes,
          platform::Defaults& defaults);
// The settings the user chooses on the page are stored, and what a change sets off goes back to the
// page's model as its own requests (the chime, the flash guard, the typing sounds, the grant of
// notifications) and as the new language of its title.
void storeChoices(SettingsPageModel& model, platform::Defaults& defaults);
}
