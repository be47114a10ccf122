#include "motion/Timing.h"

#include <algorithm>
#include <cmath>

namespace motion {

namespace {
double bezier(double a, double b, double s)
{
    // One coordinate of the curve with end points 0 and 1.
    const double r = 1 - s;
    return 3 * r * r * s * a + 3 * r * s * s * b + s * s * s;
}
double slope(double a, double b, double s)
{
    const double r = 1 - s;
    return 3 * r * r * a + 6 * r * s * (b - a) + 3 * s * s * (1 - b);
}
} // namespace

double Timing::operator()(double t) const
{
    t = std::clamp(t, 0.0, 1.0);
    if (isLinear() || t == 0 || t == 1)
        return t;
    // Find s with x(s) = t: Newton steps, then bisection where the slope is too flat.
    double s = t;
    for (int i = 0; i < 8; ++i) {
        const double error = bezier(x1, x2, s) - t;
        if (std::abs(error) < 1e-7)
            return bezier(y1, y2, s);
        const double d = slope(x1, x2, s);
        if (std::abs(d) < 1e-6)
            break;
        s = std::clamp(s - error / d, 0.0, 1.0);
    }
    double lo = 0, hi = 1;
    s = t;
    for (int i = 0; i < 40; ++i) {
        const double x = bezier(x1, x2, s);
        if (std::abs(x - t) < 1e-7)
            break;
        (x < t ? lo : hi) = s;
        s = (lo + hi) / 2;
    }
    return bezier(y1, y2, s);
}

} // namespace motion
