#include "motion/Layer.h"

#include "motion/MediaClock.h"
#include "motion/Transaction.h"

#include <algorithm>

namespace motion {

namespace {

double component(const Transform& t, Component c)
{
    switch (c) {
    case Component::translationX: return t.tx;
    case Component::translationY: return t.ty;
    case Component::rotationZ: return t.rotation;
    case Component::scale:
    case Component::scaleX: return t.sx;
    case Component::scaleY: return t.sy;
    case Component::whole: break;
    }
    return 0;
}

void setComponent(Transform& t, Component c, const Value& value)
{
    if (c == Component::whole) {
        if (const auto* whole = std::get_if<Transform>(&value))
            t = *whole;
        return;
    }
    const auto* v = std::get_if<double>(&value);
    if (!v)
        return;
    switch (c) {
    case Component::translationX: t.tx = *v; break;
    case Component::translationY: t.ty = *v; break;
    case Component::rotationZ: t.rotation = *v; break;
    case Component::scale: t.sx = t.sy = *v; break;
    case Component::scaleX: t.sx = *v; break;
    case Component::scaleY: t.sy = *v; break;
    case Component::whole: break;
    }
}

template <typename T>
void assign(T& field, const Value& value)
{
    if (const auto* v = std::get_if<T>(&value))
        field = *v;
}

} // namespace

Value LayerProps::get(KeyPath key) const
{
    switch (key.property) {
    case Property::bounds: return bounds;
    case Property::anchor: return anchor;
    case Property::position: return position;
    case Property::transform:
        return key.component == Component::whole ? Value(transform) : Value(component(transform, key.component));
    case Property::sublayerTransform:
        return key.component == Component::whole ? Value(sublayerTransform)
                                                 : Value(component(sublayerTransform, key.component));
    case Property::opacity: return opacity;
    case Property::path: return path;
    case Property::fill: return fill;
    case Property::stroke: return stroke;
    case Property::lineWidth: return lineWidth;
    case Property::hue: return hue;
    case Property::blur: return blur;
    case Property::strokeStart: return strokeStart;
    case Property::strokeEnd: return strokeEnd;
    case Property::invalid: break;
    }
    return 0.0;
}

void LayerProps::set(KeyPath key, const Value& value)
{
    switch (key.property) {
    case Property::bounds: assign(bounds, value); return;
    case Property::anchor: assign(anchor, value); return;
    case Property::position: assign(position, value); return;
    case Property::transform: setComponent(transform, key.component, value); return;
    case Property::sublayerTransform: setComponent(sublayerTransform, key.component, value); return;
    case Property::opacity: assign(opacity, value); return;
    case Property::path: assign(path, value); return;
    case Property::fill: assign(fill, value); return;
    case Property::stroke: assign(stroke, value); return;
    case Property::lineWidth: assign(lineWidth, value); return;
    case Property::hue: assign(hue, value); return;
    case Property::blur: assign(blur, value); return;
    case Property::strokeStart: assign(strokeStart, value); return;
    case Property::strokeEnd: assign(strokeEnd, value); return;
    case Property::invalid: return;
    }
}

QTransform LayerProps::toSuperlayer() const
{
    const QPointF pivot(bounds.x() + anchor.x() * bounds.width(), bounds.y() + anchor.y() * bounds.height());
    QTransform m;
    m.translate(position.x(), position.y());
    m = transform.matrix() * m;
    return QTransform::fromTranslate(-pivot.x(), -pivot.y()) * m;
}

Layer::~Layer()
{
    for (const std::shared_ptr<Layer>& sub : m_sublayers)
        sub->m_superlayer = nullptr;
}

void Layer::addSublayer(std::shared_ptr<Layer> layer)
{
    insertSublayer(std::move(layer), int(m_sublayers.size()));
}

void Layer::insertSublayer(std::shared_ptr<Layer> layer, int index)
{
    if (!layer || layer.get() == this)
        return;
    layer->removeFromSuperlayer();
    index = std::clamp(index, 0, int(m_sublayers.size()));
    layer->m_superlayer = this;
    m_sublayers.insert(m_sublayers.begin() + index, std::move(layer));
    touch();
}

void Layer::insertSublayerBelow(std::shared_ptr<Layer> layer, const Layer* sibling)
{
    const auto at = std::find_if(m_sublayers.begin(), m_sublayers.end(),
                                 [sibling](const std::shared_ptr<Layer>& sub) { return sub.get() == sibling; });
    // Without that sibling the layer goes to the back, below everything.
    const int index = at == m_sublayers.end() ? 0 : int(at - m_sublayers.begin());
    if (layer && layer->m_superlayer == this) {
        // Moving within the same parent: index counts the list without the layer itself.
        const std::shared_ptr<Layer> keep = layer;
        keep->removeFromSuperlayer();
        insertSublayerBelow(keep, sibling);
        return;
    }
    insertSublayer(std::move(layer), index);
}

void Layer::removeFromSuperlayer()
{
    Layer* parent = m_superlayer;
    if (!parent)
        return;
    m_superlayer = nullptr;
    auto& list = parent->m_sublayers;
    const auto at = std::find_if(list.begin(), list.end(),
                                 [this](const std::shared_ptr<Layer>& sub) { return sub.get() == this; });
    parent->touch();
    if (at != list.end()) {
        const std::shared_ptr<Layer> keep = *at;  // this layer may live only in that list
        list.erase(at);
    }
}

void Layer::touch()
{
    for (Layer* layer = this; layer; layer = layer->m_superlayer)
        ++layer->m_version;
}

bool Layer::animatesContent(double t) const
{
    for (const Named& named : m_animations) {
        if (named.animation.finished(t))
            continue;
        QList<const Animation*> pending{&named.animation};
        while (!pending.isEmpty()) {
            const Animation* a = pending.takeLast();
            for (const Animation& child : a->children)
                pending.append(&child);
            if (a->kind == Animation::Kind::group)
                continue;
            const Property p = a->key().property;
            if (p != Property::transform && p != Property::opacity && p != Property::position && p != Property::anchor)
                return true;
        }
    }
    return false;
}

bool Layer::sublayersRun(double t) const
{
    return std::any_of(m_sublayers.begin(), m_sublayers.end(),
                       [t](const std::shared_ptr<Layer>& sub) { return sub->runsAny(t); });
}

double Layer::now() const
{
    for (const Layer* layer = this; layer; layer = layer->m_superlayer)
        if (layer->m_clock)
            return layer->m_clock->now();
    return 0;
}

void Layer::setFrame(const QRectF& frame)
{
    setBounds(QRectF(0, 0, frame.width(), frame.height()));
    setPosition(QPointF(frame.x() + m_model.anchor.x() * frame.width(), frame.y() + m_model.anchor.y() * frame.height()));
}

void Layer::set(const QString& keyPath, const Value& value)
{
    const KeyPath key = KeyPath::parse(keyPath);
    if (key.valid())
        change(key, value);
}

void Layer::change(KeyPath key, const Value& value)
{
    const Transaction* transaction = Transaction::current();
    // Set again to what it holds, with nothing of the layer moving, a property changes nothing on
    // screen: the kept pictures of the layers above stay true (a rig sets every colour each tick).
    if ((!transaction || !transaction->animates() || m_animations.empty()) && m_model.get(key) == value)
        return;
    touch();
    if (!transaction || !transaction->animates()) {
        m_model.set(key, value);
        return;
    }
    // A whole property animates whole, so the implicit track of a transform holds all its parts.
    const KeyPath whole{key.property, Component::whole};
    const double t = now();
    const Value from = presentation(t).get(whole);
    m_model.set(key, value);
    const Value to = m_model.get(whole);
    static const char* const names[] = {"bounds", "anchorPoint", "position", "transform", "sublayerTransform",
                                        "opacity", "path", "fillColor", "strokeColor", "lineWidth", "hue", "blur",
                                        "strokeStart", "strokeEnd"};
    const QString name = QLatin1String(names[int(key.property)]);
    if (from == to || !interpolable(from, to)) {
        // Nothing to move, or a path whose elements differ: the new value shows at once, and an
        // earlier change still under way must not carry it off again.
        remove(name);
        return;
    }
    Animation implicit = Animation::basic(name, from, to, transaction->duration());
    implicit.beginTime = t;
    implicit.implicit = true;
    add(name, std::move(implicit));
}

void Layer::add(const QString& name, Animation animation)
{
    if (animation.beginTime == 0)
        animation.beginTime = now();
    animation.prepare();
    const auto at = std::find_if(m_animations.begin(), m_animations.end(),
                                 [&name](const Named& named) { return named.name == name; });
    if (at != m_animations.end())
        m_animations.erase(at);
    m_animations.push_back(Named{name, std::move(animation)});
    touch();
}

void Layer::remove(const QString& name)
{
    if (std::erase_if(m_animations, [&name](const Named& named) { return named.name == name; }) > 0)
        touch();
}

void Layer::removeAll()
{
    if (m_animations.empty())
        return;
    m_animations.clear();
    touch();
}

bool Layer::has(const QString& name) const
{
    return animation(name) != nullptr;
}

const Animation* Layer::animation(const QString& name) const
{
    for (const Named& named : m_animations)
        if (named.name == name)
            return &named.animation;
    return nullptr;
}

QList<QString> Layer::animationNames() const
{
    QList<QString> names;
    for (const Named& named : m_animations)
        names.append(named.name);
    return names;
}

void Layer::prune(double t)
{
    if (std::erase_if(m_animations, [t](const Named& named) { return named.animation.finished(t); }) > 0)
        touch();
    for (const std::shared_ptr<Layer>& sub : m_sublayers)
        sub->prune(t);
}

bool Layer::runsFinite(double t) const
{
    return eachRunning(t, [](const Layer&, const Animation& a) { return !a.endless() && !a.implicit; });
}

bool Layer::runsAny(double t) const
{
    return eachRunning(t, [](const Layer&, const Animation&) { return true; });
}

bool Layer::eachRunning(double t, const std::function<bool(const Layer&, const Animation&)>& seen) const
{
    for (const Named& named : m_animations)
        if (!named.animation.finished(t) && seen(*this, named.animation))
            return true;
    return std::any_of(m_sublayers.begin(), m_sublayers.end(),
                       [&](const std::shared_ptr<Layer>& sub) { return sub->eachRunning(t, seen); });
}

LayerProps Layer::presentation(double t) const
{
    LayerProps props = m_model;
    for (const Named& named : m_animations)
        named.animation.apply(t, props);
    return props;
}

Value valueAt(const Layer& layer, const QString& keyPath, double t)
{
    return layer.presentation(t).get(KeyPath::parse(keyPath));
}

} // namespace motion
