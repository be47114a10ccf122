#pragma once
#include "catalog/MascotCharacter.h"
#include "ui/Chime.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

// Rendering of the chimes and of the mascot's babble: mono float samples at 48 kHz, the same
// samples on every call.
namespace chime {

inline constexpr int rate = 48000;

std::vector<float> samples(Chime chime);

// One hit of the prize wheel's clapper: seconds from the start and a loudness.
struct Hit {
    double at = 0;
    float level = 1;
};
// The tick laid at every hit, unfinished: its loudness is the tick's times the hit's.
std::vector<float> clapper(const std::vector<Hit>& hits, const std::vector<float>& tick);

// The pitch steps (0...6) a line is sung on: two, or three from five words on.
std::vector<int> tune(const QString& text);

// How one character sings.
struct Voice {
    double root = 440;
    std::vector<std::array<double, 3>> partials;  // ratio, level, faster
    double slide = 0;                             // semitones below the target a syllable starts at
    std::optional<std::pair<double, double>> wobble;  // depth in semitones, rate in Hz
    double breath = 0;
    double click = 0;
    double ring = 0.045;
    float gain = 1;

    static Voice of(MascotCharacter character);
};

// A tune sung in a character's voice.
std::vector<float> bubble(const std::vector<int>& tune, MascotCharacter character);

} // namespace chime
