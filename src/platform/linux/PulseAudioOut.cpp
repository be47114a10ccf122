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
        m_written = 0;
        m_settled = 0;
        m_askedTimingAt = 0;
        m_failed.store(false, std::memory_order_release);
        m_stream = pa_stream_new(m_connection->context, "Vantel sounds", &spec, nullptr);
        if (!m_stream)
            return false;
        // The server asks for more each time another `requestMs` has played, and gives its sink a
        // short buffer behind ours: (tlength - 2 minreq) / 2. Prebuffering stays on, briefly, so a
        // stream that ran dry waits for its next sound instead of skipping ahead of it.
        pa_buffer_attr attr;
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.tlength = 2 * (requestMs + sinkMs) * bytesPerMs;
        attr.minreq = requestMs * bytesPerMs;
        attr.prebuf = 2 * bytesPerMs;
        attr.fragsize = static_cast<std::uint32_t>(-1);
        pa_stream_set_state_callback(m_stream, streamState, this);
        pa_stream_set_write_callback(m_stream, fill, this);
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING);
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
    askTiming();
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
    m_written = 0;
    m_settled = 0;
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
    change(voice, std::move(buffer), interrupt, false);
}

void PulseAudioOut::silence(int voice)
{
    change(voice, nullptr, true, true);
}

void PulseAudioOut::setVolume(float volume)
{
    if (!m_connection)
        return;
    Locked locked(m_connection->loop);
    if (!m_stream || pa_stream_get_state(m_stream) != PA_STREAM_READY) {
        m_mixer.setVolume(volume);
        return;
    }
    if (volume == m_mixer.volume())
        return;
    const std::int64_t ahead = writtenAheadUs();
    const Frame from = changeFrom(ahead);
    m_mixer.setVolume(volume);
    write(from, m_written, ahead);
}

// Plays or silences a voice from the first frame the server will still read, writing the mix again
// from there over what was queued, and on to a queue's length ahead where a sound goes on.
void PulseAudioOut::change(int voice, Buffer buffer, bool interrupt, bool silence)
{
    if (!m_connection)
        return;
    Locked locked(m_connection->loop);
    const bool ready = m_stream && pa_stream_get_state(m_stream) == PA_STREAM_READY;
    const std::int64_t ahead = ready ? writtenAheadUs() : 0;
    const Frame from = ready ? changeFrom(ahead) : m_written;
    if (silence)
        m_mixer.silenceAt(from, voice);
    else if (m_mixer.playAt(from, voice, std::move(buffer), interrupt) < 0)
        return;
    if (!ready)
        return;
    write(from, std::max(m_written, std::min(m_mixer.end(), from + queueMs * rate / 1000)), ahead);
    askTiming();
}

// The server's read position for the next change, asked for at most every `timingMs` as sounds play
// rather than on libpulse's timer, which wakes its thread a dozen times after each sound; libpulse
// interpolates between answers, and its stream's start and end reports.
void PulseAudioOut::askTiming()
{
    const pa_usec_t now = pa_rtclock_now();
    if (m_askedTimingAt != 0 && now - m_askedTimingAt < timingMs * 1000)
        return;
    m_askedTimingAt = now;
    if (pa_operation* asked = pa_stream_update_timing_info(m_stream, nullptr, nullptr))
        pa_operation_unref(asked);
}

// The time until the server plays a sample written now at m_written, as far as its last timing
// report and the time since tell. Before the first report only the sink's buffer is known.
std::int64_t PulseAudioOut::writtenAheadUs() const
{
    pa_usec_t latency = 0;
    int negative = 0;
    if (pa_stream_get_latency(m_stream, &latency, &negative) < 0)
        return sinkMs * 1000;
    return negative ? 0 : static_cast<std::int64_t>(latency);
}

// The first frame a change can reach: what of ours the server has not yet handed to its sink starts
// there, less the lead kept against its estimate. The end of what was written when the queue has run
// out or is about to, so the next sound follows straight on.
PulseAudioOut::Frame PulseAudioOut::changeFrom(std::int64_t writtenAheadUs)
{
    const pa_timing_info* timing = pa_stream_get_timing_info(m_stream);
    const std::int64_t sinkUs = timing ? static_cast<std::int64_t>(timing->sink_usec) : sinkMs * 1000;
    const Frame queued = std::max<std::int64_t>(writtenAheadUs - sinkUs, 0) * rate / 1000000;
    const Frame from = std::clamp(m_written - queued + leadMs * rate / 1000, m_settled, m_written);
    m_settled = from;
    m_mixer.forget(from);
    return from;
}

// Renders [from, to) of the mix and writes it at its place in the server's queue, over whatever was
// there; reports the sounds that start in it.
void PulseAudioOut::write(Frame from, Frame to, std::int64_t writtenAheadUs)
{
    const Frame writtenBefore = m_written;
    for (Frame at = from; at < to;) {
        void* data = nullptr;
        std::size_t size = static_cast<std::size_t>(to - at) * frameBytes;
        if (pa_stream_begin_write(m_stream, &data, &size) < 0 || !data)
            return;
        const Frame frames = std::min<Frame>(static_cast<Frame>(size / frameBytes), to - at);
        auto* samples = static_cast<float*>(data);
        m_mixer.renderAt(at, samples, static_cast<std::size_t>(frames));
        for (Frame i = 0; i < frames; ++i)
            samples[i] = std::clamp(samples[i], -1.0f, 1.0f);
        // Relative to the write index, which stands at m_written: the server and libpulse count what
        // is queued right only for relative seeks, and would ask again for every frame written over.
        if (pa_stream_write(m_stream, data, static_cast<std::size_t>(frames) * frameBytes, nullptr,
                            (at - m_written) * frameBytes, PA_SEEK_RELATIVE) < 0) {
            pa_stream_cancel_write(m_stream);
            return;
        }
        m_written = at + frames;
        at += frames;
    }
    const Frame began = m_mixer.reportStart(from, to);
    if (began >= 0 && firstSample)
        firstSample(writtenAheadUs + (began - writtenBefore) * 1000000 / rate);
}

void PulseAudioOut::streamState(pa_stream* stream, void* self)
{
    auto* out = static_cast<PulseAudioOut*>(self);
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
        out->m_failed.store(true, std::memory_order_release);
    pa_threaded_mainloop_signal(out->m_connection->loop, 0);
}

// Under the lock, on libpulse's thread when the server wants `bytes` more: what still sounds past
// the end of what was written, up to a queue's length ahead of the server. Nothing sounding, nothing
// sent: the stream runs dry and the server stops asking until the next sound refills it.
void PulseAudioOut::fill(pa_stream* stream, std::size_t bytes, void* self)
{
    auto* out = static_cast<PulseAudioOut*>(self);
    const std::int64_t ahead = out->writtenAheadUs();
    const Frame queued = ahead * rate / 1000000;
    const Frame asked = std::max<Frame>(static_cast<Frame>(bytes / frameBytes), queueMs * rate / 1000 - queued);
    const Frame to = std::min(out->m_written + asked, out->m_mixer.end());
    if (stream != out->m_stream || to <= out->m_written)
        return;
    out->write(out->m_written, to, ahead);
}

} // namespace platform::native
