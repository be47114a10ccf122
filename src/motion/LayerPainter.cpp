#include "motion/LayerPainter.h"

#include "motion/DrawingPool.h"
#include "motion/Layer.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace motion {

QPainterPath trimmed(const QPainterPath& path, double start, double end)
{
    const QList<QPolygonF> pieces = path.toSubpathPolygons();
    double total = 0;
    for (const QPolygonF& piece : pieces)
        for (qsizetype i = 1; i < piece.size(); ++i)
            total += QLineF(piece[i - 1], piece[i]).length();
    const double from = std::clamp(start, 0.0, 1.0) * total, to = std::clamp(end, 0.0, 1.0) * total;
    QPainterPath out;
    double walked = 0;
    for (const QPolygonF& piece : pieces) {
        bool drawing = false;
        for (qsizetype i = 1; i < piece.size(); ++i) {
            const QLineF segment(piece[i - 1], piece[i]);
            const double length = segment.length();
            const double a = std::max(from, walked), b = std::min(to, walked + length);
            if (length > 0 && b > a) {
                const QPointF p = segment.pointAt((a - walked) / length), q = segment.pointAt((b - walked) / length);
                if (!drawing || a > walked)
                    out.moveTo(p);
                out.lineTo(q);
                drawing = b >= walked + length;
            } else {
                drawing = false;
            }
            walked += length;
        }
    }
    return out;
}

namespace {

QPainterPath heavyTextAtOrigin(const QString& text, const QString& family, double size)
{
    QFont font(family);
    font.setPixelSize(int(std::lround(size * 10)));
    font.setWeight(QFont::Black);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);
    QPainterPath glyphs;
    glyphs.addText(-metrics.horizontalAdvance(text) / 2, (metrics.ascent() - metrics.descent()) / 2, font, text);
    QPainterPath path = QTransform::fromScale(0.1, 0.1).map(glyphs);
    path.setFillRule(Qt::WindingFill);
    return path;
}

} // namespace

QPainterPath heavyText(const QString& text, const QString& family, double size, QPointF centre)
{
    // A figure's letters are drawn at every frame: their outlines are laid out once per thread.
    struct Key {
        QString text, family;
        double size;
        bool operator==(const Key&) const = default;
    };
    thread_local std::vector<std::pair<Key, QPainterPath>> laidOut;
    Key key{text, family, size};
    auto at = std::find_if(laidOut.begin(), laidOut.end(), [&key](const auto& entry) { return entry.first == key; });
    if (at == laidOut.end()) {
        if (laidOut.size() >= 16)
            laidOut.erase(laidOut.begin());
        laidOut.emplace_back(key, heavyTextAtOrigin(text, family, size));
        at = laidOut.end() - 1;
    }
    return at->second.translated(centre);
}

// Three box blurs in each direction come close to a gaussian of the radius.
void blurImage(QImage& image, int radius)
{
    if (radius < 1)
        return;
    const int w = image.width(), h = image.height();
    const int box = std::max(1, int(std::lround(radius / 1.7)));
    std::vector<int> sums(size_t(std::max(w, h) + 1) * 4);
    auto pass = [&](bool horizontal) {
        const int lines = horizontal ? h : w;
        const int length = horizontal ? w : h;
        for (int line = 0; line < lines; ++line) {
            auto pixel = [&](int i) -> QRgb& {
                return horizontal ? reinterpret_cast<QRgb*>(image.scanLine(line))[i]
                                  : reinterpret_cast<QRgb*>(image.scanLine(i))[line];
            };
            // Running sums of each channel along the line, then each pixel the mean of its box.
            for (int c = 0; c < 4; ++c)
                sums[size_t(c)] = 0;
            for (int i = 0; i < length; ++i) {
                const QRgb p = pixel(i);
                const int v[4] = {qAlpha(p), qRed(p), qGreen(p), qBlue(p)};
                for (int c = 0; c < 4; ++c)
                    sums[size_t(i + 1) * 4 + size_t(c)] = sums[size_t(i) * 4 + size_t(c)] + v[c];
            }
            for (int i = 0; i < length; ++i) {
                const int lo = std::max(0, i - box), hi = std::min(length, i + box + 1);
                const int n = hi - lo;
                int v[4];
                for (int c = 0; c < 4; ++c)
                    v[c] = (sums[size_t(hi) * 4 + size_t(c)] - sums[size_t(lo) * 4 + size_t(c)]) / n;
                pixel(i) = qRgba(v[1], v[2], v[3], v[0]);
            }
        }
    };
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
}

QRect usedPixels(const QImage& image)
{
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = 0;
        while (first < image.width() && row[first] == 0)
            ++first;
        if (first == image.width())
            continue;
        int last = image.width() - 1;
        while (row[last] == 0)
            --last;
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (bottom < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-2, -2, 2, 2) & image.rect();
}

PicturePart usedPart(const QImage& image, const QRectF& area, const QRect& used)
{
    if (used.isEmpty() || image.isNull())
        return {};
    // Only a part with two clear pixels inside each of its edges is worth drawing alone.
    const bool clearEdges = used.left() > 0 && used.top() > 0 && used.right() < image.width() - 1
                            && used.bottom() < image.height() - 1;
    if (!clearEdges)
        return {image, area};
    // The part shares the picture's pixels, and lives no longer than the draw it is made for.
    const QImage part(image.constBits() + qsizetype(used.y()) * image.bytesPerLine() + qsizetype(used.x()) * 4,
                      used.width(), used.height(), image.bytesPerLine(), image.format());
    const double sx = area.width() / image.width(), sy = area.height() / image.height();
    return {part, QRectF(area.x() + used.x() * sx, area.y() + used.y() * sy, used.width() * sx, used.height() * sy),
            true};
}

namespace {

// Where the draw under way on this thread can show anything, in device pixels: the part of a widget
// being repainted. A shape wholly outside it is left out, not laid down and then clipped away: of a
// figure mostly covered, whose uncovered strip alone is repainted, most of its shapes. None while
// everything may show (a picture drawn apart).
thread_local std::optional<QRectF> showing;

// The tallest fill or stroke the draw under way on this thread has made live so far, in device rows.
thread_local double tallestLive = 0;
// The pool of the walk under way on this thread, for the pictures it makes apart.
thread_local DrawingPool* walkPool = nullptr;
// The walk's bands: a shape drawn live taller than this many device rows is laid down in bands no
// taller; 0 for none.
thread_local int walkBands = 0;

class Showing {
public:
    explicit Showing(std::optional<QRectF> area) : m_before(std::exchange(showing, area)) {}
    ~Showing() { showing = m_before; }
    Showing(const Showing&) = delete;
    Showing& operator=(const Showing&) = delete;

private:
    std::optional<QRectF> m_before;
};

// Where a painter can show anything, in device pixels; none when it could be anywhere.
std::optional<QRectF> shownBy(const QPainter& painter)
{
    std::optional<QRectF> area;
    if (const QPaintEngine* engine = painter.paintEngine(); engine && !engine->systemClip().isEmpty())
        area = QRectF(engine->systemClip().boundingRect());
    if (painter.hasClipping()) {
        const QRectF clip = painter.deviceTransform().mapRect(painter.clipBoundingRect());
        area = area ? area->intersected(clip) : clip;
    }
    return area;
}

// Whether a shape drawn with this painter falls wholly outside what the draw can show: its control
// points' box, which holds the whole outline, grown by the farthest a stroke's mitred joins reach
// and a pixel of smoothing.
bool outOfSight(const QPainter& painter, const LayerProps& props, bool stroked)
{
    if (!showing)
        return false;
    const QTransform& device = painter.deviceTransform();
    const double reach = stroked ? props.lineWidth * 5 * std::sqrt(std::abs(device.determinant())) : 0;
    const QRectF drawn = device.mapRect(props.path.controlPointRect()).adjusted(-reach - 1, -reach - 1, reach + 1, reach + 1);
    return !drawn.intersects(*showing);
}

// Whether the region a painter repaints cuts its rows in pieces: its system clip (the region of a
// paint event) or its own clip in more than one rectangle.
bool clippedInPieces(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    return (engine && engine->systemClip().rectCount() > 1)
           || (painter.hasClipping() && painter.clipRegion().rectCount() > 1);
}

// The painter of the walk under way on this thread, and whether its region cut rows in pieces when
// the walk began. A layer's clips are rectangles, however turned, and cut no row in two: the answer
// holds through the walk, and asking the painter for its clip as a region at each picture cost more
// than drawing a strip of it.
struct WalkClip {
    const QPainter* painter = nullptr;
    bool pieces = false;
};
thread_local WalkClip walkClip;

void drewLive(const QPainter& painter, const QRectF& bounds)
{
    tallestLive = std::max(tallestLive, painter.deviceTransform().mapRect(bounds).height());
}

// Runs `draw` (a live shape's fill and stroke) once, or, in a walk with bands where the shape is
// taller than a band, once for each band of device rows it covers within what the draw shows, the
// painter clipped to it in device pixels: a smooth fill of a hundred rows makes several hundred
// spans, which the raster engine hands to Qt's pool and waits for; a band of them stays in place.
template <typename Draw>
void inBands(QPainter& painter, const LayerProps& props, bool stroked, const Draw& draw)
{
    if (walkBands <= 0) {
        draw();
        return;
    }
    const QTransform world = painter.worldTransform();
    const QTransform& device = painter.deviceTransform();
    const double reach = stroked ? props.lineWidth * 5 * std::sqrt(std::abs(device.determinant())) : 0;
    const QRectF outline = device.mapRect(props.path.controlPointRect());
    QRectF drawn = outline.adjusted(-reach - 1, -reach - 1, reach + 1, reach + 1);
    if (showing)
        drawn = drawn.intersected(*showing);
    // The outline's own height tells: a line's mitred joins reach far only at a sharp corner.
    if (std::min(outline.height(), drawn.height()) <= walkBands || !device.isAffine()) {
        draw();
        return;
    }
    // As few bands as keep each within the walk's rows, all as high, in the device's pixels, laid
    // into the painter's coordinates through the part of its device transform that its world
    // transform leaves: each meets the next on a whole row.
    const qreal from = std::floor(drawn.top()), to = std::ceil(drawn.bottom());
    const int count = int(std::ceil((to - from) / walkBands));
    const qreal band = std::ceil((to - from) / count);
    const QTransform toDevice = world.inverted() * device;
    const QTransform back = toDevice.inverted();
    for (qreal top = from; top < to; top += band) {
        painter.save();
        painter.setWorldTransform(QTransform());
        painter.setClipRect(back.mapRect(QRectF(std::floor(drawn.left()), top,
                                                std::ceil(drawn.right()) - std::floor(drawn.left()), band)),
                            Qt::IntersectClip);
        painter.setWorldTransform(world);
        draw();
        painter.restore();
    }
}

void paintTree(QPainter& painter, const Layer& layer, double t, double hue);

void paintContent(QPainter& painter, const Layer& layer, const LayerProps& props, double hue)
{
    if (layer.kind() == Layer::Kind::shape) {
        const auto& shape = static_cast<const ShapeLayer&>(layer);
        const bool filled = props.fill.alpha() > 0, stroked = props.stroke.alpha() > 0 && props.lineWidth > 0;
        if (props.path.isEmpty() || (!filled && !stroked))
            return;
        if (outOfSight(painter, props, stroked))
            return;
        drewLive(painter, props.path.controlPointRect());
        const auto draw = [&] {
            if (filled)
                painter.fillPath(props.path, hue != 0 ? turnHue(props.fill, hue) : props.fill);
            if (stroked) {
                QPen pen(hue != 0 ? turnHue(props.stroke, hue) : props.stroke, props.lineWidth, Qt::SolidLine,
                         shape.cap(), shape.join());
                pen.setMiterLimit(10);
                if (props.strokeStart <= 0 && props.strokeEnd >= 1)
                    painter.strokePath(props.path, pen);
                else if (props.strokeEnd > props.strokeStart)
                    painter.strokePath(trimmed(props.path, props.strokeStart, props.strokeEnd), pen);
            }
        };
        inBands(painter, props, stroked, draw);
    } else if (layer.kind() == Layer::Kind::drawing) {
        const auto& drawing = static_cast<const DrawingLayer&>(layer);
        if (drawing.draw()) {
            drewLive(painter, props.bounds);
            painter.save();
            drawing.draw()(painter, hue);
            painter.restore();
        }
    } else if (layer.kind() == Layer::Kind::text) {
        const auto& text = static_cast<const TextLayer&>(layer);
        if (text.text().isEmpty())
            return;
        drewLive(painter, props.bounds);
        painter.fillPath(heavyText(text.text(), text.family(), text.fontSize(), props.bounds.center()),
                         hue != 0 ? turnHue(text.colour(), hue) : text.colour());
    }
}

// The sublayers from `from` up to `to` (leaving out the rest), through the layer's sublayer transform.
void paintSublayers(QPainter& painter, const Layer& layer, const LayerProps& props, double t, double hue,
                    size_t from, size_t to)
{
    const Transform& s = props.sublayerTransform;
    if (!(s == Transform{})) {
        const QPointF pivot(props.bounds.x() + props.anchor.x() * props.bounds.width(),
                            props.bounds.y() + props.anchor.y() * props.bounds.height());
        painter.setTransform(QTransform::fromTranslate(-pivot.x(), -pivot.y()) * s.matrix()
                                 * QTransform::fromTranslate(pivot.x(), pivot.y()),
                             true);
    }
    const auto& sublayers = layer.sublayers();
    for (size_t i = from; i < std::min(to, sublayers.size()); ++i)
        paintTree(painter, *sublayers[i], t, hue);
}

// The layer's own content and its first `count` sublayers.
void paintSelfAndBelow(QPainter& painter, const Layer& layer, const LayerProps& props, double t, double hue,
                       size_t count = std::numeric_limits<size_t>::max())
{
    paintContent(painter, layer, props, hue);
    if (layer.sublayers().empty() || count == 0)
        return;
    paintSublayers(painter, layer, props, t, hue, 0, count);
}

// The layer and its sublayers drawn apart into a picture of `area` at `pixels` per point; null when
// the picture would be empty or absurdly large. A picture of the same size that is done with
// (`spent`) lends its pixels: a picture made anew a few times a second then takes no fresh pages.
QImage offscreen(const QPainter& painter, const Layer& layer, const LayerProps& props, double t, double hue,
                 const QRectF& area, double pixels, size_t count = std::numeric_limits<size_t>::max(),
                 QImage spent = {})
{
    const QSize size = (area.size() * pixels).toSize();
    if (size.isEmpty() || qint64(size.width()) * size.height() > 16'000'000)
        return {};
    QImage image = spent.size() == size && spent.format() == QImage::Format_ARGB32_Premultiplied
                       ? std::move(spent)
                       : QImage(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // A picture is a few hundred rows of large fills: made in one pass, it costs one hand-off to
    // the pool instead of several for each of its fills. (Made here in bands, it takes a walk of
    // its layers for every band: more than the hand-off of the one picture an act's end makes.)
    const QPainter::RenderHints hints = painter.renderHints();
    paintInOnePass(walkPool, [&] {
        const Showing everything(std::nullopt);
        // Made apart, the picture's shapes are not the frame's own.
        const double outer = std::exchange(tallestLive, 0);
        const auto restore = qScopeGuard([outer] { tallestLive = outer; });
        QPainter apart(&image);
        apart.setRenderHints(hints);
        apart.scale(pixels, pixels);
        apart.translate(-area.topLeft());
        paintSelfAndBelow(apart, layer, props, t, hue, count);
    });
    return image;
}

// Draws a rasterized layer's content from its kept picture, drawing the picture anew when something
// in it changed or moves. The picture is made at one and a half times the pixels the layer covers
// untransformed, so a gentle scale and turn of its own (a breath, a lean) stay sharp; at twice the
// pixels it looked no sharper, and each frame read nearly twice the picture.
//
// While some sublayers move (a blink, the eyes gliding after the pointer), those below the first
// that moves still come from a picture of their own, and only the rest are drawn live over it: the
// large still shapes at the bottom (a body) are drawn once, not on every frame of a small motion.
// The count of a picture of the first `count` sublayers: which they are, at which of their
// versions, under which transform.
quint64 stillCount(const Layer& layer, const LayerProps& props, size_t count)
{
    const auto& sublayers = layer.sublayers();
    quint64 version = count;
    for (size_t i = 0; i < count; ++i)
        version = version * 1'000'003 + (quintptr(sublayers[i].get()) ^ sublayers[i]->version());
    const Transform& s = props.sublayerTransform;
    for (const double v : {s.tx, s.ty, s.rotation, s.sx, s.sy})
        version = version * 31 + std::hash<double>{}(v);
    return version;
}

// The shortest life, in seconds, that a kept picture's content must be expected to have for the
// picture to be made: at 20 frames a second and more, three frames or more from one picture.
constexpr double keptAtLeast = 0.15;

// How many pixels a kept picture has for each one it covers on the device.
constexpr double keptOversample = 1.5;

void keep(Layer::Raster& raster, QImage image, const QRectF& area, quint64 version, double pixels, double hue,
          size_t count)
{
    raster.used = usedPixels(image);
    raster.image = std::move(image);
    raster.area = area;
    raster.version = version;
    raster.scale = pixels;
    raster.hue = hue;
    raster.count = qsizetype(count);
}

// Lays down a kept picture's used part alone, where a draw of the whole would put it: the clear
// margin kept around a figure for its breath and moves is most of the picture, and a smooth draw
// costs as much for a clear pixel as for any other.
void drawUsed(QPainter& painter, const Layer::Raster& raster)
{
    const PicturePart part = usedPart(raster.image, raster.area, raster.used);
    if (part.image.isNull())
        return;
    painter.save();
    // The part's edges are clear: smoothing them would only cut each row into more spans, enough
    // for the raster engine to hand every strip to Qt's pool.
    painter.setRenderHint(QPainter::Antialiasing, !part.clearEdges);
    drawInStrips(painter, part.area, part.image);
    painter.restore();
}

bool paintKept(QPainter& painter, const Layer& layer, const LayerProps& props, double t, double hue, double scale)
{
    if (layer.animatesContent(t))
        return false;
    const auto& sublayers = layer.sublayers();
    size_t moving = 0;
    while (moving < sublayers.size() && !sublayers[moving]->runsAny(t))
        ++moving;
    const double pixels = keptOversample * scale;
    const QRectF area = props.bounds.adjusted(-0.3 * props.bounds.width(), -0.3 * props.bounds.height(),
                                              0.3 * props.bounds.width(), 0.3 * props.bounds.height());
    // A picture made for a slightly different scale still serves: the pose's stretch changes the
    // scale a little with every glide, and made with pixels to spare the picture stays sharp.
    const auto holds = [&](const Layer::Raster& raster, quint64 version) {
        return !raster.image.isNull() && raster.version == version && raster.scale >= 0.8 * pixels
            && raster.scale <= 1.6 * pixels && raster.hue == hue && raster.area == area;
    };
    // While an act changes the figure every frame or two, a picture made with pixels to spare at
    // each change would cost more than drawing live: the picture is made anew only for content that
    // changes a few times a second at most (a glance at each tick), or once it has stood still.
    const auto worthKeeping = [t](Layer::Raster& raster, quint64 version) {
        if (raster.seen != version) {
            raster.lasted = t - raster.seenSince;
            raster.seen = version;
            raster.seenSince = t;
        }
        return raster.lasted >= keptAtLeast || t - raster.seenSince >= keptAtLeast;
    };
    // The whole picture while nothing moves and nothing changed since it was made.
    bool whole = moving == sublayers.size() && holds(layer.raster(), layer.version());
    size_t still = moving;
    if (!whole && layer.kind() == Layer::Kind::plain) {
        // A picture of fewer sublayers that still holds is kept rather than drawn anew: after a blink
        // or a glide the body stays in its picture and only the face is drawn live, until the next
        // change of what lies in the picture.
        const Layer::Raster& kept = layer.stillRaster();
        if (kept.count > 0 && size_t(kept.count) <= moving && holds(kept, stillCount(layer, props, kept.count)))
            still = size_t(kept.count);
    } else if (!whole && moving < sublayers.size()) {
        return false;
    }
    if (!whole && still == sublayers.size()) {
        whole = true;
        Layer::Raster& raster = layer.raster();
        if (!worthKeeping(raster, layer.version()))
            return false;
        QImage image = offscreen(painter, layer, props, t, hue, area, pixels, still, std::move(raster.image));
        if (image.isNull())
            return false;
        keep(raster, std::move(image), area, layer.version(), pixels, hue, still);
    }
    if (!whole) {
        if (still == 0)
            return false;
        Layer::Raster& raster = layer.stillRaster();
        const quint64 version = stillCount(layer, props, still);
        if (!holds(raster, version)) {
            if (!worthKeeping(raster, version))
                return false;
            QImage image = offscreen(painter, layer, props, t, hue, area, pixels, still, std::move(raster.image));
            if (image.isNull())
                return false;
            keep(raster, std::move(image), area, version, pixels, hue, still);
        }
    }
    const Layer::Raster& raster = whole ? layer.raster() : layer.stillRaster();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    drawUsed(painter, raster);
    painter.restore();
    if (!whole) {
        painter.save();
        paintSublayers(painter, layer, props, t, hue, still, sublayers.size());
        painter.restore();
    }
    return true;
}

void paintTree(QPainter& painter, const Layer& layer, double t, double hue)
{
    if (layer.hidden())
        return;
    const LayerProps props = layer.presentation(t);
    if (props.opacity <= 0.001)
        return;
    const double outerScale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    painter.save();
    painter.setTransform(props.toSuperlayer(), true);
    painter.setOpacity(painter.opacity() * std::min(props.opacity, 1.0));
    if (layer.clips())
        painter.setClipRect(props.bounds, Qt::IntersectClip);
    if (layer.blend() == Blend::screen)
        painter.setCompositionMode(QPainter::CompositionMode_Screen);
    hue += props.hue;
    if (props.blur > 0.05) {
        // Drawn apart at the device's pixel size, blurred, then laid down as one picture.
        const double scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
        const QRectF area = props.bounds.adjusted(-2 * props.blur, -2 * props.blur, 2 * props.blur, 2 * props.blur);
        QImage image = offscreen(painter, layer, props, t, hue, area, scale);
        if (!image.isNull()) {
            blurImage(image, int(std::lround(props.blur * scale)));
            drewLive(painter, area);
            painter.drawImage(area, image);
        }
    } else if (!layer.rasterized() || !paintKept(painter, layer, props, t, hue, outerScale)) {
        paintSelfAndBelow(painter, layer, props, t, hue);
    }
    painter.restore();
}

} // namespace

double paint(QPainter& painter, const Layer& root, double t, DrawingPool* pool, int bandRows)
{
    const Showing area(shownBy(painter));
    DrawingPool* const outerPool = std::exchange(walkPool, pool);
    const auto restorePool = qScopeGuard([outerPool] { walkPool = outerPool; });
    const int outerBands = std::exchange(walkBands, std::max(0, bandRows));
    const auto restoreBands = qScopeGuard([outerBands] { walkBands = outerBands; });
    const WalkClip outer = std::exchange(walkClip, WalkClip{&painter, clippedInPieces(painter)});
    const auto restore = qScopeGuard([outer] { walkClip = outer; });
    const double before = std::exchange(tallestLive, 0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintTree(painter, root, t, 0);
    painter.restore();
    return std::exchange(tallestLive, before);
}

// Draws a picture into `area` in strips of 48 device rows, or 24 where the region repainted is
// more than one rectangle. Qt's raster engine hands any blend of 96 spans or more to the global
// thread pool and waits for it: for a picture of a few hundred rows that wakes four workers for
// less work than the hand-off costs. A strip stays under that, even where the region repainted cuts
// each row in three, and the strips together lay down exactly the pixels of one draw.
void drawInStrips(QPainter& painter, const QRectF& area, const QImage& image, const StripRound& round,
                  const std::function<void(const QRectF&)>& before)
{
    const QTransform world = painter.worldTransform();
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    const QRectF covered = world.mapRect(area);
    const bool pieces = walkClip.painter == &painter ? walkClip.pieces : clippedInPieces(painter);
    const qreal strip = (pieces ? 24 : 48) / ratio;
    const bool whole = !std::isfinite(round.outer) && round.inner <= 0;
    if (!world.isAffine() || (whole && covered.height() <= strip)) {
        painter.drawImage(area, image);
        return;
    }
    const qreal left = std::floor(covered.left()) - 1, right = std::ceil(covered.right()) + 1;
    // The round in the strips' coordinates, its edges kept on whole device pixels: out to the
    // pixels the outer circle touches, in from those the inner one holds whole.
    const QPointF c = world.map(round.centre);
    const double scale = std::sqrt(std::abs(world.determinant()));
    const double outer = round.outer * scale, inner = round.inner * scale;
    const auto down = [ratio](double x) { return std::floor(x * ratio) / ratio; };
    const auto up = [ratio](double x) { return std::ceil(x * ratio) / ratio; };
    const auto draw = [&](qreal from, qreal to, qreal top) {
        if (to <= from)
            return;
        if (before)
            before(QRectF(from, top, to - from, strip));
        painter.save();
        painter.setWorldTransform(QTransform());
        painter.setClipRect(QRectF(from, top, to - from, strip), Qt::IntersectClip);
        painter.setWorldTransform(world);
        painter.drawImage(area, image);
        painter.restore();
    };
    for (qreal top = std::floor(covered.top() / strip) * strip; top < covered.bottom(); top += strip) {
        const double bottom = top + strip;
        const double nearest = c.y() >= top && c.y() <= bottom ? 0 : std::min(std::abs(top - c.y()), std::abs(bottom - c.y()));
        const double farthest = std::max(std::abs(top - c.y()), std::abs(bottom - c.y()));
        qreal from = left, to = right;
        if (std::isfinite(outer)) {
            if (nearest >= outer)
                continue;
            const double half = std::sqrt(outer * outer - nearest * nearest);
            from = std::max(left, down(c.x() - half));
            to = std::min(right, up(c.x() + half));
        }
        if (inner > farthest) {
            const double half = std::sqrt(inner * inner - farthest * farthest);
            const qreal holeFrom = up(c.x() - half), holeTo = down(c.x() + half);
            if (holeTo > holeFrom) {
                draw(from, std::min(to, holeFrom), top);
                draw(std::max(from, holeTo), to, top);
                continue;
            }
        }
        draw(from, to, top);
    }
}

void paintInOnePass(DrawingPool* pool, const std::function<void()>& work)
{
    if (!pool) {
        work();
        return;
    }
    pool->run(work);
}

QColor turnHue(const QColor& colour, double radians)
{
    // The usual hue rotation about the grey axis, weighted by luminance, on sRGB values.
    const double c = std::cos(radians), s = std::sin(radians);
    const double m[9] = {
        0.213 + c * 0.787 - s * 0.213, 0.715 - c * 0.715 - s * 0.715, 0.072 - c * 0.072 + s * 0.928,
        0.213 - c * 0.213 + s * 0.143, 0.715 + c * 0.285 + s * 0.140, 0.072 - c * 0.072 - s * 0.283,
        0.213 - c * 0.213 - s * 0.787, 0.715 - c * 0.715 + s * 0.715, 0.072 + c * 0.928 + s * 0.072,
    };
    const QColor rgb = colour.toRgb();
    const double r = rgb.redF(), g = rgb.greenF(), b = rgb.blueF();
    auto clamp = [](double v) { return float(std::clamp(v, 0.0, 1.0)); };
    return QColor::fromRgbF(clamp(m[0] * r + m[1] * g + m[2] * b), clamp(m[3] * r + m[4] * g + m[5] * b),
                            clamp(m[6] * r + m[7] * g + m[8] * b), rgb.alphaF());
}

} // namespace motion
