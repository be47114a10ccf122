#pragma once
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <limits>

class QPainter;

namespace motion {

class DrawingPool;
class Layer;

// Paints a layer tree as it stands at media time t, in one walk, into a painter whose coordinates
// are the root's superlayer's (the widget, at its device pixel ratio). Gives the height, in device
// rows, of the tallest shape it drew live rather than from a kept picture.
// `pool`: where a picture the walk makes apart is drawn, in one pass; none: in place.
// `bandRows`: a shape drawn live taller than that many device rows is laid down in bands no taller,
// low enough that the raster engine makes each fill in place rather than handing it to Qt's pool;
// 0: whole.
double paint(QPainter& painter, const Layer& root, double t, DrawingPool* pool = nullptr, int bandRows = 0);

// Runs `work` (painting into an image) on a thread of `pool` and waits for it (see DrawingPool):
// there the raster engine makes a frame's large fills in place instead of handing each to Qt's
// global pool and waiting for it, and the whole frame wakes one thread once. No pool: here.
void paintInOnePass(DrawingPool* pool, const std::function<void()>& work);

// Where a picture drawn in strips is wanted, in the painter's coordinates: within `outer` of
// `centre` (the picture is clear beyond it) and not within `inner` (something opaque is drawn over
// it there afterwards). Everywhere by default.
struct StripRound {
    QPointF centre;
    double outer = std::numeric_limits<double>::infinity();
    double inner = 0;
};

// Draws a picture into `area` in strips of 48 device rows (24 where the region repainted is cut in
// pieces), each too few for the raster engine to
// hand to that pool: together they lay down exactly the pixels of one draw, with no hand-off. Each
// strip covers only the device pixels that `round` wants, however the picture is turned: a round
// picture costs the pixels of its disc, not of its square. (A run of a turned picture's pixels that
// starts elsewhere steps through it by a hair's difference: a smoothly sampled edge pixel may then
// differ by a sixteenth of the contrast there.)
// `before`, if given, is told of each strip just before it is drawn: the part of it drawn, in the
// painter's coordinates untransformed.
void drawInStrips(QPainter& painter, const QRectF& area, const QImage& image, const StripRound& round = {},
                  const std::function<void(const QRectF&)>& before = {});

// The pixels of a premultiplied ARGB picture that are not clear, grown by two clear ones on every
// side (within the picture), so that a smooth draw of that part samples what a draw of the whole
// would; empty for a clear picture.
QRect usedPixels(const QImage& image);
// The `used` part of a picture drawn into `area`, and where it goes: laid down alone, it gives the
// pixels of the whole. It shares the picture's pixels: the picture must outlive it. Null when
// nothing is used; the whole picture when the used part reaches its edge.
struct PicturePart {
    QImage image;
    QRectF area;
    bool clearEdges = false;  // two clear pixels inside each edge: its edges need no smoothing
};
PicturePart usedPart(const QImage& image, const QRectF& area, const QRect& used);

// A short text in a font family at its heaviest weight, as a path whose layout box is centred on
// `centre`; sizes like 4.5 stay exact.
QPainterPath heavyText(const QString& text, const QString& family, double size, QPointF centre);

// The part of a path's outline from `start` to `end`, fractions of its whole length over every
// subpath in order (curves are followed as short straight pieces).
QPainterPath trimmed(const QPainterPath& path, double start, double end);

// Blurs a premultiplied ARGB picture in place, close to a gaussian of `radius` pixels.
void blurImage(QImage& image, int radius);

// A colour turned by an angle around the colour wheel, on its sRGB values (luminance kept).
QColor turnHue(const QColor& colour, double radians);

} // namespace motion
