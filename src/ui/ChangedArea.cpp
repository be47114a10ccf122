#include "ui/ChangedArea.h"

#include <algorithm>
#include <cstring>

QRect changedArea(const QImage& before, const QImage& after)
{
    return changedArea(before, after, after.rect());
}

QRect changedArea(const QImage& before, const QImage& after, const QRect& within)
{
    const QRect area = within & after.rect();
    if (area.isEmpty())
        return {};
    if (before.isNull() || before.size() != after.size() || before.format() != after.format() || before.depth() != 32)
        return area;
    const int x0 = area.left();
    const size_t rowBytes = size_t(area.width()) * 4;
    const auto row = [x0](const QImage& image, int y) { return reinterpret_cast<const quint32*>(image.constScanLine(y)) + x0; };
    const auto same = [&](int y) { return std::memcmp(row(before, y), row(after, y), rowBytes) == 0; };
    int top = area.top();
    while (top <= area.bottom() && same(top))
        ++top;
    if (top > area.bottom())
        return {};
    int bottom = area.bottom();
    while (bottom > top && same(bottom))
        --bottom;
    const int width = area.width();
    int left = width, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const quint32* a = row(before, y);
        const quint32* b = row(after, y);
        int x = 0;
        while (x < left && a[x] == b[x])
            ++x;
        left = std::min(left, x);
        int r = width - 1;
        while (r > right && a[r] == b[r])
            --r;
        right = std::max(right, r);
    }
    return QRect(QPoint(x0 + left, top), QPoint(x0 + right, bottom));
}
