#include "ui/ContinuousCorners.h"

#include <algorithm>

namespace ContinuousCorners {
namespace {

// Bézier coefficients of a continuous corner, in units of the radius, measured from the corner
// along each edge (the widely used approximation of the platform's smooth corner).
constexpr qreal reach = 1.52866483;
constexpr qreal c1 = 1.08849323, c2 = 0.86840689, p1 = 0.63149399, p2 = 0.07491100;
constexpr qreal c3 = 0.37282392, c4 = 0.16905899;

} // namespace

QPainterPath rect(const QRectF& r, qreal radius)
{
    QPainterPath path;
    if (r.isEmpty())
        return path;
    const qreal half = std::min(r.width(), r.height()) / 2;
    radius = std::max<qreal>(radius, 0);
    if (radius <= 0) {
        path.addRect(r);
        return path;
    }
    if (radius * reach > half) {
        const qreal circular = std::min(radius, half);
        path.addRoundedRect(r, circular, circular);
        return path;
    }
    const qreal R = radius;
    const qreal l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    path.moveTo(l + reach * R, t);
    // top-right
    path.lineTo(rt - reach * R, t);
    path.cubicTo(rt - c1 * R, t, rt - c2 * R, t, rt - p1 * R, t + p2 * R);
    path.cubicTo(rt - c3 * R, t + c4 * R, rt - c4 * R, t + c3 * R, rt - p2 * R, t + p1 * R);
    path.cubicTo(rt, t + c2 * R, rt, t + c1 * R, rt, t + reach * R);
    // bottom-right
    path.lineTo(rt, b - reach * R);
    path.cubicTo(rt, b - c1 * R, rt, b - c2 * R, rt - p2 * R, b - p1 * R);
    path.cubicTo(rt - c4 * R, b - c3 * R, rt - c3 * R, b - c4 * R, rt - p1 * R, b - p2 * R);
    path.cubicTo(rt - c2 * R, b, rt - c1 * R, b, rt - reach * R, b);
    // bottom-left
    path.lineTo(l + reach * R, b);
    path.cubicTo(l + c1 * R, b, l + c2 * R, b, l + p1 * R, b - p2 * R);
    path.cubicTo(l + c3 * R, b - c4 * R, l + c4 * R, b - c3 * R, l + p2 * R, b - p1 * R);
    path.cubicTo(l, b - c2 * R, l, b - c1 * R, l, b - reach * R);
    // top-left
    path.lineTo(l, t + reach * R);
    path.cubicTo(l, t + c1 * R, l, t + c2 * R, l + p2 * R, t + p1 * R);
    path.cubicTo(l + c4 * R, t + c3 * R, l + c3 * R, t + c4 * R, l + p1 * R, t + p2 * R);
    path.cubicTo(l + c2 * R, t, l + c1 * R, t, l + reach * R, t);
    path.closeSubpath();
    return path;
}

QPainterPath capsule(const QRectF& r)
{
    return rect(r, std::min(r.width(), r.height()) / 2);
}

QPainterPath insideStroke(const QRectF& r, qreal radius, qreal width)
{
    const qreal h = width / 2;
    return rect(r.adjusted(h, h, -h, -h), std::max<qreal>(radius - h, 0));
}

QPainterPath insideCapsuleStroke(const QRectF& r, qreal width)
{
    const qreal h = width / 2;
    return capsule(r.adjusted(h, h, -h, -h));
}

} // namespace ContinuousCorners
