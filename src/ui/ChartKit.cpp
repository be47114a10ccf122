#include "ui/ChartKit.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace ChartKit {

double niceCeiling(double x)
{
    if (!(x > 0) || !std::isfinite(x))
        return 10;
    const double p = std::pow(10.0, std::floor(std::log10(x)));
    for (const double m : {1.0, 2.0, 2.5, 5.0})
        if (m * p >= x)
            return m * p;
    return 10 * p;
}

QList<double> niceMarks(double top)
{
    QList<double> marks;
    if (!(top > 0) || !std::isfinite(top))
        return marks;
    const double step = niceCeiling(top / 4);
    // A hair of slack, so a top that is itself a multiple of the step keeps its mark.
    for (int i = 0; i * step <= top * (1 + 1e-9); ++i)
        marks.append(i * step);
    return marks;
}

double slotWidth(double width, double left, qsizetype count)
{
    if (count <= 0 || !(width > left))
        return 0;
    return (width - left) / double(count);
}

std::optional<int> column(double x, double left, double width, qsizetype count)
{
    const double slot = slotWidth(width, left, count);
    if (slot <= 0 || !(x >= left))
        return std::nullopt;
    const double index = std::floor((x - left) / slot);
    return int(std::min<double>(index, double(count - 1)));
}

Side cardSide(int column, qsizetype count)
{
    return column < int(count / 2) ? Side::right : Side::left;
}

double fitted(double centre, double size, double left, double right)
{
    const double start = centre - size / 2;
    if (size >= right - left)
        return left;
    return std::clamp(start, left, right - size);
}

std::optional<Cell> gridCell(QPointF p, QPointF origin, double cellWidth, double rowHeight, double gap, int rows,
                             int columns)
{
    if (!(p.x() >= origin.x()) || !(p.y() >= origin.y()))
        return std::nullopt;
    const double across = cellWidth + gap, down = rowHeight + gap;
    if (!(across > 0) || !(down > 0))
        return std::nullopt;
    const double c = std::floor((p.x() - origin.x()) / across);
    const double r = std::floor((p.y() - origin.y()) / down);
    if (c >= columns || r >= rows)
        return std::nullopt;
    return Cell{int(r), int(c)};
}

void fillBar(QPainter& painter, const QRectF& rect, const QColor& color, const ContinuousCorners::Radii& radii)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    painter.fillPath(ContinuousCorners::rect(rect, radii), color);
}

void fillBar(QPainter& painter, const QRectF& rect, const QColor& color, double radius)
{
    fillBar(painter, rect, color, ContinuousCorners::Radii{radius, radius, radius, radius});
}

void rule(QPainter& painter, const QLineF& line, const QColor& color, double width, const QList<double>& dashes)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::FlatCap);
    if (!dashes.isEmpty()) {
        // Qt counts dashes in pen widths.
        QList<qreal> pattern;
        for (const double d : dashes)
            pattern.append(d / width);
        pen.setDashPattern(pattern);
    }
    painter.save();
    painter.setPen(pen);
    painter.drawLine(line);
    painter.restore();
}

void hatch(QPainter& painter, const QPainterPath& path, const QColor& fill, const QColor& lines, double lineWidth,
           double spacing)
{
    if (path.isEmpty() || spacing <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, fill);
    painter.setClipPath(path, Qt::IntersectClip);
    const QRectF r = path.boundingRect();
    QPainterPath strokes;
    for (double x0 = -r.height(); x0 < r.width(); x0 += spacing) {
        strokes.moveTo(r.left() + x0, r.bottom());
        strokes.lineTo(r.left() + x0 + r.height(), r.top());
    }
    QPen pen(lines, lineWidth);
    pen.setCapStyle(Qt::FlatCap);
    painter.strokePath(strokes, pen);
    painter.restore();
}

QRectF textBox(const QString& text, const QFont& font, QPointF at, Qt::Alignment alignment)
{
    const QFontMetricsF metrics(font);
    const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    double x = at.x(), y = at.y();
    if (alignment & Qt::AlignHCenter)
        x -= size.width() / 2;
    else if (alignment & Qt::AlignRight)
        x -= size.width();
    if (alignment & Qt::AlignVCenter)
        y -= size.height() / 2;
    else if (alignment & Qt::AlignBottom)
        y -= size.height();
    return {QPointF(x, y), size};
}

void text(QPainter& painter, const QString& text, const QFont& font, const QColor& color, QPointF at,
          Qt::Alignment alignment)
{
    if (text.isEmpty())
        return;
    const QRectF box = textBox(text, font, at, alignment);
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter.restore();
}

QColor faded(QColor color, double opacity)
{
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

} // namespace ChartKit
