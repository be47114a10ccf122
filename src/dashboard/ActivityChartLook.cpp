#include "dashboard/ActivityChartLook.h"

#include "ui/ChartKit.h"

#include <algorithm>

namespace ActivityChartLook {

double niceCeiling(double x)
{
    return ChartKit::niceCeiling(x);
}

Phrase activeLabel(qint64 seconds)
{
    if (seconds <= 3600)
        return Phrase::of(seconds / 60, "m");
    return Phrase::of(seconds / 3600, "h");
}

qint64 weighted(const ActivityBucket& bucket)
{
    qint64 sum = addCapped(bucket.presses, bucket.pointer);
    for (int i = 0; i < int(clickWeight); ++i)
        sum = addCapped(addCapped(sum, bucket.leftClicks), bucket.rightClicks);
    return sum;
}

double pressScale(const QList<ActivityBucket>& buckets)
{
    qint64 tallest = 0;
    for (const ActivityBucket& bucket : buckets)
        tallest = std::max(tallest, weighted(bucket));
    return niceCeiling(double(tallest));
}

Geometry geometry(QSizeF size, qsizetype count, double axisWidth)
{
    Geometry g;
    g.axis = axisWidth;
    g.width = size.width();
    g.height = size.height();
    g.slot = ChartKit::slotWidth(g.width, g.axis, count);
    g.bar = std::min(g.slot * barRatio, widestBar);
    g.pressHeight = std::max(0.0, 0.58 * (g.height - 42));
    g.baseline = topMargin + g.pressHeight;
    g.activeTop = g.baseline + labelBand;
    g.activeHeight = std::max(0.0, g.height - 8 - g.activeTop);
    return g;
}

double axisWidth(double widestLabel)
{
    return std::max(axis, std::ceil(widestLabel) + labelGap);
}

QList<Segment> segments(const ActivityBucket& bucket, const Geometry& g, int index, double pressScale)
{
    const std::pair<Fill, qint64> parts[] = {{Fill::presses, bucket.presses},
                                             {Fill::leftClicks, addCapped(bucket.leftClicks, 2 * bucket.leftClicks)},
                                             {Fill::rightClicks, addCapped(bucket.rightClicks, 2 * bucket.rightClicks)},
                                             {Fill::pointer, bucket.pointer}};
    QList<Segment> result;
    if (g.bar <= 0 || !(pressScale > 0))
        return result;
    double bottom = g.baseline;
    for (const auto& [fill, value] : parts) {
        if (value < 1)
            continue;
        if (!result.isEmpty())
            bottom -= segmentGap;
        const double height = std::max(shortestSegment, g.pressHeight * double(value) / pressScale);
        result.append({fill, QRectF(g.barLeft(index), bottom - height, g.bar, height), false});
        bottom -= height;
    }
    if (!result.isEmpty())
        result.last().roundedTop = true;
    return result;
}

std::optional<QRectF> activeBar(const ActivityBucket& bucket, const Geometry& g, int index, qint64 activeScale)
{
    if (bucket.active < 1 || g.bar <= 0 || activeScale <= 0)
        return std::nullopt;
    const double r = double(bucket.active) / double(activeScale);
    const double height = std::max(shortestActive, r > 1 ? g.activeHeight : g.activeHeight * r);
    return QRectF(g.barLeft(index), g.activeTop, g.bar, height);
}

QList<Gridline> gridlines(const Geometry& g, double pressScale, qint64 activeScale)
{
    QList<Gridline> lines;
    for (const double fraction : {0.5, 1.0})
        lines.append({g.baseline - fraction * g.pressHeight, g.activeTop + fraction * g.activeHeight,
                      qint64(fraction * pressScale), qint64(fraction * double(activeScale))});
    return lines;
}

double opacity(int index, std::optional<int> emphasised)
{
    return !emphasised || *emphasised == index ? 1.0 : restOpacity;
}

std::optional<int> hovered(double x, const Geometry& g, qsizetype count)
{
    if (g.slot <= 0)
        return std::nullopt;
    // Past the right edge the last column stays hovered.
    return ChartKit::column(x, g.axis, g.width, count);
}

QPointF cardCorner(int index, qsizetype count, const Geometry& g, QSizeF card)
{
    if (ChartKit::cardSide(index, count) == ChartKit::Side::right)
        return {g.axis + (index + 1) * g.slot + cardGap, topMargin};
    return {g.axis + index * g.slot - cardGap - card.width(), topMargin};
}

qint64 total(const QList<ActivityBucket>& buckets, qint64 ActivityBucket::*field)
{
    qint64 sum = 0;
    for (const ActivityBucket& bucket : buckets)
        sum = addCapped(sum, bucket.*field);
    return sum;
}

} // namespace ActivityChartLook
