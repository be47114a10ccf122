#pragma once
#include "platform/IdleTime.h"

namespace platform::fake {

// The session's idle time as the test sets it; nothing until it does.
class FakeIdleTime final : public IdleTime {
public:
    std::optional<double> secondsSinceInput() override
    {
        ++asked;
        return seconds;
    }
    std::optional<double> seconds;
    int asked = 0;
};

} // namespace platform::fake
