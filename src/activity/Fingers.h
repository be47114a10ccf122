#pragma once

// The day store builds this comparison and the body clock publishes it, so it lives with the store.
namespace BodyClock {

// Today's recent typing against the usual.
struct Fingers {
    int wpm = 0;
    int usual = 0;
    double fixes = 0;
    double usualFixes = 0;
    bool operator==(const Fingers&) const = default;
};

} // namespace BodyClock
