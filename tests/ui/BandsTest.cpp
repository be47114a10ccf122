#include "ui/Bands.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

#include "support/ProcessTicks.h"

#include <gtest/gtest.h>

namespace {

// A tall translucent fill and a picture of coverage laid down at a fractional place.
void scene(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(3, 2, 250, 290), QColor(10, 20, 200, 90));
    QImage coverage(200, 240, QImage::Format_Alpha8);
    for (int y = 0; y < coverage.height(); ++y)
        for (int x = 0; x < coverage.width(); ++x)
            coverage.scanLine(y)[x] = uchar((x + y) % 256);
    painter.setOpacity(0.6);
    painter.drawImage(QPointF(20.5, 30.25), coverage);
}

} // namespace

TEST(Bands, PaintedInBandsTheSamePixelsAreLaidDownWithNoHandOff)
{
    for (const qreal ratio : {1.0, 2.0}) {
        QImage whole(QSize(300, 320) * ratio, QImage::Format_ARGB32_Premultiplied);
        whole.setDevicePixelRatio(ratio);
        whole.fill(Qt::white);
        QImage banded = whole;
        {
            QPainter painter(&whole);
            scene(painter);
        }
        QPainter painter(&banded);
        painter.translate(0.5, 0);
        painter.translate(-0.5, 0);
        const long before = testsupport::waitsOfThisThread();
        bands::paintInBands(painter, QRectF(0, 0, 300, 320), [&] {
            painter.save();
            scene(painter);
            painter.restore();
        });
        const long waited = testsupport::waitsOfThisThread() - before;
        painter.end();
        int apart = 0, most = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x) {
                const QRgb a = whole.pixel(x, y), b = banded.pixel(x, y);
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                apart += d > 0;
                most = std::max(most, d);
            }
        EXPECT_EQ(apart, 0) << "at a ratio of " << ratio << ", at most " << most;
        EXPECT_LT(waited, 3) << "at a ratio of " << ratio;
    }
}
