#include "ui/Bands.h"

#include <QImage>
#include <QPainter>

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

// At ratio 1 and 2, and through a clip that cuts every row in two (as a region repainted around
// something that hides the rest does).
TEST(Bands, PaintedInBandsTheSamePixelsAreLaidDownWithNoHandOff)
{
    const QRegion inPieces = QRegion(0, 0, 300, 320) - QRegion(100, 0, 50, 320);
    for (const qreal ratio : {1.0, 2.0}) {
        for (const bool cut : {false, true}) {
            QImage whole(QSize(300, 320) * ratio, QImage::Format_ARGB32_Premultiplied);
            whole.setDevicePixelRatio(ratio);
            whole.fill(Qt::white);
            QImage banded = whole;
            {
                QPainter painter(&whole);
                if (cut)
                    painter.setClipRegion(inPieces);
                scene(painter);
            }
            QPainter painter(&banded);
            if (cut)
                painter.setClipRegion(inPieces);
            const long before = testsupport::waitsOfThisThread();
            bands::paintInBands(painter, QRectF(0, 0, 300, 320), [&] {
                painter.save();
                scene(painter);
                painter.restore();
            });
            const long waited = testsupport::waitsOfThisThread() - before;
            painter.end();
            EXPECT_EQ(banded, whole) << "at a ratio of " << ratio << (cut ? ", cut" : "");
            EXPECT_LT(waited, 3) << "at a ratio of " << ratio << (cut ? ", cut" : "");
        }
    }
}
