#pragma once

namespace platform {

// Where every piece of logic draws chance, so that tests can script it.
class Random {
public:
    virtual ~Random() = default;
    virtual double unit() = 0;                      // uniform in [0, 1)
    int between(int low, int high);                 // uniform in [low, high], both included
    bool chance(double probability) { return unit() < probability; }
};

} // namespace platform
