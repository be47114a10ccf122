#include "sound/Mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;

// The span of frames a part covers in a buffer of `count`: empty when it starts past the end.
std::pair<int, int> span(double at, double length, std::size_t count)
{
    const int start = Mix::frames(at);
    const long end = std::min<long>(static_cast<long>(start) + Mix::frames(length), static_cast<long>(count));
    return {std::max(start, 0), static_cast<int>(std::max<long>(end, start))};
}
} // namespace

void Mix::tone(double frequency, const Tone& tone)
{
    const double length = tone.length.value_or(tone.fade * 8);
    const int start = frames(tone.at);
    const auto [first, end] = span(tone.at, length, samples.size());
    double phase = 0;
    for (int frame = first; frame < end; ++frame) {
        const double t = static_cast<double>(frame - start) / rate;
        double e = std::exp(-t / tone.fade);
        if (t < tone.attack)
            e *= 0.5 - 0.5 * std::cos(pi * t / tone.attack);
        if (tone.length && *tone.length - t < 0.005)
            e *= std::max(*tone.length - t, 0.0) / 0.005;
        double f = frequency;
        if (tone.glide)
            f = frequency * std::pow(*tone.glide / frequency, std::min(t / tone.glideTime, 1.0));
        if (tone.wobble)
            f *= std::pow(2.0, (tone.wobble->depth / 12) * std::sin(2 * pi * tone.wobble->rate * t));
        phase += 2 * pi * f / rate;
        double x = std::sin(phase);
        for (const Partial& p : tone.partials)
            x += p.level * std::exp(-(p.faster - 1) * t / tone.fade) * std::sin(p.ratio * phase);
        samples[static_cast<std::size_t>(frame)] += static_cast<float>(tone.level * e * x);
    }
}

void Mix::noise(const Noise& noise)
{
    const int start = frames(noise.at);
    const auto [first, end] = span(noise.at, noise.length, samples.size());
    double low = 0;
    double band = 0;
    for (int frame = first; frame < end; ++frame) {
        const double t = static_cast<double>(frame - start) / rate;
        const double a = t < noise.attack ? 0.5 - 0.5 * std::cos(pi * t / noise.attack) : 1.0;
        const double d = 0.5 + 0.5 * std::cos(pi * std::max(t - noise.attack, 0.0)
                                              / std::max(noise.length - noise.attack, 0.000001));
        const double centre = noise.band.from * std::pow(noise.band.to / noise.band.from, t / noise.length);
        const double coefficient = 2 * std::sin(pi * centre / rate);
        noiseState ^= noiseState << 13;
        noiseState ^= noiseState >> 17;
        noiseState ^= noiseState << 5;
        const double white = noiseState / 4294967295.0 * 2 - 1;
        low += coefficient * band;
        band += coefficient * (white - low - noise.damping * band);
        samples[static_cast<std::size_t>(frame)] += static_cast<float>(noise.level * a * d * band);
    }
}

std::vector<float> Mix::finished(float peak, double tail) const
{
    std::vector<float> out = samples;
    // 1 − e^(−2π·6500/48000) as a float: a gentle 6.5 kHz smoothing.
    constexpr float smoothing = 0.5729474f;
    for (int pass = 0; pass < 2; ++pass) {
        float y = 0;
        for (float& x : out) {
            y += (x - y) * smoothing;
            x = y;
        }
    }
    const std::size_t count = out.size();
    const std::size_t m = std::min<std::size_t>(static_cast<std::size_t>(std::max(frames(tail), 0)), count);
    for (std::size_t k = 0; k < m; ++k)
        out[count - 1 - k] *= static_cast<float>(0.5 - 0.5 * std::cos(static_cast<double>(k) * pi / static_cast<double>(m)));
    if (count > 0)
        out.back() = 0;
    float largest = 0;
    for (float x : out)
        largest = std::max(largest, std::fabs(x));
    if (largest > 0) {
        const float scale = peak / largest;
        for (float& x : out)
            x *= scale;
    }
    return out;
}
