#pragma once
#include <QColor>
#include <QImage>
#include <QStringList>

class QPainter;

// The symbol names the screens use (the names of the system symbols they were drawn with), mapped
// through one table to SVG icons shipped in the resources (Lucide, ISC licence).
namespace Icons {

QString resourcePath(const QString& symbol);  // empty for a symbol the table lacks
QStringList symbols();                        // every symbol the table maps

// The symbol drawn to fit a square of `size` logical pixels, in one colour, at a device pixel
// ratio. An unknown symbol gives a transparent image.
QImage render(const QString& symbol, const QSizeF& size, const QColor& tint, qreal devicePixelRatio);
// How many symbols have been read from their SVGs so far; each is drawn once for a name, size, tint
// and ratio and kept (a few MiB of the most recently used).
qint64 rendered();
// The symbol rendered to fill `box` and drawn there.
void draw(QPainter& painter, const QString& symbol, const QRectF& box, const QColor& tint, qreal devicePixelRatio);

} // namespace Icons
