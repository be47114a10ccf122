#include "ui/BubbleShape.h"

#include "ui/ContinuousCorners.h"

#include <QTransform>

namespace {

// Mirrors a point of the upright outline into the upside-down one.
QPointF flipped(const QPointF& p, const QRectF& rect)
{
    return {p.x(), rect.top() + rect.bottom() - p.y()};
}

} // namespace

QRectF BubbleShape::body(const QRectF& rect) const
{
    const QRectF upright(rect.left(), rect.top(), rect.width(), std::max<qreal>(0, rect.height() - tailHeight));
    if (!tailUp)
        return upright;
    return {rect.left(), rect.bottom() - upright.height(), upright.width(), upright.height()};
}

std::array<QPointF, 3> BubbleShape::tail(const QRectF& rect) const
{
    const QRectF b(rect.left(), rect.top(), rect.width(), std::max<qreal>(0, rect.height() - tailHeight));
    // The base reaches a point up into the body, so no seam shows where the two meet.
    const qreal base = b.bottom() - 1;
    std::array<QPointF, 3> points;
    if (tailCenter)
        points = {QPointF(b.center().x() - 9, base), QPointF(b.center().x(), rect.bottom()),
                  QPointF(b.center().x() + 9, base)};
    else if (tailRight)
        points = {QPointF(b.right() - 14, base), QPointF(b.right() - 6, rect.bottom()), QPointF(b.right() - 26, base)};
    else
        points = {QPointF(b.left() + 14, base), QPointF(b.left() + 6, rect.bottom()), QPointF(b.left() + 26, base)};
    if (tailUp)
        for (QPointF& p : points)
            p = flipped(p, rect);
    return points;
}

QPainterPath BubbleShape::path(const QRectF& rect) const
{
    QPainterPath outline = ContinuousCorners::rect(body(rect), cornerRadius);
    const auto points = tail(rect);
    QPainterPath triangle;
    triangle.moveTo(points[0]);
    triangle.lineTo(points[1]);
    triangle.lineTo(points[2]);
    triangle.closeSubpath();
    outline.setFillRule(Qt::WindingFill);
    return outline.united(triangle);
}
