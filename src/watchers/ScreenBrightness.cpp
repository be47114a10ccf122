#include "watchers/ScreenBrightness.h"

#include "platform/Backlight.h"

#include <algorithm>
#include <array>

std::optional<double> ScreenBrightness::current() const
{
    const auto level = m_backlight.level();
    if (!level)
        return std::nullopt;
    return std::clamp(*level, 0.0, 1.0);
}

bool ScreenBrightness::set(double level)
{
    return m_backlight.setLevel(std::clamp(level, 0.0, 1.0));
}

QString ScreenBrightness::display() const
{
    return m_backlight.display();
}

double ScreenBrightness::comfortable(const QDateTime& at, const QTimeZone& zone)
{
    static constexpr std::array<std::pair<double, double>, 9> points{
        {{0, 0.30}, {6, 0.35}, {8, 0.60}, {10, 0.75}, {16, 0.75}, {18, 0.60}, {20, 0.45}, {22, 0.35}, {24, 0.30}}};
    const QTime t = at.toTimeZone(zone).time();
    const double h = t.isValid() ? t.hour() + t.minute() / 60.0 : 12.0;
    size_t i = 1;
    while (i < points.size() - 1 && h >= points[i].first)
        ++i;
    const auto [x0, y0] = points[i - 1];
    const auto [x1, y1] = points[i];
    return y0 + (h - x0) * (y1 - y0) / (x1 - x0);
}
