#pragma once
#include "platform/AudioOut.h"

#include <memory>

namespace platform::native {

// A stream that hands every call to another one, made at its first start by the class below; closed
// until then. It keeps the volume to give the stream it makes.
class ForwardedAudioOut : public AudioOut {
public:
    void stop() override
    {
        if (m_out)
            m_out->stop();
    }
    bool running() const override { return m_out && m_out->running(); }
    void play(int voice, Buffer buffer, bool interrupt) override
    {
        if (m_out)
            m_out->play(voice, std::move(buffer), interrupt);
    }
    void silence(int voice) override
    {
        if (m_out)
            m_out->silence(voice);
    }
    void setVolume(float volume) override
    {
        m_volume = volume;
        if (m_out)
            m_out->setVolume(volume);
    }

protected:
    std::unique_ptr<AudioOut> m_out;
    float m_volume = 1.0f;
};

} // namespace platform::native
