#pragma once
#include <QRgb>
#include <QIcon>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// The app's own icon, a keycap with a V, drawn rather than loaded so it is crisp at any size. The
// card of the day, the windows and the icon installed for the desktop show the same drawing.
namespace AppIcon {

inline constexpr QRgb capColor = 0xff2b2d42;
inline constexpr QRgb letterColor = 0xffffffff;

// The icon's two filled shapes, to fill `frame`: the keycap and the letter on it.
struct Shapes {
    QPainterPath cap;
    QPainterPath letter;
};
Shapes shapes(const QRectF& frame);

// Draws the icon to fill `frame`.
void draw(QPainter& painter, const QRectF& frame);
// The icon in a square of `points` logical pixels at a device pixel ratio, on transparency.
QImage image(qreal points, qreal ratio);
// The icon at the sizes a tray and a window manager ask for, from `source` when there is one (the
// desktop's icon theme may restyle the app's icon), else drawn. The window manager is sent every
// size on every window, so they stop at what a dock shows.
inline constexpr int iconSizes[] = {16, 22, 24, 32, 48, 64, 128};
QIcon icon(const QIcon& source = {});

} // namespace AppIcon
