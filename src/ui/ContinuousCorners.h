#pragma once
#include <QPainterPath>
#include <QRectF>

// The one generator of rounded shapes: continuous ("squircle") corners whose curvature grows
// smoothly out of the straight edges, instead of circular arcs that meet them with a kink.
namespace ContinuousCorners {

// A rounded rectangle whose corners reach about 1.53 × radius along each edge. When the rectangle
// is too small for that, the corners fall back to circular arcs of at most half the shorter side,
// so a radius of half the height gives a capsule.
QPainterPath rect(const QRectF& rect, qreal radius);

// Ends of half the shorter side.
QPainterPath capsule(const QRectF& rect);

// The outline of `rect` drawn inside its edge with a line of `width`: the path to stroke.
QPainterPath insideStroke(const QRectF& rect, qreal radius, qreal width = 1.0);
QPainterPath insideCapsuleStroke(const QRectF& rect, qreal width = 1.0);

} // namespace ContinuousCorners
