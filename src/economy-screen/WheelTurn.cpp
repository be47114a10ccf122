#include "economy-screen/WheelTurn.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace wheel {

namespace {
constexpr Rarity c = Rarity::common, r = Rarity::rare, e = Rarity::epic, l = Rarity::legendary;
constexpr std::array<Rarity, 20> regularSlices{c, r, c, c, e, r, c, l, c, r, c, c, r, c, c, e, r, c, c, r};
constexpr std::array<Rarity, 12> sureSlices{e, l, e, e, l, e, e, l, e, e, l, e};

double bezier(double t, double p1, double p2)
{
    const double u = 1 - t;
    return 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t;
}

// The curve's parameter where one of its shares reaches `share`, by 40 halvings.
double parameterFor(double (*shareAt)(double), double share)
{
    double lo = 0, hi = 1;
    for (int step = 0; step < 40; ++step) {
        const double m = (lo + hi) / 2;
        if (shareAt(m) < share)
            lo = m;
        else
            hi = m;
    }
    return (lo + hi) / 2;
}
} // namespace

std::span<const Rarity> regular() { return regularSlices; }
std::span<const Rarity> sureEpic() { return sureSlices; }

std::vector<int> candidates(std::span<const Rarity> layout, Rarity rarity)
{
    std::vector<int> out;
    for (size_t i = 0; i < layout.size(); ++i)
        if (layout[i] == rarity)
            out.push_back(int(i));
    return out;
}

double timeShare(double t) { return bezier(t, 0.12, 0.2); }
double angleShare(double t) { return bezier(t, 0.75, 1.0); }

double progress(double seconds)
{
    if (!(seconds > 0))
        return 0;
    if (seconds >= turnSeconds)
        return 1;
    return angleShare(parameterFor(timeShare, seconds / turnSeconds));
}

double target(double rotation, double spot, double sliceAngle)
{
    return (rotation - std::fmod(rotation, 360.0)) + 2160 + (360 - spot * sliceAngle);
}

std::vector<chime::Hit> ticks(double from, double to, int slices)
{
    std::vector<chime::Hit> kept;
    if (slices < 1 || !(to > from))
        return kept;
    const double s = 360.0 / slices;
    double k = std::floor(from / s) + 1;
    double last = 0;
    for (double d = k * s; d < to; d = ++k * s) {
        const double p = (d - from) / (to - from);
        const double at = turnSeconds * timeShare(parameterFor(angleShare, p));
        const double gap = kept.empty() ? 0.05 : at - last;
        if (gap < 0.05)
            continue;
        const double level = 0.45 + 0.55 * std::clamp((gap - 0.05) / 0.15, 0.0, 1.0);
        kept.push_back({at, float(level)});
        last = at;
    }
    return kept;
}

} // namespace wheel
