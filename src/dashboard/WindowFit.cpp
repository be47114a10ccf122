#include "dashboard/WindowFit.h"

#include <algorithm>

std::optional<QRect> WindowFit::fitted(const QRect& frame, const QRect& available, int wanted)
{
    const int height = std::min(available.height(), wanted);
    const int width = std::min(frame.width(), available.width());
    // Top edge kept; a frame that would reach below the free area moves up to its bottom, one
    // whose top lies above it (under a panel, or off the screen) comes down into it.
    const int top = std::clamp(frame.top(), available.top(), available.top() + available.height() - height);
    const int left = std::clamp(frame.left(), available.left(), available.left() + available.width() - width);
    const QRect target(left, top, width, height);
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    if (near(frame.left(), left) && near(frame.top(), top) && near(frame.width(), width) &&
        near(frame.height(), height))
        return std::nullopt;
    return target;
}
