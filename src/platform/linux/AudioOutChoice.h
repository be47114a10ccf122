#pragma once
#include "platform/AudioOut.h"

#include <memory>

namespace platform::native {

// The program's sound stream: straight to the PulseAudio server (PipeWire's pulse server too) when
// one answers, for key sounds within milliseconds; otherwise Qt's own sound output. The choice is
// made when the stream first opens, on the player's sound thread, so a start of the program never
// waits for a sound server it may not need yet; a stream that fails to open chooses again next time.
class ChosenAudioOut final : public AudioOut {
public:
    bool start(int voices) override;
    void stop() override;
    bool running() const override;
    void play(int voice, Buffer buffer, bool interrupt) override;
    void silence(int voice) override;
    void setVolume(float volume) override;

    // The backend in use; none before the first start.
    const AudioOut* chosen() const { return m_out.get(); }

private:
    std::unique_ptr<AudioOut> m_out;
    float m_volume = 1.0f;
};

std::unique_ptr<AudioOut> makeAudioOut();

} // namespace platform::native
