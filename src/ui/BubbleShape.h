#pragma once
#include <QPainterPath>
#include <QRectF>

#include <array>

// The outline of a speech bubble: a rounded body with a small tail on its lower edge (near the
// left corner, near the right one or in the middle), or the same turned upside down.
struct BubbleShape {
    bool tailRight = false;
    bool tailCenter = false;  // wins over tailRight
    bool tailUp = false;

    static constexpr qreal tailHeight = 8;
    static constexpr qreal cornerRadius = 13;

    // The body and the tail united, in the rectangle's coordinates (y grows downwards).
    QPainterPath path(const QRectF& rect) const;
    // The tail alone: base start, tip, base end.
    std::array<QPointF, 3> tail(const QRectF& rect) const;
    QRectF body(const QRectF& rect) const;
};
