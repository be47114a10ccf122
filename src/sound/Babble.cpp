#include "sound/Chime.h"

#include "sound/Mix.h"

#include <algorithm>
#include <cmath>

namespace chime {

std::vector<int> tune(const QString& text)
{
    std::uint64_t state = 14695981039346656037ull;  // 64-bit FNV-1a of the line's bytes
    for (const char byte : text.toUtf8()) {
        state ^= static_cast<unsigned char>(byte);
        state *= 1099511628211ull;
    }
    const auto draw = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return state >> 33;
    };

    std::vector<int> steps;
    steps.push_back(static_cast<int>(draw() % 3) + 1);
    int words = 0;
    bool inWord = false;
    for (const QChar c : text) {
        if (c.isSpace()) {
            inWord = false;
        } else if (!inWord) {
            inWord = true;
            ++words;
        }
    }
    if (words >= 5) {
        static constexpr int changes[] = {-2, -1, 1, 2};
        steps.push_back(std::clamp(steps.front() + changes[draw() & 3], 0, 5));
    }
    const int coin = static_cast<int>(draw() & 1);
    const int last = steps.back();
    const QString trimmed = text.trimmed();
    const QChar end = trimmed.isEmpty() ? QChar() : trimmed.back();
    if (end == u'?')
        steps.push_back(std::min(last + 2, 6));
    else if (end == u'!')
        steps.push_back(std::min(last + 1 + coin, 6));
    else
        steps.push_back(last == 0 ? 1 : std::max(last - 1 - coin, 0));
    return steps;
}

Voice Voice::of(MascotCharacter character)
{
    using C = MascotCharacter;
    const auto voice = [](double root, std::vector<std::array<double, 3>> partials, double slide,
                          std::optional<std::pair<double, double>> wobble, double breath, double click, double ring,
                          float gain) { return Voice{root, std::move(partials), slide, wobble, breath, click, ring, gain}; };
    const std::vector<std::array<double, 3>> chip{{3, 0.3, 1.0}, {5, 0.18, 1.0}, {7, 0.1, 1.0}};
    switch (character) {
    case C::razare: return voice(523.25, {{2, 0.25, 1.5}}, 4, {}, 0, 0, 0.045, 1.0f);
    case C::indy: return voice(587.33, {{2, 0.2, 1.5}, {3, 0.08, 2.0}}, 5, {}, 0, 0, 0.045, 1.0f);
    case C::whorl: return voice(554.37, {{2, 0.18, 1.5}}, 4, std::pair{0.35, 11.0}, 0, 0, 0.045, 1.0f);
    case C::capper: return voice(622.25, {{2, 0.15, 1.5}, {3, 0.12, 2.2}}, 3, {}, 0, 1.5, 0.045, 1.0f);
    case C::pinky: return voice(783.99, {{2, 0.1, 1.5}}, 5, {}, 0, 0, 0.045, 1.0f);
    case C::polly: return voice(698.46, {{2.756, 0.12, 3.0}, {2, 0.1, 1.5}}, 3, {}, 0, 0, 0.06, 1.0f);
    case C::knox: return voice(329.63, {{2, 0.35, 1.4}, {3, 0.18, 2.0}}, 2, {}, 0, 0, 0.04, 1.2f);
    case C::rubbie: return voice(659.25, {{2, 0.2, 1.3}}, 8, {}, 0, 0, 0.045, 1.0f);
    case C::tiny: return voice(880, {{2, 0.08, 1.5}}, 6, {}, 0, 0, 0.035, 1.0f);
    case C::gramps: return voice(349.23, {{2, 0.3, 1.4}, {3, 0.12, 2.0}}, 2, std::pair{0.3, 6.0}, 0, 0, 0.055, 1.15f);
    case C::inky: return voice(440, {{2, 0.22, 1.3}, {3, 0.2, 1.5}}, 3, {}, 0, 0, 0.045, 1.0f);
    case C::robo: return voice(392, chip, 0, {}, 0, 0, 0.06, 1.0f);
    case C::goldie: return voice(739.99, {{2.756, 0.2, 3.0}, {5.404, 0.05, 6.0}}, 1, {}, 0, 0, 0.07, 1.0f);
    case C::gummy: return voice(622.25, {{2, 0.15, 1.5}}, 7, std::pair{0.5, 16.0}, 0, 0, 0.045, 1.0f);
    case C::purl: return voice(523.25, {{2, 0.06, 1.5}}, 3, {}, 0.6, 0, 0.05, 1.0f);
    case C::crumb: return voice(466.16, {{2, 0.15, 1.5}}, 9, {}, 0, 0, 0.035, 1.0f);
    case C::pixel: return voice(783.99, chip, 0, {}, 0, 0, 0.03, 1.0f);
    case C::boo: return voice(392, {{2, 0.08, 1.5}}, -3, std::pair{0.4, 5.0}, 1.0, 0, 0.07, 1.0f);
    case C::marble: return voice(392, {{3.93, 0.12, 4.0}, {2, 0.2, 1.5}}, 0, {}, 0, 0.5, 0.035, 1.1f);
    }
    return {};
}

std::vector<float> bubble(const std::vector<int>& tune, MascotCharacter character)
{
    static constexpr int scale[] = {0, 2, 4, 7, 9, 12, 14};
    const Voice voice = Voice::of(character);
    const int n = static_cast<int>(tune.size());
    Mix mix(Mix::frames((std::max(n, 1) - 1) * 0.072 + 0.17));
    std::vector<Mix::Partial> partials;
    for (const auto& p : voice.partials)
        partials.push_back({p[0], p[1], p[2]});

    for (int i = 0; i < n; ++i) {
        const bool last = i == n - 1;
        const double at = i * 0.072;
        const double target = voice.root * std::pow(2.0, scale[std::clamp(tune[static_cast<std::size_t>(i)], 0, 6)] / 12.0);
        Mix::Tone tone;
        tone.at = at;
        tone.level = last ? 1.0 : 0.8;
        tone.attack = 0.004;
        tone.fade = last ? voice.ring * 1.4 : voice.ring;
        if (voice.slide != 0) {
            tone.glide = target;
            tone.glideTime = 0.024;
        }
        if (!last)
            tone.length = 0.084;
        tone.partials = partials;
        if (voice.wobble)
            tone.wobble = Mix::Wobble{voice.wobble->first, voice.wobble->second};
        mix.tone(target * std::pow(2.0, -voice.slide / 12), tone);
        if (voice.breath > 0)
            mix.noise({at, last ? 0.11 : 0.072, voice.breath, 0.012, {target * 2.4, target * 1.7}, 0.9});
        if (voice.click > 0)
            mix.noise({at, 0.006, voice.click * 0.35, 0.0008, {3000, 2400}, 1.3});
    }
    return mix.finished(voice.gain * 0.085f, 0.05);
}

} // namespace chime
