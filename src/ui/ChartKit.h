#pragma once
#include "ui/ContinuousCorners.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <optional>

class QPainter;

// The small chart kit the dashboard draws its bar charts with: scales, column geometry, hit tests
// and the few marks (bars, rules, hatching, labels) painted straight onto one QPainter. Everything
// here is arithmetic or painting; no widgets, so every rule is tested headless.
namespace ChartKit {

// The next round scale value at or above x: the first of 1, 2, 2.5, 5 and 10 times the power of
// ten at or below x. Anything not above 0 (or not a number) gives 10.
double niceCeiling(double x);

// About four evenly spaced marks from 0 up to `top` (inclusive), at a round step: the step is
// niceCeiling(top / 4), so a scale shows three to five marks. Nothing for a top not above 0.
QList<double> niceMarks(double top);

// Columns side by side from `left` to `width`: each slot's width, 0 when there are no columns or
// no room (never a division by zero).
double slotWidth(double width, double left, qsizetype count);

// The column under x: none left of `left`, with no columns or no room; past the last column, the
// last one.
std::optional<int> column(double x, double left, double width, qsizetype count);

// Which side of a hovered column its card opens on: to the right for the first half of the columns
// (by whole-number half), to the left for the rest, so the card always opens towards the middle.
enum class Side { right, left };
Side cardSide(int column, qsizetype count);

// The left edge that keeps something `size` wide, centred on `centre`, inside [left, right]; when
// it is wider than the room it starts at `left`.
double fitted(double centre, double size, double left, double right);

// The cell of a grid under `p`: the grid's cells start at `origin`, `cellWidth` × `rowHeight`
// with `gap` between them; a point in the gap after a cell (right of it or below it) counts as that
// cell. None outside the grid, before its origin, or when the cells have no size.
struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
};
std::optional<Cell> gridCell(QPointF p, QPointF origin, double cellWidth, double rowHeight, double gap, int rows,
                             int columns);

// A bar with continuous corners of its own radius each; nothing for an empty rectangle.
void fillBar(QPainter& painter, const QRectF& rect, const QColor& color, const ContinuousCorners::Radii& radii);
void fillBar(QPainter& painter, const QRectF& rect, const QColor& color, double radius);

// A straight rule; `dashes` (on, off, ... in pixels) makes it dashed.
void rule(QPainter& painter, const QLineF& line, const QColor& color, double width, const QList<double>& dashes = {});

// Fills `path` with `fill`, then strokes 45° lines rising to the right, `spacing` apart along x,
// clipped to the path. The painter is left as it was found.
void hatch(QPainter& painter, const QPainterPath& path, const QColor& fill, const QColor& lines, double lineWidth,
           double spacing);

// Where a one-line text goes: `at` is the point the text is pinned to and `alignment` says which
// part of its box sits there (AlignRight|AlignVCenter: its right edge and middle; AlignHCenter|
// AlignTop: the middle of its top edge...).
QRectF textBox(const QString& text, const QFont& font, QPointF at, Qt::Alignment alignment);
void text(QPainter& painter, const QString& text, const QFont& font, const QColor& color, QPointF at,
          Qt::Alignment alignment);

// A colour at a fraction of its own opacity.
QColor faded(QColor color, double opacity);

} // namespace ChartKit
