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

QRect usedArea(const QImage& picture)
{
    int top = picture.height(), bottom = -1, left = picture.width(), right = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            top = std::min(top, y);
            bottom = y;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}
