#include "platform/AudioMixer.h"

#include <algorithm>

namespace platform {

void AudioMixer::play(int voice, AudioOut::Buffer buffer, bool interrupt)
{
    if (voice < 0 || voice >= voices() || !buffer || buffer->empty())
        return;
    Voice& v = m_voices[static_cast<std::size_t>(voice)];
    if (interrupt) {
        v.queue.clear();
        v.position = 0;
    }
    if (v.queue.empty())
        v.fresh = true;
    v.queue.push_back(std::move(buffer));
}

void AudioMixer::silence(int voice)
{
    if (voice < 0 || voice >= voices())
        return;
    Voice& v = m_voices[static_cast<std::size_t>(voice)];
    v.queue.clear();
    v.position = 0;
}

bool AudioMixer::idle() const
{
    return std::all_of(m_voices.begin(), m_voices.end(), [](const Voice& v) { return v.queue.empty(); });
}

long AudioMixer::render(float* out, std::size_t frames)
{
    const std::size_t lead = std::min(m_lead, frames);
    std::fill(out, out + lead, 0.0f);
    m_lead -= lead;
    const long began = mix(out + lead, frames - lead);
    return began < 0 ? began : began + static_cast<long>(lead);
}

long AudioMixer::mix(float* out, std::size_t frames)
{
    std::fill(out, out + frames, 0.0f);
    long firstStart = -1;
    const auto began = [&firstStart](std::size_t at) {
        if (firstStart < 0 || static_cast<long>(at) < firstStart)
            firstStart = static_cast<long>(at);
    };
    for (Voice& v : m_voices) {
        std::size_t written = 0;
        while (written < frames && !v.queue.empty()) {
            const std::vector<float>& buffer = *v.queue.front();
            if (v.fresh)
                began(written);
            v.fresh = false;
            const std::size_t n = std::min(frames - written, buffer.size() - v.position);
            const float* from = buffer.data() + v.position;
            for (std::size_t i = 0; i < n; ++i)
                out[written + i] += from[i];
            written += n;
            v.position += n;
            if (v.position >= buffer.size()) {
                v.queue.pop_front();
                v.position = 0;
                v.fresh = !v.queue.empty();
            }
        }
    }
    if (m_volume != 1.0f)
        for (std::size_t i = 0; i < frames; ++i)
            out[i] *= m_volume;
    return firstStart;
}

} // namespace platform
