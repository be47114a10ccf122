#pragma once
#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QString>

class QImage;
class QPainter;

namespace motion {

class Layer;

// Paints a layer tree as it stands at media time t, in one walk, into a painter whose coordinates
// are the root's superlayer's (the widget, at its device pixel ratio).
void paint(QPainter& painter, const Layer& root, double t);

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
