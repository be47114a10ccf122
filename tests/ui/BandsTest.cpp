#include "ui/Bands.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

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

// At ratio 1 and 2, and through a clip that cuts every row in two or in five (as a region repainted
// around something that hides the rest does, or around a card's shadow and the views under it).
TEST(Bands, PaintedInBandsTheSamePixelsAreLaidDownWithNoHandOff)
{
    QRegion inFive(0, 0, 300, 320);
    for (int gap = 0; gap < 4; ++gap)
        inFive -= QRegion(40 + 60 * gap, 0, 12, 320);
    const QRegion inTwo = QRegion(0, 0, 300, 320) - QRegion(100, 0, 50, 320);
    for (const qreal ratio : {1.0, 2.0}) {
        for (const QRegion& inPieces : {QRegion(), inTwo, inFive}) {
            const bool cut = !inPieces.isEmpty();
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
            EXPECT_EQ(banded, whole) << "at a ratio of " << ratio << ", in " << inPieces.rectCount() << " pieces";
            EXPECT_LT(waited, 3) << "at a ratio of " << ratio << ", in " << inPieces.rectCount() << " pieces";
        }
    }
}

namespace {

// A view that lays a still picture down within an area, through bands::drawImage or in one draw.
class PictureView : public QWidget {
public:
    QImage picture;
    bool inBands = true;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QRectF area(10, 5, 230, 290);
        const QPointF at(20, -10);
        QPainter painter(this);
        if (inBands) {
            bands::drawImage(painter, area, at, picture);
            return;
        }
        painter.setClipRect(area);
        painter.drawImage(at, picture);
    }
};

} // namespace

// A still picture laid down again under something that moves, through the region that frame
// repaints (one rectangle, a few pieces, many), lies where one draw of it would, within the area
// asked alone.
TEST(Bands, APictureLaidDownThroughARegionLiesWhereOneDrawWouldWithinTheArea)
{
    QRegion many;
    for (int i = 0; i < 24; ++i)
        many |= QRegion(i * 12, i * 13, 30, 12);
    const QRegion regions[] = {QRegion(0, 0, 300, 320),
                               QRegion(0, 0, 300, 100) | QRegion(40, 100, 200, 120) | QRegion(0, 220, 300, 100), many};
    PictureView view;
    view.resize(300, 320);
    for (const qreal ratio : {1.0, 2.0}) {
        // Opaque, as a view's still ground is.
        view.picture = QImage(QSize(260, 300) * ratio, QImage::Format_RGB32);
        view.picture.setDevicePixelRatio(ratio);
        for (int y = 0; y < view.picture.height(); ++y)
            for (int x = 0; x < view.picture.width(); ++x)
                view.picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
        for (const QRegion& region : regions) {
            const auto rendered = [&](bool inBands) {
                view.inBands = inBands;
                // As a window's backing store is on X.
                QImage image(view.size() * ratio, QImage::Format_RGB32);
                image.setDevicePixelRatio(ratio);
                image.fill(Qt::white);
                view.render(&image, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
                return image;
            };
            EXPECT_EQ(rendered(true), rendered(false)) << region.rectCount() << " pieces at a ratio of " << ratio;
        }
    }
}
