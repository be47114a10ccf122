#pragma once
#include "platform/AudioOut.h"

#include <memory>

namespace platform::native {

// The program's sound stream: straight to the PulseAudio server (PipeWire's pulse server too) when
// one answers, for key sounds within milliseconds; otherwise Qt's own sound output.
std::unique_ptr<AudioOut> makeAudioOut();

} // namespace platform::native
