#include "platform/linux/PulseAudioOut.h"

#include <pulse/context.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <algorithm>
#include <cstring>

namespace platform::native {

namespace {

const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(AudioOut::rate), 1};
constexpr int frameBytes = sizeof(float);
constexpr std::uint32_t bytesPerMs = AudioOut::rate / 1000 * frameBytes;
constexpr int waitMs = 2000;  // for the server to take a connection or a stream

// Holds the mainloop's lock for a scope.
class Locked {
public:
    explicit Locked(pa_threaded_mainloop* loop) : m_loop(loop) { pa_threaded_mainloop_lock(m_loop); }
    ~Locked() { pa_threaded_mainloop_unlock(m_loop); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    pa_threaded_mainloop* m_loop;
};

} // namespace

// One connection to the server on libpulse's own thread.
struct PulseAudioOut::Connection {
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    bool timedOut = false;

    ~Connection()
    {
        if (!loop)
            return;
        {
            Locked locked(loop);
            if (context) {
                pa_context_set_state_callback(context, nullptr, nullptr);
                pa_context_disconnect(context);
                pa_context_unref(context);
            }
        }
        pa_threaded_mainloop_stop(loop);
        pa_threaded_mainloop_free(loop);
    }

    // A connected server, or null when none answers in time. Never spawns one.
    static std::unique_ptr<Connection> open(int timeoutMs)
    {
        auto c = std::make_unique<Connection>();
        c->loop = pa_threaded_mainloop_new();
        if (!c->loop)
            return nullptr;
        pa_threaded_mainloop_set_name(c->loop, "Vantel sound");
        c->context = pa_context_new(pa_threaded_mainloop_get_api(c->loop), "Vantel");
        if (!c->context)
            return nullptr;
        pa_context_set_state_callback(c->context, [](pa_context*, void* loop) {
            pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
        }, c->loop);
        if (pa_context_connect(c->context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
            || pa_threaded_mainloop_start(c->loop) < 0)
            return nullptr;
        const bool ready = c->waitFor(timeoutMs, [&c] {
            const pa_context_state_t state = pa_context_get_state(c->context);
            return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
        }) && pa_context_get_state(c->context) == PA_CONTEXT_READY;
        return ready ? std::move(c) : nullptr;
    }

    bool ready() const
    {
        Locked locked(loop);
        return pa_context_get_state(context) == PA_CONTEXT_READY;
    }

    // Waits on the loop, under its lock, until `done` or `timeoutMs` have passed; false on the timeout.
    template <typename Done>
    bool waitFor(int timeoutMs, Done&& done)
    {
        Locked locked(loop);
        timedOut = false;
        pa_time_event* timer = pa_context_rttime_new(
            context, pa_rtclock_now() + static_cast<pa_usec_t>(timeoutMs) * 1000,
            [](pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self) {
                auto* c = static_cast<Connection*>(self);
                c->timedOut = true;
                pa_threaded_mainloop_signal(c->loop, 0);
            },
            this);
        while (!done() && !timedOut)
            pa_threaded_mainloop_wait(loop);
        if (timer)
            pa_threaded_mainloop_get_api(loop)->time_free(timer);
        return !timedOut || done();
    }
};

PulseAudioOut::PulseAudioOut() = default;

PulseAudioOut::~PulseAudioOut()
{
    stop();
    m_connection.reset();
}

bool PulseAudioOut::reachable(int timeoutMs)
{
    return Connection::open(timeoutMs) != nullptr;
}

bool PulseAudioOut::start(int voices)
{
    stop();
    if (!m_connection || !m_connection->ready())
        m_connection = Connection::open(waitMs);
    if (!m_connection)
        return false;
    {
        Locked locked(m_connection->loop);
        m_mixer = AudioMixer(voices, AudioMixer::streamLead);
        m_primed = false;
        m_failed.store(false, std::memory_order_release);
        m_stream = pa_stream_new(m_connection->context, "Vantel sounds", &spec, nullptr);
        if (!m_stream)
            return false;
        // A short queue in the server, topped up in small blocks. Prebuffering stays on (one block) so a
        // stream starved on a busy machine waits for its next block instead of skipping ahead of it.
        pa_buffer_attr attr;
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.tlength = targetMs * bytesPerMs;
        attr.minreq = 2 * bytesPerMs;
        attr.prebuf = attr.minreq;
        attr.fragsize = static_cast<std::uint32_t>(-1);
        pa_stream_set_state_callback(m_stream, streamState, this);
        pa_stream_set_write_callback(m_stream, fill, this);
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING
                                                          | PA_STREAM_AUTO_TIMING_UPDATE);
        if (pa_stream_connect_playback(m_stream, nullptr, &attr, flags, nullptr, nullptr) < 0) {
            closeStream();
            return false;
        }
    }
    const bool ready = m_connection->waitFor(waitMs, [this] {
        const pa_stream_state_t state = pa_stream_get_state(m_stream);
        return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
    });
    Locked locked(m_connection->loop);
    if (!ready || pa_stream_get_state(m_stream) != PA_STREAM_READY) {
        closeStream();
        return false;
    }
    return true;
}

void PulseAudioOut::closeStream()
{
    if (m_stream) {
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    m_mixer = AudioMixer();
}

void PulseAudioOut::stop()
{
    if (!m_connection)
        return;
    Locked locked(m_connection->loop);
    closeStream();
}

bool PulseAudioOut::running() const
{
    return m_stream && !m_failed.load(std::memory_order_acquire);
}

void PulseAudioOut::play(int voice, Buffer buffer, bool interrupt)
{
    if (!m_connection)
        return;
    Locked locked(m_connection->loop);
    m_mixer.play(voice, std::move(buffer), interrupt);
    // What the server already asks for goes out now rather than at its next request; a new stream's
    // first block waits for its first sound and carries it (after the lead), since a sink that was idle
    // may not ask again for a long while.
    m_primed = true;
    if (m_stream && pa_stream_get_state(m_stream) == PA_STREAM_READY) {
        const std::size_t writable = pa_stream_writable_size(m_stream);
        if (writable != static_cast<std::size_t>(-1) && writable > 0)
            fill(m_stream, writable, this);
    }
}

void PulseAudioOut::silence(int voice)
{
    if (!m_connection)
        return;
    Locked locked(m_connection->loop);
    m_mixer.silence(voice);
}

void PulseAudioOut::setVolume(float volume)
{
    if (!m_connection)
        return;
    Locked locked(m_connection->loop);
    m_mixer.setVolume(volume);
}

void PulseAudioOut::streamState(pa_stream* stream, void* self)
{
    auto* out = static_cast<PulseAudioOut*>(self);
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
        out->m_failed.store(true, std::memory_order_release);
    pa_threaded_mainloop_signal(out->m_connection->loop, 0);
}

// Under the lock, on libpulse's thread when the server wants `bytes` more, or on the sound thread
// as a sound is played.
void PulseAudioOut::fill(pa_stream* stream, std::size_t bytes, void* self)
{
    auto* out = static_cast<PulseAudioOut*>(self);
    // Nothing sounding, nothing sent: the stream runs dry and the server stops asking until the next
    // sound refills it, instead of waking this thread every couple of milliseconds for silence.
    if (!out->m_primed || out->m_mixer.idle())
        return;
    while (bytes >= frameBytes) {
        void* data = nullptr;
        std::size_t size = bytes;
        if (pa_stream_begin_write(stream, &data, &size) < 0 || !data)
            return;
        const std::size_t frames = std::min(size, bytes) / frameBytes;
        auto* samples = static_cast<float*>(data);
        const long began = out->m_mixer.render(samples, frames);
        for (std::size_t i = 0; i < frames; ++i)
            samples[i] = std::clamp(samples[i], -1.0f, 1.0f);
        if (began >= 0 && out->firstSample) {
            pa_usec_t latency = 0;
            int negative = 0;
            if (pa_stream_get_latency(stream, &latency, &negative) < 0 || negative)
                latency = pa_bytes_to_usec(pa_stream_get_buffer_attr(stream)->tlength, &spec);
            out->firstSample(static_cast<std::int64_t>(latency) + began * 1000000LL / rate);
        }
        if (pa_stream_write(stream, data, frames * frameBytes, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return;
        bytes -= frames * frameBytes;
    }
}

} // namespace platform::native
