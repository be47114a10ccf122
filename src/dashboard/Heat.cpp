#include "dashboard/Heat.h"

#include <array>
#include <cmath>

namespace Heat {

namespace {

constexpr std::array<quint32, 5> lightStops{0xD5E3F0, 0xEFD9A7, 0xEE9A4F, 0xD2462F, 0x8C1C2C};
constexpr std::array<quint32, 5> darkStops{0x1F3249, 0x5B3557, 0xB2453F, 0xEC8A3C, 0xFFD98A};

struct Rgb {
    double r, g, b;
};

Rgb rgb(quint32 v)
{
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

double linear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

QList<QColor> stops(bool dark)
{
    QList<QColor> out;
    for (quint32 v : dark ? darkStops : lightStops) {
        const Rgb c = rgb(v);
        out.append(QColor::fromRgbF(float(c.r), float(c.g), float(c.b)));
    }
    return out;
}

Fill fill(double t, bool dark)
{
    const auto& table = dark ? darkStops : lightStops;
    const int n = int(table.size());
    // NaN reads as 0: `!(t > 0)` catches it along with everything at or below the first stop.
    const double clamped = !(t > 0) ? 0 : (t > 1 ? 1 : t);
    const double x = clamped * (n - 1);
    const int i = std::min(n - 2, int(std::floor(x)));
    const double f = x - i;
    const Rgb a = rgb(table[size_t(i)]), b = rgb(table[size_t(i + 1)]);
    const Rgb c{a.r + f * (b.r - a.r), a.g + f * (b.g - a.g), a.b + f * (b.b - a.b)};
    const double luminance = 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    return {QColor::fromRgbF(float(c.r), float(c.g), float(c.b)), luminance > 0.3};
}

} // namespace Heat
