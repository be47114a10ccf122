#pragma once
#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <utility>

class QPainter;

// The app's logo in the tray: a finger pressing a key, with two motion strokes. Designed in a
// square of 74 units (x 23 to 97, y 28 to 102, y downward) and drawn in a 16-point square.
namespace Logo {

inline constexpr double scale = 16.0 / 74.0;  // points per design unit
inline constexpr double lineWidth = 1.4;      // the key and the strokes, in points

// A design point in the 16-point square.
QPointF toPoints(QPointF design);
QPainterPath toPoints(const QPainterPath& design);

// The finger's body and nail in design units, turned by −20 degrees about the fingertip (60, 75).
std::pair<QPainterPath, QPainterPath> finger();
// The finger in points with the nail cut out (even-odd), as the mark fills it.
QPainterPath fingerShape();
// The key's outline in points, pressed `down` points and widened `wider` points on each side; its
// bottom edge stays put.
QPainterPath key(double down = 0, double wider = 0);
// The two motion strokes in points.
QPainterPath strokes();

// The still logo in `ink`, filling `square` (clipped to it, as the finger reaches above).
void draw(QPainter& painter, const QRectF& square, const QColor& ink);

} // namespace Logo
