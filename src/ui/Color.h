#pragma once
#include <QColor>

// Light or dark: the appearance as resolved for drawing.
enum class Shade { light, dark };

// A colour of the interface: a light and a dark sRGB value (0xRRGGBB), picked at draw time by the
// appearance in effect, so a switch of appearance rebuilds nothing.
struct Color {
    quint32 light = 0;
    quint32 dark = 0;

    constexpr quint32 value(Shade shade) const
    {
        return shade == Shade::dark ? dark : light;
    }
    QColor resolve(Shade shade) const
    {
        const quint32 v = value(shade);
        return QColor::fromRgb(int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF));
    }
    constexpr bool operator==(const Color&) const = default;
};
