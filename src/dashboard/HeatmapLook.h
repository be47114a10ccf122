#pragma once
#include "dashboard/Heat.h"
#include "dashboard/Keyboard.h"

#include <QColor>
#include <QHash>
#include <QPainterPath>
#include <QPointF>

#include <optional>
#include <vector>

// What the keyboard heatmap draws, worked out from the counts alone: heat per key, ranks, the
// tooltip's figures and place, hit testing on the full key rectangles, and the labels' fit.
namespace HeatmapLook {

// Key units across the board, and its height to width.
inline constexpr double boardUnits = 15, boardRatio = 28.0 / 75.0;

// The largest count, or the given replay scale unchanged; at least 1.
qint64 peak(const QHash<qint64, qint64>& counts, std::optional<qint64> scale);
// The number on the legend's "more" end: the scale, else the largest count, else 0 (not raised).
qint64 legendMax(const QHash<qint64, qint64>& counts, std::optional<qint64> scale);

// The heat of a pressed key (at least one press); nothing for an unpressed one.
std::optional<Heat::Fill> heat(qint64 count, qint64 peak, bool dark);

// 1 + the keys with strictly more presses, so equal counts share a rank; nothing for count < 1.
std::optional<int> rank(const QHash<qint64, qint64>& counts, qint64 count);

// The first spot whose rectangle holds `point` (left and top edges inside, right and bottom not).
std::optional<int> hit(const std::vector<KeySpot>& spots, double unit, QPointF point);

// The key cap's outline in pixels: each rectangle inset by 2 px with 5 px continuous corners,
// merged, so the ISO Return is one L-shaped cap.
QPainterPath capShape(const KeySpot& spot, double unit);

// Where the tooltip hangs: under keys whose top is within 96 px of the board's top, else above.
struct Anchor {
    QPointF point;
    bool below = false;
};
Anchor tooltipAnchor(const KeySpot& spot, double unit);

// The uniform scale that fits a label of `natural` width into `available`, never below 60 %.
double fitScale(double available, double natural);

// The figures of the tooltip card of one key.
struct Tooltip {
    qint64 count = 0;
    std::optional<int> rank;
    qsizetype keys = 0;                 // entries of the counts, zero ones included
    std::optional<QColor> swatch;       // the key's heat when pressed
};
Tooltip tooltip(const QHash<qint64, qint64>& counts, qint64 code, qint64 peak, bool dark);

} // namespace HeatmapLook
