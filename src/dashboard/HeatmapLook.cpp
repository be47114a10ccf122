#include "dashboard/HeatmapLook.h"

#include "ui/ContinuousCorners.h"

#include <cmath>

namespace HeatmapLook {

qint64 legendMax(const QHash<qint64, qint64>& counts, std::optional<qint64> scale)
{
    if (scale)
        return *scale;
    qint64 top = 0;
    for (qint64 v : counts)
        top = std::max(top, v);
    return top;
}

qint64 peak(const QHash<qint64, qint64>& counts, std::optional<qint64> scale)
{
    return scale ? *scale : std::max<qint64>(1, legendMax(counts, std::nullopt));
}

std::optional<Heat::Fill> heat(qint64 count, qint64 peak, bool dark)
{
    if (count < 1)
        return std::nullopt;
    return Heat::fill(std::sqrt(double(count) / double(std::max<qint64>(1, peak))), dark);
}

std::optional<int> rank(const QHash<qint64, qint64>& counts, qint64 count)
{
    if (count < 1)
        return std::nullopt;
    int above = 0;
    for (qint64 v : counts)
        above += v > count ? 1 : 0;
    return 1 + above;
}

std::optional<int> hit(const std::vector<KeySpot>& spots, double unit, QPointF point)
{
    if (!(unit > 0))
        return std::nullopt;
    const QPointF q = point / unit;
    for (const KeySpot& spot : spots) {
        for (const QRectF& r : spot.rects) {
            if (q.x() >= r.left() && q.x() < r.right() && q.y() >= r.top() && q.y() < r.bottom())
                return spot.id;
        }
    }
    return std::nullopt;
}

QPainterPath capShape(const KeySpot& spot, double unit)
{
    QPainterPath shape;
    for (const QRectF& r : spot.rects) {
        const QRectF scaled(r.x() * unit, r.y() * unit, r.width() * unit, r.height() * unit);
        const QPainterPath cap = ContinuousCorners::rect(scaled.adjusted(2, 2, -2, -2), 5);
        shape = shape.isEmpty() ? cap : shape.united(cap);
    }
    shape.setFillRule(Qt::WindingFill);
    return shape;
}

Anchor tooltipAnchor(const KeySpot& spot, double unit)
{
    const QRectF bounds = spot.bounds();
    const QRectF first = spot.rects.isEmpty() ? bounds : spot.rects.first();
    const bool below = unit * bounds.top() < 96;
    return {QPointF(unit * first.center().x(), unit * (below ? bounds.bottom() : bounds.top())), below};
}

double fitScale(double available, double natural)
{
    if (!(natural > available) || !(natural > 0))
        return 1;
    return std::max(0.6, available / natural);
}

Tooltip tooltip(const QHash<qint64, qint64>& counts, qint64 code, qint64 peak, bool dark)
{
    Tooltip t;
    t.count = counts.value(code, 0);
    t.rank = rank(counts, t.count);
    t.keys = counts.size();
    if (const auto h = heat(t.count, peak, dark))
        t.swatch = h->color;
    return t;
}

} // namespace HeatmapLook
