#pragma once
#include "platform/Displays.h"

namespace platform::native {

// The screens the window system reports to Qt.
class ScreenDisplays final : public Displays {
public:
    int count() const override;
};

} // namespace platform::native
