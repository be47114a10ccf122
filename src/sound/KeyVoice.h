#pragma once
#include "sound/Pcm.h"
#include "sound/TypingSounds.h"

#include <functional>
#include <optional>
#include <vector>

// Shapes one key recording into the sound of a typing style, and makes the two sounds that have no
// recording: the typewriter's bell and the mouse click. Pure functions in 32-bit floats, so every
// sound comes out the same every time.
class KeyVoice {
public:
    using Shape = std::function<std::vector<float>(const std::vector<float>&)>;
    struct Format {
        float rate = 48000;
        int channels = 1;
    };

    static std::optional<Pcm> made(const Pcm& recording, TypingSounds::Kind kind);
    // Shapes every channel and levels the result to `gain` times the input's peak.
    static std::optional<Pcm> mapped(const Pcm& buffer, float gain, const Shape& shape);
    static std::vector<float> resampled(const std::vector<float>& x, float ratio);
    static std::vector<float> lowPass(const std::vector<float>& x, float cutoff, float rate);
    static std::optional<Pcm> filled(Format format, const std::vector<float>& samples);
    static std::optional<Pcm> bell(Format format);
    static std::optional<Pcm> click(Format format);
};
