#pragma once
#include <cstdint>
#include <optional>
#include <vector>

// The buffer a synthesized sound is built in, with its tone, noise and finishing steps. Everything
// here is deterministic: the noise restarts from the same state in every Mix, so a recipe renders to
// the same samples every time.
struct Mix {
    static constexpr int rate = 48000;

    struct Partial {
        double ratio = 1;   // times the tone's phase
        double level = 0;   // relative to the fundamental
        double faster = 1;  // decays this many times as fast as the tone
    };
    struct Wobble {
        double depth = 0;  // semitones
        double rate = 0;   // Hz
    };
    struct Band {
        double from = 1000;  // centre frequency at the start of the burst, Hz
        double to = 1000;    // and at its end
    };
    struct Tone {
        double at = 0;
        double level = 1;
        double attack = 0.001;
        double fade = 0.01;
        std::optional<double> glide;       // target frequency
        double glideTime = 0.05;
        std::optional<double> length;      // absent: fade × 8, without the closing ramp
        std::vector<Partial> partials;
        std::optional<Wobble> wobble;
    };
    struct Noise {
        double at = 0;
        double length = 0.01;
        double level = 1;
        double attack = 0.001;
        Band band;
        double damping = 1;
    };

    explicit Mix(int frames) : samples(static_cast<std::size_t>(frames > 0 ? frames : 0), 0.0f) {}
    // The frame of a time or the frame count of a duration, truncated as every recipe expects.
    static int frames(double seconds) { return static_cast<int>(seconds * rate); }

    void tone(double frequency, const Tone& tone);
    void noise(const Noise& noise);
    // A copy smoothed twice, closed by a raised-cosine tail and scaled to the peak.
    std::vector<float> finished(float peak, double tail) const;

    std::vector<float> samples;
    std::uint32_t noiseState = 0x9E3779B9u;
};
