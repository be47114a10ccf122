#pragma once
// The notation every act's motion is written in, shared by the body and face choreography.
#include "mascot/MascotPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ActMotion {

inline constexpr double pi = std::numbers::pi;

inline double S(double x)
{
    return Mascot::smoothstep(x);
}
// The trapezoid envelope min(k·t, k·(1 − t), 1).
inline double envelope(double k, double t)
{
    return std::min({k * t, k * (1 - t), 1.0});
}
inline double positive(double x)
{
    return std::max(x, 0.0);
}
inline double arc(double t)
{
    return std::sin(pi * t);
}

} // namespace ActMotion
