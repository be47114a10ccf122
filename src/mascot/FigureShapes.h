#pragma once
// The shorthand the figure's tables are written in, shared by the body parts of every character
// and the face features. Every path fills by the non-zero rule.
#include "mascot/MascotFigure.h"
#include "ui/ContinuousCorners.h"

#include <initializer_list>

namespace FigureShapes {

using Part = MascotFigure::Part;
using Paint = MascotFigure::Paint;
using Facing = MascotFigure::Facing;

inline QPainterPath winding(QPainterPath path)
{
    path.setFillRule(Qt::WindingFill);
    return path;
}

// A rounded rectangle with continuous corners, radii from the top left clockwise.
inline QPainterPath RR(qreal x, qreal y, qreal w, qreal h, qreal a, qreal b, qreal c, qreal d)
{
    return winding(ContinuousCorners::rect(QRectF(x, y, w, h), ContinuousCorners::Radii{a, b, c, d}));
}
inline QPainterPath RR(qreal x, qreal y, qreal w, qreal h, qreal r)
{
    return RR(x, y, w, h, r, r, r, r);
}
inline QPainterPath E(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    path.addEllipse(QRectF(x, y, w, h));
    return winding(path);
}
inline QPainterPath Rect(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    path.addRect(QRectF(x, y, w, h));
    return winding(path);
}

// One quadratic stroke: from (x0, y0) to (x, y) with the control (cx, cy).
inline QPainterPath Q(qreal x0, qreal y0, qreal x, qreal y, qreal cx, qreal cy)
{
    QPainterPath path;
    path.moveTo(x0, y0);
    path.quadTo(cx, cy, x, y);
    return winding(path);
}
// Adds a quadratic stroke as a subpath of its own.
inline void addQ(QPainterPath& path, qreal x0, qreal y0, qreal x, qreal y, qreal cx, qreal cy)
{
    path.moveTo(x0, y0);
    path.quadTo(cx, cy, x, y);
}
inline void addLine(QPainterPath& path, qreal x0, qreal y0, qreal x, qreal y)
{
    path.moveTo(x0, y0);
    path.lineTo(x, y);
}
inline QPainterPath plus(std::initializer_list<QPainterPath> shapes)
{
    QPainterPath path;
    for (const QPainterPath& shape : shapes)
        path.addPath(shape);
    return winding(path);
}

inline Part fill(QPainterPath path, Paint paint, Facing facing = Facing::either)
{
    return Part{winding(std::move(path)), paint, std::nullopt, facing};
}
inline Part stroke(QPainterPath path, Paint paint, qreal line, Facing facing = Facing::either)
{
    return Part{winding(std::move(path)), paint, line, facing};
}

} // namespace FigureShapes
