#pragma once
#include "platform/AudioOut.h"

#include <cstddef>
#include <deque>
#include <vector>

namespace platform {

// The mix behind an audio stream: per voice a queue of float buffers, summed at one volume. Not
// thread-safe: the stream's owner feeds it and renders from it on one thread.
class AudioMixer {
public:
    // A new stream leads with `leadFrames` of silence before any voice sounds: a sound server may
    // drop the first moment of a stream that starts loud, and with it the start of the first sound.
    explicit AudioMixer(int voices = 0, std::size_t leadFrames = 0)
        : m_voices(static_cast<std::size_t>(voices > 0 ? voices : 0)), m_lead(leadFrames) {}

    static constexpr std::size_t streamLead = AudioOut::rate / 200;  // 5 ms

    int voices() const { return static_cast<int>(m_voices.size()); }
    void play(int voice, AudioOut::Buffer buffer, bool interrupt);
    void silence(int voice);
    void setVolume(float volume) { m_volume = volume; }
    float volume() const { return m_volume; }

    // Writes the next `frames` frames; silence where nothing plays. Returns the offset of the first
    // frame of a buffer that began in this period, or -1 when none did.
    long render(float* out, std::size_t frames);
    bool idle() const;

private:
    struct Voice {
        std::deque<AudioOut::Buffer> queue;
        std::size_t position = 0;  // into queue.front()
        bool fresh = false;        // queue.front() has not sounded yet
    };
    long mix(float* out, std::size_t frames);

    std::vector<Voice> m_voices;
    std::size_t m_lead = 0;  // silent frames still to come before the voices
    float m_volume = 1;
};

} // namespace platform
