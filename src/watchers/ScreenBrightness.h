#pragma once
#include <QDateTime>
#include <QTimeZone>

#include <optional>

namespace platform {
class Backlight;
}

// The display's brightness, and the brightness that suits the time of day.
class ScreenBrightness {
public:
    explicit ScreenBrightness(platform::Backlight& backlight) : m_backlight(backlight) {}

    std::optional<double> current() const;  // nothing: no display gives one
    bool set(double level);                 // clamped to 0...1; true when the system took the level
    // The connector of the display whose backlight this drives; empty: the primary display.
    QString display() const;

    // 0.30 at night, 0.75 in the middle of the day, straight lines between nine points.
    static double comfortable(const QDateTime& at, const QTimeZone& zone);

private:
    platform::Backlight& m_backlight;
};
