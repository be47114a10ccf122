#pragma once
#include "platform/Displays.h"

namespace platform::fake {

class FakeDisplays final : public Displays {
    Q_OBJECT
public:
    explicit FakeDisplays(int screens = 1) : screens(screens) {}
    int count() const override { return readings.empty() ? screens : int(readings.size()); }
    std::vector<Reading> read() const override
    {
        ++reads;
        return readings;
    }
    // New readings, told as the window system tells a change.
    void set(std::vector<Reading> next)
    {
        readings = std::move(next);
        emit changed();
    }
    int screens;
    std::vector<Reading> readings;
    mutable int reads = 0;
};

} // namespace platform::fake
