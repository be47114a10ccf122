#include "ui/ContinuousCorners.h"

#include <algorithm>
#include <cmath>

namespace ContinuousCorners {
namespace {

// Bézier coefficients of a continuous corner, in units of the radius, measured from the corner
// along each edge (the widely used approximation of the platform's smooth corner).
constexpr qreal reach = 1.52866483;
constexpr qreal c1 = 1.08849323, c2 = 0.86840689, p1 = 0.63149399, p2 = 0.07491100;
constexpr qreal c3 = 0.37282392, c4 = 0.16905899;

// One corner, drawn from the end of the edge that comes into it to the start of the edge that
// leaves it: `in` is the direction of travel along the incoming edge, `out` along the outgoing one.
// `smooth` gives the continuous curve; otherwise a circular quarter.
void corner(QPainterPath& path, QPointF c, QPointF in, QPointF out, qreal R, bool smooth)
{
    const auto at = [&](qreal back, qreal forth) { return c - back * R * in + forth * R * out; };
    if (R <= 0) {
        path.lineTo(c);
        return;
    }
    if (!smooth) {
        constexpr qreal kappa = 0.55228475;  // a cubic's best fit to a quarter circle
        path.lineTo(at(1, 0));
        path.cubicTo(at(1 - kappa, 0), at(0, 1 - kappa), at(0, 1));
        return;
    }
    path.lineTo(at(reach, 0));
    path.cubicTo(at(c1, 0), at(c2, 0), at(p1, p2));
    path.cubicTo(at(c3, c4), at(c4, c3), at(p2, p1));
    path.cubicTo(at(0, c2), at(0, c1), at(0, reach));
}

} // namespace

QPainterPath rect(const QRectF& r, qreal radius)
{
    radius = std::max<qreal>(radius, 0);
    return rect(r, Radii{radius, radius, radius, radius});
}

QPainterPath rect(const QRectF& r, const Radii& radii)
{
    QPainterPath path;
    if (r.isEmpty())
        return path;
    qreal tl = std::max<qreal>(radii.topLeft, 0), tr = std::max<qreal>(radii.topRight, 0);
    qreal br = std::max<qreal>(radii.bottomRight, 0), bl = std::max<qreal>(radii.bottomLeft, 0);
    if (tl + tr + br + bl <= 0) {
        path.addRect(r);
        return path;
    }
    const qreal w = r.width(), h = r.height();
    // Scale all radii alike until every edge holds its two corners.
    qreal fit = 1;
    const auto limit = [&](qreal edge, qreal a, qreal b) {
        if (a + b > edge)
            fit = std::min(fit, edge / (a + b));
    };
    limit(w, tl, tr);
    limit(w, bl, br);
    limit(h, tl, bl);
    limit(h, tr, br);
    tl *= fit, tr *= fit, br *= fit, bl *= fit;
    // A corner is smooth when its reach and each neighbour's fit along both of its edges.
    const auto smooth = [&](qreal self, qreal along, qreal across, qreal alongEdge, qreal acrossEdge) {
        return reach * (self + along) <= alongEdge && reach * (self + across) <= acrossEdge;
    };
    const bool sTl = smooth(tl, tr, bl, w, h), sTr = smooth(tr, tl, br, w, h);
    const bool sBr = smooth(br, bl, tr, w, h), sBl = smooth(bl, br, tl, w, h);
    const qreal l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    const QPointF right(1, 0), down(0, 1), left(-1, 0), up(0, -1);
    path.moveTo(l + (sTl ? reach * tl : tl), t);
    corner(path, {rt, t}, right, down, tr, sTr);
    corner(path, {rt, b}, down, left, br, sBr);
    corner(path, {l, b}, left, up, bl, sBl);
    corner(path, {l, t}, up, right, tl, sTl);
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

QRegion solidMiddle(const QRect& rect, qreal radius)
{
    // A pixel in from the edge, a corner of up to a few dozen points is solid from about 0.6 to 0.9
    // of its radius along it: a radius in from each corner holds whole pixels only.
    const int along = int(std::ceil(std::max<qreal>(radius, 0)));
    return QRegion(rect.adjusted(along, 1, -along, -1)) | QRegion(rect.adjusted(1, along, -1, -along));
}

QRegion flatMiddle(const QRect& rect, qreal radius)
{
    const int bend = int(std::ceil(std::max<qreal>(radius, 0) * 1.6)), line = 2;
    return QRegion(rect.adjusted(bend, line, -bend, -line)) | QRegion(rect.adjusted(line, bend, -line, -bend));
}

} // namespace ContinuousCorners
