#pragma once
#include <optional>

namespace platform {

// The time since the user last touched a key, a button or the pointer, as the session keeps it. It
// needs no permission where counting keys does: the desktop tells it to any program of the user's.
class IdleTime {
public:
    virtual ~IdleTime() = default;
    // Seconds; nothing when the session cannot tell (yet). Main thread; never waits on the desktop.
    virtual std::optional<double> secondsSinceInput() = 0;
};

} // namespace platform
