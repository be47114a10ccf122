#include "ui/Bands.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace bands {

namespace {

// The most pieces a row of `region` within the device rows from `top` to `bottom` is cut into: its
// rectangles come in bands of rows, each band's side by side.
int piecesInARow(const QRegion& region, qreal top, qreal bottom)
{
    int most = 0, run = 0, runTop = 0;
    for (const QRect& piece : region) {
        if (piece.bottom() < top || piece.top() >= bottom)
            continue;
        run = run > 0 && piece.top() == runTop ? run + 1 : 1;
        runTop = piece.top();
        most = std::max(most, run);
    }
    return most;
}

} // namespace

void paintInBands(QPainter& painter, const QRectF& area, const std::function<void()>& paint, int bandRows)
{
    const QTransform device = painter.deviceTransform();
    const QRectF covered = device.mapRect(area);
    const QPaintEngine* engine = painter.paintEngine();
    // A row cut in pieces fills a span for each: a band of a region that cuts its rows in several
    // pieces is as much lower, so that its spans stay as few as a band of one piece a row makes
    // (halved for any cut at all, as a region of two pieces needs).
    int pieces = engine ? piecesInARow(engine->systemClip(), covered.top(), covered.bottom()) : 0;
    if (painter.hasClipping()) {
        const QRegion clip = painter.clipRegion();
        if (clip.rectCount() > 1) {
            // Where both cut a row, their pieces together cut it at most into as many as both have.
            const int own = piecesInARow(clip, std::numeric_limits<qreal>::lowest(), std::numeric_limits<qreal>::max());
            pieces = pieces > 1 && own > 1 ? pieces + own : std::max(pieces, own);
        }
    }
    const int height = std::max(1, pieces > 1 ? bandRows / std::max(2, pieces) : bandRows);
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
