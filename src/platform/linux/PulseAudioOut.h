#pragma once
#include "platform/AudioMixer.h"
#include "platform/AudioOut.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace platform::native {

// The stream straight to the desktop's PulseAudio server (PipeWire's pulse server too) with a
// buffer of about 10 ms, so a key sound is out within milliseconds. libpulse's own thread asks our
// mixer for each block; the player's sound thread feeds the mixer under the mainloop's lock.
class PulseAudioOut final : public AudioOut {
public:
    PulseAudioOut();
    ~PulseAudioOut() override;

    // Whether a server answers within `timeoutMs`; never starts one.
    static bool reachable(int timeoutMs = 1000);

    bool start(int voices) override;
    void stop() override;
    bool running() const override;
    void play(int voice, Buffer buffer, bool interrupt) override;
    void silence(int voice) override;
    void setVolume(float volume) override;

    // Called on libpulse's thread as a buffer's first sample is handed to the sound server, with the
    // time until the server plays it in microseconds. For measuring latency.
    std::function<void(std::int64_t aheadUs)> firstSample;

    static constexpr int targetMs = 10;  // the sound queued in the server ahead of a new one

private:
    struct Connection;
    static void fill(pa_stream* stream, std::size_t bytes, void* self);
    static void streamState(pa_stream* stream, void* self);
    void closeStream();

    std::unique_ptr<Connection> m_connection;  // kept across streams while the server answers
    pa_stream* m_stream = nullptr;
    AudioMixer m_mixer;  // under the mainloop's lock
    bool m_primed = false;  // a sound was played since the stream opened
    std::atomic<bool> m_failed{false};
};

} // namespace platform::native
