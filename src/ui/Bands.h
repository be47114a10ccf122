#pragma once
#include <QRectF>

#include <functional>

class QPainter;

// Qt's raster engine hands any fill of about 96 spans or more (a tall translucent rectangle, a tall
// picture laid down through a clip) to Qt's global thread pool and waits for it: up to eight
// threads woken for work a single one does in less time than the hand-off. Painted in bands of 48
// device rows, or 24 where the region repainted is cut in pieces, the same pixels are laid down in
// place. (A rectangle or a picture fills one span a row, or one for each piece of the region
// repainted there; a smooth shape's edges add several, so a band of 48 does not keep a tall one in
// place, and one of `smoothRows` does.)
namespace bands {

inline constexpr int rows = 48;
// Low enough for the rounded ends of a smooth shape's fill, whatever the region repainted.
inline constexpr int smoothRows = 8;

// Runs `paint` once for each band of device rows that `area` (in the painter's coordinates) covers,
// the painter clipped to that band; at once, unclipped, for an area no taller than a band or a
// painter that turns or bends what it draws. The bands are `bandRows` rows where the region
// repainted is one piece a row, and that shared among the pieces where it cuts a row in several.
void paintInBands(QPainter& painter, const QRectF& area, const std::function<void()>& paint, int bandRows = rows);

// Lays `image` down with its top left at `at`, within `area` alone (both in the painter's
// coordinates), handing nothing to the pool: a still picture under something that moves is laid
// down again with each of its frames, through whatever region that frame repaints.
void drawImage(QPainter& painter, const QRectF& area, const QPointF& at, const QImage& image);

} // namespace bands
