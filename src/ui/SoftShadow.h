#pragma once
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>

class QPainter;

// The soft shadow under a floating shape: the shape's outline in black (or a colour of its own),
// blurred and offset, drawn at an opacity. The blurred image is kept and made again only when the shape's size or the pixel
// ratio change.
class SoftShadow {
public:
    static constexpr qreal capsule = -1;  // as a corner radius: ends of half the height

    // `radius` is the blur's reach in logical pixels, as design tools give it.
    SoftShadow(qreal radius, QPointF offset, qreal opacity) : m_radius(radius), m_offset(offset), m_opacity(opacity) {}

    // A shadow of this colour instead of black, for a shape that glows in its own colour.
    void setColor(const QColor& color) { m_color = color; }

    // Draws the shadow of a rounded rectangle (continuous corners) in the painter's current
    // coordinates and opacity.
    void paint(QPainter& painter, const QRectF& shape, qreal cornerRadius, qreal devicePixelRatio);

    // How far the shadow reaches beyond the shape on each side.
    qreal reach() const { return 1.5 * m_radius + std::max(std::abs(m_offset.x()), std::abs(m_offset.y())); }

private:
    qreal m_radius;
    QPointF m_offset;
    qreal m_opacity;
    QImage m_image;
    QColor m_color = Qt::black;
    QImage m_tinted;  // the blurred shape in m_color, made when the colour or the shape changes
    QColor m_tintedIn;
    QSizeF m_size;
    qreal m_corner = 0;
    qreal m_ratio = 0;
};
