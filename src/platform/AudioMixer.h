#pragma once
#include "platform/AudioOut.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace platform {

// The mix behind an audio stream: per voice a queue of float buffers, summed at one volume. Every
// buffer sounds from a start frame on the stream's own clock, so any span of the mix can be rendered
// again after a change, as a stream that writes far ahead must do. Not thread-safe: the stream's owner
// feeds it and renders from it on one thread.
class AudioMixer {
public:
    using Frame = std::int64_t;

    // A new stream leads with `leadFrames` of silence before any voice sounds: a sound server may
    // drop the first moment of a stream that starts loud, and with it the start of the first sound.
    explicit AudioMixer(int voices = 0, std::size_t leadFrames = 0)
        : m_voices(static_cast<std::size_t>(voices > 0 ? voices : 0)), m_lead(static_cast<Frame>(leadFrames)) {}

    static constexpr std::size_t streamLead = AudioOut::rate / 200;  // 5 ms

    int voices() const { return static_cast<int>(m_voices.size()); }
    void setVolume(float volume) { m_volume = volume; }
    float volume() const { return m_volume; }

    // On the stream's clock. The buffer starts at `at` (never before the lead), or after what the voice
    // still plays then unless `interrupt` cuts that off at `at`. Returns the frame it starts at, or -1
    // when ignored (a bad voice or an empty buffer).
    Frame playAt(Frame at, int voice, AudioOut::Buffer buffer, bool interrupt);
    // Cuts off whatever the voice plays from `at` on.
    void silenceAt(Frame at, int voice);
    // Writes frames [from, from + frames) of the mix as it stands; silence where nothing plays.
    void renderAt(Frame from, float* out, std::size_t frames) const;
    // The frame after the last one any voice sounds in; 0 when nothing was ever played.
    Frame end() const;
    // The earliest start in [from, to) of a buffer not reported before, or -1; each start is reported
    // once, however often its span is rendered.
    Frame reportStart(Frame from, Frame to);
    // Drops the buffers done before `frame`, which will not be rendered again.
    void forget(Frame frame);

    // The same as a stream that renders each period once, in order, from frame 0: playing and
    // silencing take effect at the next frame rendered.
    void play(int voice, AudioOut::Buffer buffer, bool interrupt) { playAt(m_next, voice, std::move(buffer), interrupt); }
    void silence(int voice) { silenceAt(m_next, voice); }
    // Writes the next `frames` frames. Returns the offset of the first frame of a buffer that began in
    // this period, or -1 when none did.
    long render(float* out, std::size_t frames);
    bool idle() const { return end() <= m_next; }

private:
    struct Sounding {
        AudioOut::Buffer buffer;
        Frame start = 0;
        Frame end = 0;  // the buffer's own end, or where it was cut off
        bool reported = false;
    };
    using Voice = std::deque<Sounding>;

    std::vector<Voice> m_voices;
    Frame m_lead = 0;
    Frame m_next = 0;  // the next frame render() writes
    float m_volume = 1;
};

} // namespace platform
