#pragma once
#include <QPainterPath>
#include <QRectF>
#include <QRegion>

// The one generator of rounded shapes: continuous ("squircle") corners whose curvature grows
// smoothly out of the straight edges, instead of circular arcs that meet them with a kink.
namespace ContinuousCorners {

// A rounded rectangle whose corners reach about 1.53 × radius along each edge. When the rectangle
// is too small for that, the corners fall back to circular arcs of at most half the shorter side,
// so a radius of half the height gives a capsule.
QPainterPath rect(const QRectF& rect, qreal radius);

// Each corner with a radius of its own. Radii that together overrun an edge are scaled down alike
// so that they fit; a corner whose smooth reach would run into its neighbour's is a circular arc.
// Equal radii give the same outline as rect(rect, radius).
struct Radii {
    qreal topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;
};
QPainterPath rect(const QRectF& rect, const Radii& radii);

// Ends of half the shorter side.
QPainterPath capsule(const QRectF& rect);

// The outline of `rect` drawn inside its edge with a line of `width`: the path to stroke.
QPainterPath insideStroke(const QRectF& rect, qreal radius, qreal width = 1.0);
QPainterPath insideCapsuleStroke(const QRectF& rect, qreal width = 1.0);

// The whole pixels that a shape of rect(rect, radius) covers entirely (for radii up to a few dozen
// points), as a cross of two rectangles: the rectangle less its edge pixels and a radius at each
// corner. What lies beneath it is hidden by a shape filled opaque.
QRegion solidMiddle(const QRect& rect, qreal radius);
// The whole pixels where a shape of rect(rect, radius) with its 1-px insideStroke line shows its
// fill alone: clear of the line along the edges and of the corners' whole bend, which reaches about
// one and a half radii along each edge, the line with it.
QRegion flatMiddle(const QRect& rect, qreal radius);

} // namespace ContinuousCorners

// A widget's shape kept between paints: the fill and the inside outline are rebuilt only when
// the rectangle or the radius change (a negative radius means a capsule).
class ShapeCache {
public:
    static constexpr qreal capsule = -1;

    void update(const QRectF& rect, qreal radius)
    {
        if (rect == m_rect && radius == m_radius)
            return;
        m_rect = rect;
        m_radius = radius;
        m_fill = radius < 0 ? ContinuousCorners::capsule(rect) : ContinuousCorners::rect(rect, radius);
        m_outline = radius < 0 ? ContinuousCorners::insideCapsuleStroke(rect)
                               : ContinuousCorners::insideStroke(rect, radius);
    }
    const QPainterPath& fill() const { return m_fill; }
    const QPainterPath& outline() const { return m_outline; }  // stroke 1 px wide

private:
    QRectF m_rect;
    qreal m_radius = 0;
    QPainterPath m_fill, m_outline;
};
