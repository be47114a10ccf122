#include "menubar/Logo.h"

#include <QPainter>
#include <QTransform>

namespace Logo {

namespace {
QTransform designToPoints()
{
    return QTransform::fromScale(scale, scale) * QTransform::fromTranslate(-23 * scale, -28 * scale);
}
}

QPointF toPoints(QPointF design)
{
    return designToPoints().map(design);
}

QPainterPath toPoints(const QPainterPath& design)
{
    return designToPoints().map(design);
}

std::pair<QPainterPath, QPainterPath> finger()
{
    QPainterPath body;
    body.moveTo(47, -30);
    body.lineTo(47, 62);
    body.arcTo(QRectF(47, 49, 26, 26), 180, 180);  // through the fingertip (60, 75)
    body.lineTo(73, -30);
    body.closeSubpath();
    QPainterPath nail;
    nail.addRoundedRect(QRectF(52, 50, 16, 13), 5, 5);
    QTransform turn;
    turn.translate(60, 75);
    turn.rotate(-20);
    turn.translate(-60, -75);
    return {turn.map(body), turn.map(nail)};
}

QPainterPath fingerShape()
{
    auto [body, nail] = finger();
    body.addPath(nail);
    body.setFillRule(Qt::OddEvenFill);
    QPainterPath shape = toPoints(body);
    shape.setFillRule(Qt::OddEvenFill);
    return shape;
}

QPainterPath key(double down, double wider)
{
    QPainterPath design;
    design.addRoundedRect(QRectF(30 - wider / scale, 73 + down / scale, 60 + 2 * wider / scale, 24 - down / scale), 8, 8);
    return toPoints(design);
}

QPainterPath strokes()
{
    QPainterPath design;
    design.moveTo(38, 65);
    design.lineTo(31, 60);
    design.moveTo(82, 65);
    design.lineTo(89, 60);
    return toPoints(design);
}

void draw(QPainter& painter, const QRectF& square, const QColor& ink)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(square.topLeft());
    painter.scale(square.width() / 16, square.height() / 16);
    painter.setClipRect(QRectF(0, 0, 16, 16));
    QPen pen(ink, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.strokePath(key(), pen);
    painter.strokePath(strokes(), pen);
    painter.fillPath(fingerShape(), ink);
    painter.restore();
}

} // namespace Logo
