#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

// The loudest sample, as a sound's level is checked everywhere here.
inline float peakOf(const std::vector<float>& samples)
{
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}
