#pragma once
#include <QRegion>

namespace testsupport {

// How many pixels a region covers: the sum of its rectangles, which never overlap.
inline qint64 areaOf(const QRegion& region)
{
    qint64 area = 0;
    for (const QRect& rect : region)
        area += qint64(rect.width()) * rect.height();
    return area;
}

} // namespace testsupport
