#include "mascot/CostumeDrawing.h"

#include "ui/ContinuousCorners.h"

#include <QtMath>

namespace CostumeDrawing {

QPainterPath rounded(qreal x, qreal y, qreal w, qreal h, qreal r)
{
    return ContinuousCorners::rect(QRectF(x, y, w, h), r);
}

QPainterPath together(std::initializer_list<QPainterPath> shapes)
{
    QPainterPath path;
    for (const QPainterPath& shape : shapes)
        path.addPath(shape);
    return path;
}

QPainterPath united(std::initializer_list<QPainterPath> shapes)
{
    QPainterPath path;
    for (QPainterPath shape : shapes) {
        shape.setFillRule(Qt::WindingFill);
        path = path.isEmpty() ? shape : path.united(shape);
    }
    return path;
}

QPainterPath mirrored(const QPainterPath& shape)
{
    return QTransform(-1, 0, 0, 1, 100, 0).map(shape);
}

QPainterPath rotated(const QPainterPath& shape, qreal angle, QPointF pivot)
{
    QTransform transform;
    transform.translate(pivot.x(), pivot.y());
    transform.rotate(qRadiansToDegrees(angle));
    return transform.map(shape);
}

CostumePart filled(QPainterPath path, const QColor& fill)
{
    path.setFillRule(Qt::WindingFill);
    return CostumePart{std::move(path), fill, std::nullopt, 0, false, false};
}

CostumePart stroked(QPainterPath path, const QColor& stroke, qreal line)
{
    path.setFillRule(Qt::WindingFill);
    return CostumePart{std::move(path), std::nullopt, stroke, line, false, false};
}

CostumePart outlined(QPainterPath path, const QColor& fill, const QColor& stroke, qreal line)
{
    path.setFillRule(Qt::WindingFill);
    return CostumePart{std::move(path), fill, stroke, line, false, false};
}

} // namespace CostumeDrawing
