#pragma once

namespace motion {

// The pace of an animation as a cubic Bézier from (0, 0) to (1, 1) through two control points.
struct Timing {
    double x1 = 0, y1 = 0, x2 = 1, y2 = 1;

    static Timing linear() { return {0, 0, 1, 1}; }
    static Timing easeIn() { return {0.42, 0, 1, 1}; }
    static Timing easeOut() { return {0, 0, 0.58, 1}; }
    static Timing easeInOut() { return {0.42, 0, 0.58, 1}; }

    bool isLinear() const { return x1 == y1 && x2 == y2; }
    // The eased fraction of a fraction of time, both 0 to 1.
    double operator()(double t) const;
    bool operator==(const Timing&) const = default;
};

} // namespace motion
