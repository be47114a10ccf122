#include "platform/AudioMixer.h"

#include <algorithm>

namespace platform {

AudioMixer::Frame AudioMixer::playAt(Frame at, int voice, AudioOut::Buffer buffer, bool interrupt)
{
    if (voice < 0 || voice >= voices() || !buffer || buffer->empty())
        return -1;
    at = std::max(at, m_lead);
    if (interrupt)
        silenceAt(at, voice);
    Voice& v = m_voices[static_cast<std::size_t>(voice)];
    const Frame start = v.empty() ? at : std::max(at, v.back().end);
    const Frame length = static_cast<Frame>(buffer->size());
    v.push_back(Sounding{std::move(buffer), start, start + length, false});
    return start;
}

// Later sounds go; one that sounds at `at` stops there.
void AudioMixer::silenceAt(Frame at, int voice)
{
    if (voice < 0 || voice >= voices())
        return;
    Voice& v = m_voices[static_cast<std::size_t>(voice)];
    while (!v.empty() && v.back().start >= at)
        v.pop_back();
    if (!v.empty())
        v.back().end = std::min(v.back().end, at);
}

void AudioMixer::renderAt(Frame from, float* out, std::size_t frames) const
{
    std::fill(out, out + frames, 0.0f);
    const Frame to = from + static_cast<Frame>(frames);
    for (const Voice& v : m_voices) {
        for (const Sounding& s : v) {
            if (s.start >= to)
                break;
            const Frame begin = std::max(from, s.start);
            const Frame stop = std::min(to, s.end);
            if (begin >= stop)
                continue;
            const float* in = s.buffer->data() + (begin - s.start);
            float* at = out + (begin - from);
            for (Frame i = 0; i < stop - begin; ++i)
                at[i] += in[i];
        }
    }
    if (m_volume != 1.0f)
        for (std::size_t i = 0; i < frames; ++i)
            out[i] *= m_volume;
}

AudioMixer::Frame AudioMixer::end() const
{
    Frame last = 0;
    for (const Voice& v : m_voices)
        if (!v.empty())
            last = std::max(last, v.back().end);
    return last;
}

AudioMixer::Frame AudioMixer::reportStart(Frame from, Frame to)
{
    Frame first = -1;
    for (Voice& v : m_voices) {
        for (Sounding& s : v) {
            if (s.start >= to)
                break;
            if (s.start < from || s.reported || s.end <= s.start)
                continue;
            s.reported = true;
            if (first < 0 || s.start < first)
                first = s.start;
        }
    }
    return first;
}

void AudioMixer::forget(Frame frame)
{
    for (Voice& v : m_voices)
        while (!v.empty() && v.front().end <= frame)
            v.pop_front();
}

long AudioMixer::render(float* out, std::size_t frames)
{
    const Frame from = m_next;
    m_next += static_cast<Frame>(frames);
    renderAt(from, out, frames);
    const Frame began = reportStart(from, m_next);
    forget(m_next);
    return began < 0 ? -1 : static_cast<long>(began - from);
}

} // namespace platform
