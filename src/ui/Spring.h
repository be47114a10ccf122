#pragma once
#include <algorithm>
#include <cmath>
#include <numbers>

// A damped spring: `response` is the period of the undamped spring in seconds, `damping` the
// fraction of critical damping (1: no overshoot).
struct Spring {
    double response = 0.5;
    double damping = 1;

    // The position `seconds` after release, from 0 towards 1.
    double at(double seconds) const
    {
        const double omega = 2 * std::numbers::pi / response;
        if (damping >= 1)
            return 1 - std::exp(-omega * seconds) * (1 + omega * seconds);
        const double decay = damping * omega;
        const double ringing = omega * std::sqrt(1 - damping * damping);
        return 1 - std::exp(-decay * seconds) * (std::cos(ringing * seconds) + decay / ringing * std::sin(ringing * seconds));
    }
    // How long it takes to settle within a thousandth of the distance, in milliseconds.
    int settleMs() const
    {
        const double decay = std::min(damping, 1.0) * 2 * std::numbers::pi / response;
        return int(std::ceil(std::log(1000.0) / decay * 1000));
    }
};
