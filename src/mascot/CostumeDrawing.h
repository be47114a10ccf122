#pragma once
// The small vocabulary the costume drawings are written in, shared by the head, eye and face, and
// neck drawings only.
#include "catalog/Costume.h"
#include "mascot/CostumePart.h"

#include <QTransform>

#include <initializer_list>

namespace CostumeDrawing {

// An sRGB colour; white() and black() are the pure ones, unlike Ink::white().
inline QColor rgb(qreal r, qreal g, qreal b, qreal a = 1)
{
    return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}
inline QColor white(qreal a = 1) { return rgb(1, 1, 1, a); }
inline QColor black(qreal a = 1) { return rgb(0, 0, 0, a); }
inline QColor faded(QColor colour, qreal a)
{
    colour.setAlphaF(float(a));
    return colour;
}

inline QPainterPath ellipse(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    path.addEllipse(QRectF(x, y, w, h));
    return path;
}
inline QPainterPath circle(qreal d, qreal cx, qreal cy)
{
    return ellipse(cx - d / 2, cy - d / 2, d, d);
}
inline QPainterPath circle(qreal d, QPointF c)
{
    return circle(d, c.x(), c.y());
}
inline QPainterPath box(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    path.addRect(QRectF(x, y, w, h));
    return path;
}
QPainterPath rounded(qreal x, qreal y, qreal w, qreal h, qreal r);

// A straight stroke as its own subpath.
inline void segment(QPainterPath& path, QPointF from, QPointF to)
{
    path.moveTo(from);
    path.lineTo(to);
}

// Shapes as subpaths of one path, unchanged.
QPainterPath together(std::initializer_list<QPainterPath> shapes);
// The outline of their union, so a stroke follows the outer edge only.
QPainterPath united(std::initializer_list<QPainterPath> shapes);
QPainterPath mirrored(const QPainterPath& shape);  // x → 100 − x
// Drawn in its own frame, turned by `angle` (clockwise on screen), its origin put on the pivot.
QPainterPath rotated(const QPainterPath& shape, qreal angle, QPointF pivot);

// Parts, each path set to the non-zero rule.
CostumePart filled(QPainterPath path, const QColor& fill);
CostumePart stroked(QPainterPath path, const QColor& stroke, qreal line);
CostumePart outlined(QPainterPath path, const QColor& fill, const QColor& stroke, qreal line);
inline CostumePart front(CostumePart part)
{
    part.front = true;
    return part;
}

// The drawings by slot; each gives nothing for a costume of another slot.
QList<CostumePart> head(Costume costume, const CostumeFit& fit);
QList<CostumePart> eyesOrFace(Costume costume, const CostumeFit& fit);
QList<CostumePart> neck(Costume costume, const CostumeFit& fit);

} // namespace CostumeDrawing
