#pragma once
#include "activity/BodyClock.h"
#include "talk/Talk.h"

#include <optional>

// The user's body as the app model last published it.
struct Talk::Body {
    std::optional<BodyClock::Fingers> fingers;
    std::optional<SleepWindow> window;
    std::optional<BodyClock::Sleep> lastSleep;
};
