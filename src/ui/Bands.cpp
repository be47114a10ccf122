#include "ui/Bands.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace bands {

void paintInBands(QPainter& painter, const QRectF& area, const std::function<void()>& paint, int bandRows)
{
    const QTransform device = painter.deviceTransform();
    const QRectF covered = device.mapRect(area);
    const QPaintEngine* engine = painter.paintEngine();
    const bool pieces = (engine && engine->systemClip().rectCount() > 1)
                        || (painter.hasClipping() && painter.clipRegion().rectCount() > 1);
    const int height = std::max(1, pieces ? bandRows / 2 : bandRows);
    if (device.type() > QTransform::TxScale || covered.height() <= height) {
        paint();
        return;
    }
    // The bands in device pixels, laid back into the painter's coordinates through its device
    // transform: clipped there, each meets the next on a whole row of pixels.
    const QTransform back = device.inverted();
    for (qreal top = std::floor(covered.top()); top < covered.bottom(); top += height) {
        const QRectF band(std::floor(covered.left()), top, std::ceil(covered.right()) - std::floor(covered.left()), height);
        painter.save();
        painter.setClipRect(back.mapRect(band), Qt::IntersectClip);
        paint();
        painter.restore();
    }
}

// Up to this many pieces of the region repainted, a picture is laid down a piece at a time.
constexpr int piecesAtMost = 16;

void drawImage(QPainter& painter, const QRectF& area, const QPointF& at, const QImage& image)
{
    const QRectF covered = area & QRectF(at, image.deviceIndependentSize());
    if (covered.isEmpty())
        return;
    painter.save();
    painter.setClipRect(covered, Qt::IntersectClip);
    // Clipped to one rectangle, a picture is copied row by row in place; through a region in pieces
    // it is blended span by span, and a tall run of spans goes to the pool. So a region of a few
    // pieces is laid down one piece at a time, a region of many in bands.
    const QTransform device = painter.deviceTransform();
    const QPaintEngine* engine = painter.paintEngine();
    const QRegion region = engine ? engine->systemClip() & device.mapRect(covered).toAlignedRect() : QRegion();
    if (region.rectCount() <= 1 || device.type() > QTransform::TxScale) {
        painter.drawImage(at, image);
    } else if (region.rectCount() <= piecesAtMost) {
        const QTransform back = device.inverted();
        for (const QRect& piece : region) {
            painter.save();
            painter.setClipRect(back.mapRect(QRectF(piece)), Qt::IntersectClip);
            painter.drawImage(at, image);
            painter.restore();
        }
    } else {
        paintInBands(painter, covered, [&] { painter.drawImage(at, image); });
    }
    painter.restore();
}

} // namespace bands
