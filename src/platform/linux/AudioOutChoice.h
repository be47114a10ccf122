#pragma once
#include "platform/linux/ForwardedAudioOut.h"

namespace platform::native {

// The program's sound stream: straight to the PulseAudio server (PipeWire's pulse server too) when
// one answers, for key sounds within milliseconds; otherwise Qt's own sound output. The choice is
// made when the stream first opens, on the player's sound thread, so a start of the program never
// waits for a sound server it may not need yet; a stream that fails to open chooses again next time.
// The volume holds across starts: each backend's own starts at full volume.
class ChosenAudioOut final : public ForwardedAudioOut {
public:
    bool start(int voices) override;

    // The backend in use; none before the first start.
    const AudioOut* chosen() const { return m_out.get(); }
};

} // namespace platform::native
