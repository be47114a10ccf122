#pragma once
#include "platform/AudioOut.h"

#include <vector>

namespace platform::fake {

// Records what a player asks of its stream, buffer by buffer and voice by voice.
class FakeAudioOut final : public AudioOut {
public:
    struct Played {
        int voice = 0;
        Buffer buffer;
        bool interrupt = false;
    };

    bool start(int voices) override
    {
        ++starts;
        if (refuse)
            return false;
        m_voices = voices;
        m_running = true;
        return true;
    }
    void stop() override
    {
        if (m_voices > 0)
            ++stops;
        m_voices = 0;
        m_running = false;
    }
    bool running() const override { return m_running; }
    void play(int voice, Buffer buffer, bool interrupt) override
    {
        played.push_back({voice, std::move(buffer), interrupt});
    }
    void silence(int voice) override { silenced.push_back(voice); }
    void setVolume(float v) override { volume = v; }

    bool open() const { return m_voices > 0; }
    int voices() const { return m_voices; }
    // As if the sound server dropped the stream.
    void fail() { m_running = false; }

    bool refuse = false;  // start() fails while set
    int starts = 0;
    int stops = 0;
    float volume = 1;
    std::vector<Played> played;
    std::vector<int> silenced;

private:
    int m_voices = 0;
    bool m_running = false;
};

} // namespace platform::fake
