#pragma once
#include "dashboard/ActivityBucket.h"

#include <QRectF>
#include <QSizeF>

#include <optional>

// What the activity chart draws: above a band of labels, each bar's presses, clicks (counted
// three times) and seconds of pointer movement stacked up from a baseline; below it, the time at
// the computer hanging down. All of it from the buckets and the canvas size alone.
namespace ActivityChartLook {

inline constexpr double axis = 40, topMargin = 8, labelBand = 26, barRatio = 0.62, widestBar = 34;
// The axis labels end this far left of the plot.
inline constexpr double labelGap = 8;
inline constexpr double segmentGap = 2, shortestSegment = 1.5, shortestActive = 2, radius = 3, hoverRadius = 6;
inline constexpr double restOpacity = 0.65, clickWeight = 3, cardGap = 6;

// The next round value at or above x (10 for nothing).
double niceCeiling(double x);
// An active-axis label: minutes up to an hour ("30m", "60m"), whole hours above it ("1h").
Phrase activeLabel(qint64 seconds);

// Presses + 3 × clicks + pointer seconds: a bar's height in presses.
qint64 weighted(const ActivityBucket& bucket);
// The press axis's top: the round value over the tallest bar.
double pressScale(const QList<ActivityBucket>& buckets);

struct Geometry {
    double axis = ActivityChartLook::axis;  // the label column; the plot starts here
    double width = 0, height = 0;
    double slot = 0, bar = 0;  // 0 when there are no columns or no room
    double pressHeight = 0, baseline = 0, activeTop = 0, activeHeight = 0;
    double barLeft(int index) const { return axis + index * slot + (slot - bar) / 2; }
};
// `axisWidth` is the label column's: 40, or wider where the longest label needs it.
Geometry geometry(QSizeF size, qsizetype count, double axisWidth = axis);
// The label column for labels as wide as `widestLabel`: 40, or wide enough to show them whole.
double axisWidth(double widestLabel);

// The press segments of a bar from the bottom up: presses, left clicks, right clicks, pointer;
// a segment under 1 is left out, the rest are at least 1.5 high and 2 apart; only the top one
// has round top corners.
enum class Fill { presses, leftClicks, rightClicks, pointer };
struct Segment {
    Fill fill;
    QRectF rect;
    bool roundedTop;
};
QList<Segment> segments(const ActivityBucket& bucket, const Geometry& geometry, int index, double pressScale);
// The active bar hanging from the active top; none under a second.
std::optional<QRectF> activeBar(const ActivityBucket& bucket, const Geometry& geometry, int index,
                                qint64 activeScale);

// The gridlines at half and full scale: their heights and what their labels say.
struct Gridline {
    double pressY, activeY;
    qint64 presses;   // cut to a whole number
    qint64 seconds;
};
QList<Gridline> gridlines(const Geometry& geometry, double pressScale, qint64 activeScale);

// The emphasised column at full opacity, the others at 0.65; with none emphasised, all full.
double opacity(int index, std::optional<int> emphasised);
// The column under the pointer: none left of the axis or with no columns; the last one past it.
std::optional<int> hovered(double x, const Geometry& geometry, qsizetype count);
// The tooltip's top-left corner: right of the first half's columns, left of the others.
QPointF cardCorner(int index, qsizetype count, const Geometry& geometry, QSizeF card);

// The legend's sums over all buckets.
qint64 total(const QList<ActivityBucket>& buckets, qint64 ActivityBucket::*field);

} // namespace ActivityChartLook
