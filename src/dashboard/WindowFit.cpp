#include "dashboard/WindowFit.h"

#include <algorithm>

std::optional<QRect> WindowFit::fitted(const QRect& window, const QRect& available, int wanted)
{
    const int target = std::min(available.height(), wanted);
    if (std::abs(window.height() - target) <= 1)
        return std::nullopt;
    // Top edge kept; a window that would reach below the free area moves up to its bottom.
    const int bottom = std::min(window.top() + target, available.top() + available.height());
    return QRect(window.left(), bottom - target, window.width(), target);
}
