#include "talk/Talk.h"

void Talk::afterCall(const SoundWatch::Call&, const MascotState&, const Offer&) {}

std::optional<QString> Talk::cameraWhisper() { return std::nullopt; }
