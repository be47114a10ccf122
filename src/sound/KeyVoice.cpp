#include "sound/KeyVoice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr float twoPi = 6.2831855f;

// The fixed-seed noise of the shaped sounds: uniform in −0.5...0.5.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed) {}
    float next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<float>(m_state >> 9) * (1.0f / 8388608.0f) - 0.5f;
    }

private:
    std::uint32_t m_state;
};

float peakOf(const std::vector<float>& x)
{
    float peak = 0;
    for (float s : x)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

std::vector<float> minus(const std::vector<float>& a, const std::vector<float>& b, float times = 1)
{
    std::vector<float> out(a.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        out[i] = a[i] - times * b[i];
    return out;
}

std::vector<float> shaped(const std::vector<float>& x, TypingSounds::Kind kind, float fs)
{
    using K = TypingSounds::Kind;
    switch (kind) {
    case K::classic: return x;
    case K::thock: {
        const auto r = KeyVoice::resampled(x, 0.75f);
        return KeyVoice::lowPass(KeyVoice::lowPass(r, 1900, fs), 2600, fs);
    }
    case K::creamy: {
        const auto r = KeyVoice::resampled(x, 0.89f);
        return KeyVoice::lowPass(KeyVoice::lowPass(r, 1150, fs), 1500, fs);
    }
    case K::clicky: {
        const auto r = KeyVoice::resampled(x, 1.16f);
        auto h = minus(r, KeyVoice::lowPass(r, 700, fs));
        // A fading burst of noise on the first 1.6 ms.
        const int n = static_cast<int>(fs * 0.0016f);
        const float peak = h.empty() ? 0.3f : peakOf(h);
        Noise noise(0x9E3779B9u);
        for (int i = 0; i < n && i < static_cast<int>(h.size()); ++i) {
            const float u = noise.next();
            h[static_cast<std::size_t>(i)] += (1 - static_cast<float>(i) / static_cast<float>(n)) * (peak * u * 0.5f);
        }
        return minus(h, KeyVoice::lowPass(h, 2500, fs), 0.65f);
    }
    case K::typewriter: {
        const auto r = KeyVoice::resampled(x, 1.06f);
        auto h = minus(r, KeyVoice::lowPass(r, 380, fs));
        // A short 2350 Hz ring on the strike.
        const int n = static_cast<int>(fs * 0.03f);
        const float peak = h.empty() ? 0.3f : peakOf(h);
        for (int i = 0; i < n && i < static_cast<int>(h.size()); ++i) {
            const float t = static_cast<float>(i) / fs;
            h[static_cast<std::size_t>(i)] += std::exp(-140 * t) * (peak * std::sin(14765.484f * t) * 0.12f);
        }
        return h;
    }
    }
    return x;
}

} // namespace

std::optional<Pcm> KeyVoice::made(const Pcm& recording, TypingSounds::Kind kind)
{
    const float gain = kind == TypingSounds::Kind::thock ? 1.35f : 1.0f;
    const float fs = recording.rate;
    return mapped(recording, gain, [kind, fs](const std::vector<float>& x) { return shaped(x, kind, fs); });
}

std::optional<Pcm> KeyVoice::mapped(const Pcm& buffer, float gain, const Shape& shape)
{
    if (buffer.channels.empty())
        return std::nullopt;
    const std::size_t n = buffer.frames();
    float peakIn = 0;
    float peakOut = 0;
    std::vector<std::vector<float>> outputs;
    std::size_t longest = 0;
    for (const auto& channel : buffer.channels) {
        const std::vector<float> input(channel.begin(), channel.begin() + static_cast<long>(std::min(n, channel.size())));
        peakIn = std::max(peakIn, peakOf(input));
        outputs.push_back(shape(input));
        peakOut = std::max(peakOut, peakOf(outputs.back()));
        longest = std::max(longest, outputs.back().size());
    }
    const float scale = peakOut > 0 ? gain * peakIn / peakOut : 1.0f;
    Pcm out;
    out.rate = buffer.rate;
    for (const auto& output : outputs) {
        std::vector<float> channel(longest, 0.0f);
        for (std::size_t i = 0; i < output.size(); ++i)
            channel[i] = scale * output[i];
        out.channels.push_back(std::move(channel));
    }
    return out;
}

std::vector<float> KeyVoice::resampled(const std::vector<float>& x, float ratio)
{
    const auto n = static_cast<long>(x.size());
    const auto m = static_cast<long>(static_cast<float>(n) / ratio);
    if (n < 2 || m < 2)
        return x;
    std::vector<float> out(static_cast<std::size_t>(m));
    for (long i = 0; i < m; ++i) {
        const float p = ratio * static_cast<float>(i);
        const long i0 = std::min(static_cast<long>(p), n - 1);
        const long i1 = std::min(i0 + 1, n - 1);
        const float f = p - static_cast<float>(i0);
        out[static_cast<std::size_t>(i)] = (1 - f) * x[static_cast<std::size_t>(i0)] + f * x[static_cast<std::size_t>(i1)];
    }
    return out;
}

std::vector<float> KeyVoice::lowPass(const std::vector<float>& x, float cutoff, float rate)
{
    const float a = std::exp(-twoPi * cutoff / rate);
    std::vector<float> out(x.size());
    float y = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        y = y + (1 - a) * (x[i] - y);
        out[i] = y;
    }
    return out;
}

std::optional<Pcm> KeyVoice::filled(Format format, const std::vector<float>& samples)
{
    if (format.channels <= 0 || samples.size() > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    Pcm pcm;
    pcm.rate = format.rate;
    pcm.channels.assign(static_cast<std::size_t>(format.channels), samples);
    return pcm;
}

std::optional<Pcm> KeyVoice::bell(Format format)
{
    const float fs = format.rate;
    const int n = static_cast<int>(fs * 0.55f);
    std::vector<float> v(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / fs;
        v[static_cast<std::size_t>(i)] = std::min(1.0f, t / 0.002f)
                                         * (0.075f * std::sin(13150.706f * t) * std::exp(-7 * t)
                                            + 0.024f * std::sin(26301.412f * t) * std::exp(-12 * t)
                                            + 0.014f * std::sin(34054.863f * t) * std::exp(-20 * t));
    }
    return filled(format, v);
}

std::optional<Pcm> KeyVoice::click(Format format)
{
    const float fs = format.rate;
    const int n = static_cast<int>(fs * 0.02f);
    Noise noise(0x12345678u);
    std::vector<float> v(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / fs;
        const float u = noise.next();
        v[static_cast<std::size_t>(i)] = std::exp(-600 * t) * (std::sin(19477.873f * t) * 0.04f) + std::exp(-900 * t) * u * 0.12f;
    }
    return filled(format, minus(v, lowPass(v, 1500, fs)));
}
