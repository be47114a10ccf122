#pragma once
#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <optional>
#include <variant>

namespace motion {

// A layer's transform kept in parts, so that one part can animate while the others hold: points
// are scaled first, then rotated about the z axis, then moved.
struct Transform {
    double tx = 0, ty = 0;
    double rotation = 0;  // radians, clockwise on screen (y grows downward)
    double sx = 1, sy = 1;

    static Transform translation(double x, double y) { return {x, y, 0, 1, 1}; }
    static Transform rotationZ(double radians) { return {0, 0, radians, 1, 1}; }
    static Transform scale(double x, double y) { return {0, 0, 0, x, y}; }
    QTransform matrix() const;
    bool operator==(const Transform&) const = default;
};

// Every value a property or an animation can hold.
using Value = std::variant<double, QPointF, QRectF, Transform, QPainterPath, QColor>;

// The animatable properties, and the parts of a transform a key path may name.
enum class Property { bounds, anchor, position, transform, sublayerTransform, opacity, path, fill, stroke,
                      lineWidth, hue, blur, strokeStart, strokeEnd, invalid };
enum class Component { whole, translationX, translationY, rotationZ, scale, scaleX, scaleY };

struct KeyPath {
    Property property = Property::invalid;
    Component component = Component::whole;

    // "position", "opacity", "transform.rotation.z", "sublayerTransform.scale.x", "path", "fill"...;
    // anything else is invalid and animates nothing.
    static KeyPath parse(const QString& path);
    bool valid() const { return property != Property::invalid; }
    bool operator==(const KeyPath&) const = default;
};

// Whether two paths can morph one into the other: the same elements in the same order.
bool morphable(const QPainterPath& a, const QPainterPath& b);
// The value a fraction f of the way from a to b; values of different kinds, and paths that cannot
// morph, jump to b at once.
Value interpolate(const Value& a, const Value& b, double f);
bool interpolable(const Value& a, const Value& b);
// A Catmull-Rom curve through p1 and p2 (u 0 to 1) shaped by their neighbours; numbers and points only,
// anything else runs linearly.
Value catmullRom(const Value& p0, const Value& p1, const Value& p2, const Value& p3, double u);

} // namespace motion
