#pragma once
#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace testsupport {

// The largest difference of any colour channel between two pictures, pixel by pixel (alpha left
// out); 255 when their sizes differ.
inline int largestChannelDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 255;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    int most = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int i = 0; i < x.width(); ++i)
            most = std::max({most, std::abs(qRed(p[i]) - qRed(q[i])), std::abs(qGreen(p[i]) - qGreen(q[i])),
                             std::abs(qBlue(p[i]) - qBlue(q[i]))});
    }
    return most;
}

} // namespace testsupport
