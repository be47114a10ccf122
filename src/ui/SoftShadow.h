#pragma once
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>

class QPainter;

// The soft shadow under a floating shape: the shape's outline in black (or a colour of its own),
// blurred and offset, drawn at an opacity. The blurred picture is made once for a shape's size,
// corners, colour and pixel ratio and kept for every shadow of its kind, so a shadow made afresh
// for each paint costs no blur either; the few most recently drawn are kept, up to a few
// megabytes.
class SoftShadow {
public:
    static constexpr qreal capsule = -1;  // as a corner radius: ends of half the height
    // Pictures of at most this many pixels are kept in their colour, laid down as a plain blend;
    // larger ones keep only their coverage, a quarter of the memory, and are tinted as they are drawn.
    static constexpr qint64 colouredAtMost = 512 * 512;

    // `radius` is the blur's reach in logical pixels, as design tools give it.
    SoftShadow(qreal radius, QPointF offset, qreal opacity) : m_radius(radius), m_offset(offset), m_opacity(opacity) {}

    // A shadow of this colour instead of black, for a shape that glows in its own colour.
    void setColor(const QColor& color) { m_color = color; }

    // Draws the shadow of a rounded rectangle (continuous corners) in the painter's current
    // coordinates and opacity.
    void paint(QPainter& painter, const QRectF& shape, qreal cornerRadius, qreal devicePixelRatio);

    // How far the shadow reaches beyond the shape on each side.
    qreal reach() const { return 1.5 * m_radius + std::max(std::abs(m_offset.x()), std::abs(m_offset.y())); }

    // How many blurred pictures have been made so far, by every shadow.
    static qint64 made();

    struct Key {
        qreal radius = 0;
        QSizeF size;
        qreal corner = 0;
        qreal ratio = 0;
        QRgb colour = 0;
        bool operator==(const Key&) const = default;
    };

private:
    qreal m_radius;
    QPointF m_offset;
    qreal m_opacity;
    QColor m_color = Qt::black;
    Key m_key;      // what m_image was made for
    QImage m_image;  // the picture to lay down, shared with every shadow of the same key
};
