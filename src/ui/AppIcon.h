#pragma once
#include <QIcon>
#include <QImage>
#include <QRectF>

class QPainter;

// The app's own icon, a keycap with a V, drawn rather than loaded so it is crisp at any size. The
// tray and the card of the day show the same drawing.
namespace AppIcon {

// Draws the icon to fill `frame`.
void draw(QPainter& painter, const QRectF& frame);
// The icon in a square of `points` logical pixels at a device pixel ratio, on transparency.
QImage image(qreal points, qreal ratio);
// The icon at the sizes a tray asks for.
QIcon icon();

} // namespace AppIcon
