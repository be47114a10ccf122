#include "ui/ChangedArea.h"

#include <cstring>

QRect changedArea(const QImage& before, const QImage& after)
{
    if (before.isNull() || after.isNull() || before.size() != after.size() || before.format() != after.format() ||
        before.depth() != 32)
        return after.rect();
    const int width = after.width();
    const int height = after.height();
    const size_t rowBytes = size_t(width) * 4;
    const auto same = [&](int y) { return std::memcmp(before.constScanLine(y), after.constScanLine(y), rowBytes) == 0; };
    int top = 0;
    while (top < height && same(top))
        ++top;
    if (top == height)
        return {};
    int bottom = height - 1;
    while (bottom > top && same(bottom))
        --bottom;
    int left = width, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const auto* a = reinterpret_cast<const quint32*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const quint32*>(after.constScanLine(y));
        int x = 0;
        while (x < left && a[x] == b[x])
            ++x;
        left = std::min(left, x);
        int r = width - 1;
        while (r > right && a[r] == b[r])
            --r;
        right = std::max(right, r);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
