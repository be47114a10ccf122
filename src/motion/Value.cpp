#include "motion/Value.h"

#include <algorithm>
#include <cmath>

namespace motion {

QTransform Transform::matrix() const
{
    QTransform m;
    m.translate(tx, ty);
    m.rotateRadians(rotation);
    m.scale(sx, sy);
    return m;
}

KeyPath KeyPath::parse(const QString& path)
{
    static const struct {
        const char* name;
        Property property;
    } properties[] = {
        {"bounds", Property::bounds},       {"anchorPoint", Property::anchor},
        {"position", Property::position},   {"transform", Property::transform},
        {"sublayerTransform", Property::sublayerTransform},
        {"opacity", Property::opacity},     {"path", Property::path},
        {"fillColor", Property::fill},      {"strokeColor", Property::stroke},
        {"lineWidth", Property::lineWidth}, {"hue", Property::hue},
        {"blur", Property::blur},
        {"strokeStart", Property::strokeStart}, {"strokeEnd", Property::strokeEnd},
    };
    static const struct {
        const char* name;
        Component component;
    } components[] = {
        {"translation.x", Component::translationX}, {"translation.y", Component::translationY},
        {"rotation.z", Component::rotationZ},       {"rotation", Component::rotationZ},
        {"scale", Component::scale},                {"scale.x", Component::scaleX},
        {"scale.y", Component::scaleY},
    };
    const qsizetype dot = path.indexOf(QLatin1Char('.'));
    const QString head = dot < 0 ? path : path.left(dot);
    for (const auto& p : properties) {
        if (head != QLatin1String(p.name))
            continue;
        if (dot < 0)
            return {p.property, Component::whole};
        if (p.property != Property::transform && p.property != Property::sublayerTransform)
            return {};
        const QString rest = path.mid(dot + 1);
        for (const auto& c : components)
            if (rest == QLatin1String(c.name))
                return {p.property, c.component};
        return {};
    }
    return {};
}

bool morphable(const QPainterPath& a, const QPainterPath& b)
{
    if (a.elementCount() != b.elementCount())
        return false;
    for (int i = 0; i < a.elementCount(); ++i)
        if (a.elementAt(i).type != b.elementAt(i).type)
            return false;
    return true;
}

namespace {

double mix(double a, double b, double f) { return a + (b - a) * f; }

QColor mixColor(const QColor& a, const QColor& b, double f)
{
    // Premultiplied, so that a fade from transparent does not pass through its hidden colour.
    const QColor ca = a.isValid() ? a.toRgb() : QColor(0, 0, 0, 0);
    const QColor cb = b.isValid() ? b.toRgb() : QColor(0, 0, 0, 0);
    const double alpha = mix(ca.alphaF(), cb.alphaF(), f);
    if (alpha <= 0)
        return QColor(0, 0, 0, 0);
    auto channel = [&](double x, double y) {
        return std::clamp(mix(x * ca.alphaF(), y * cb.alphaF(), f) / alpha, 0.0, 1.0);
    };
    return QColor::fromRgbF(float(channel(ca.redF(), cb.redF())), float(channel(ca.greenF(), cb.greenF())),
                            float(channel(ca.blueF(), cb.blueF())), float(alpha));
}

QPainterPath mixPath(const QPainterPath& a, const QPainterPath& b, double f)
{
    QPainterPath out = a;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element ea = a.elementAt(i);
        const QPainterPath::Element eb = b.elementAt(i);
        out.setElementPositionAt(i, mix(ea.x, eb.x, f), mix(ea.y, eb.y, f));
    }
    out.setFillRule(b.fillRule());
    return out;
}

struct Mixer {
    double f;
    Value operator()(double a, double b) const { return mix(a, b, f); }
    Value operator()(const QPointF& a, const QPointF& b) const { return a + (b - a) * f; }
    Value operator()(const QRectF& a, const QRectF& b) const
    {
        return QRectF(mix(a.x(), b.x(), f), mix(a.y(), b.y(), f), mix(a.width(), b.width(), f),
                      mix(a.height(), b.height(), f));
    }
    Value operator()(const Transform& a, const Transform& b) const
    {
        return Transform{mix(a.tx, b.tx, f), mix(a.ty, b.ty, f), mix(a.rotation, b.rotation, f),
                         mix(a.sx, b.sx, f), mix(a.sy, b.sy, f)};
    }
    Value operator()(const QPainterPath& a, const QPainterPath& b) const
    {
        return morphable(a, b) ? Value(mixPath(a, b, f)) : Value(b);
    }
    Value operator()(const QColor& a, const QColor& b) const { return mixColor(a, b, f); }
    template <typename A, typename B>
    Value operator()(const A&, const B& b) const { return b; }
};

double cr(double p0, double p1, double p2, double p3, double u)
{
    return 0.5 * (2 * p1 + (p2 - p0) * u + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u * u
                  + (3 * p1 - p0 - 3 * p2 + p3) * u * u * u);
}

} // namespace

bool interpolable(const Value& a, const Value& b)
{
    if (a.index() != b.index())
        return false;
    if (const auto* pa = std::get_if<QPainterPath>(&a))
        return morphable(*pa, std::get<QPainterPath>(b));
    return true;
}

Value interpolate(const Value& a, const Value& b, double f)
{
    // The ends exactly, so that a held keyframe shows its own value.
    if (f <= 0 && a.index() == b.index())
        return a;
    if (f >= 1)
        return b;
    return std::visit(Mixer{f}, a, b);
}

Value catmullRom(const Value& p0, const Value& p1, const Value& p2, const Value& p3, double u)
{
    const auto* a = std::get_if<double>(&p0);
    const auto* b = std::get_if<double>(&p1);
    const auto* c = std::get_if<double>(&p2);
    const auto* d = std::get_if<double>(&p3);
    if (a && b && c && d)
        return cr(*a, *b, *c, *d, u);
    const auto* pa = std::get_if<QPointF>(&p0);
    const auto* pb = std::get_if<QPointF>(&p1);
    const auto* pc = std::get_if<QPointF>(&p2);
    const auto* pd = std::get_if<QPointF>(&p3);
    if (pa && pb && pc && pd)
        return QPointF(cr(pa->x(), pb->x(), pc->x(), pd->x(), u), cr(pa->y(), pb->y(), pc->y(), pd->y(), u));
    return interpolate(p1, p2, u);
}

} // namespace motion
