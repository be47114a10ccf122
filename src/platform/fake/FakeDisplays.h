#pragma once
#include "platform/Displays.h"

namespace platform::fake {

class FakeDisplays final : public Displays {
public:
    explicit FakeDisplays(int screens = 1) : screens(screens) {}
    int count() const override { return screens; }
    int screens;
};

} // namespace platform::fake
