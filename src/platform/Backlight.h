#pragma once
#include <QString>

#include <optional>

namespace platform {

// The built-in panel's backlight. Levels run from 0 (darkest) to 1 (brightest).
class Backlight {
public:
    virtual ~Backlight() = default;
    virtual std::optional<double> level() const = 0;  // nothing: no backlight that can be read
    virtual bool setLevel(double level) = 0;          // true when the system took the level
    // The connector of the panel this backlight lights ("eDP-1"); empty when unknown.
    virtual QString display() const { return {}; }
};

} // namespace platform
