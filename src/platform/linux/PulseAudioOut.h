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

// The stream straight to the desktop's PulseAudio server (PipeWire's pulse server too). What sounds
// is written ahead whole, up to a third of a second, so libpulse's own thread wakes about twice a key
// rather than every couple of milliseconds while sounds play. A new sound, or a voice cut off, takes
// effect a few milliseconds after the server's read position: the mix is rendered again from there
// and written over what was queued, which the server takes back from its sink. The player's sound
// thread feeds the mixer under the mainloop's lock.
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

    // Called under the mainloop's lock, on the sound thread or libpulse's, as a buffer's first sample
    // is handed to the sound server, with the time until the server plays it in microseconds. For
    // measuring latency.
    std::function<void(std::int64_t aheadUs)> firstSample;

    static constexpr int queueMs = 300;    // written ahead of the server's read position at most
    static constexpr int requestMs = 200;  // the server asks for more each time this much has played
    static constexpr int sinkMs = 3;       // asked of the server: its own buffer after ours
    static constexpr int leadMs = 5;       // after the read position, where a change takes effect
    static constexpr int timingMs = 250;   // the most often the server's position is asked for

private:
    using Frame = AudioMixer::Frame;
    struct Connection;
    static void fill(pa_stream* stream, std::size_t bytes, void* self);
    static void streamState(pa_stream* stream, void* self);
    void closeStream();
    std::int64_t writtenAheadUs() const;
    Frame changeFrom(std::int64_t writtenAheadUs);
    void change(int voice, Buffer buffer, bool interrupt, bool silence);
    void write(Frame from, Frame to, std::int64_t writtenAheadUs);
    void askTiming();

    std::unique_ptr<Connection> m_connection;  // kept across streams while the server answers
    pa_stream* m_stream = nullptr;
    // Under the mainloop's lock. Frames count on the stream's clock from its first written frame.
    AudioMixer m_mixer;
    Frame m_written = 0;  // the server's write index: the frame after the last one written
    Frame m_settled = 0;  // written for good: no change reaches before it any more
    std::uint64_t m_askedTimingAt = 0;  // on libpulse's clock, in microseconds
    std::atomic<bool> m_failed{false};
};

} // namespace platform::native
