#pragma once
#include "motion/Animation.h"
#include "motion/Value.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>

class QPainter;

#include <functional>
#include <memory>
#include <vector>

namespace motion {

class MediaClock;

// Everything about a layer that can animate, as one value: the painter reads a whole snapshot of
// these per layer and frame.
struct LayerProps {
    QRectF bounds;
    QPointF anchor{0.5, 0.5};  // the point of the bounds, as fractions, that sits at `position`
    QPointF position;          // in the superlayer's coordinates
    Transform transform;       // about the anchor point
    Transform sublayerTransform;  // applied to every sublayer, about the anchor point
    double opacity = 1;
    QPainterPath path;          // shape layers
    QColor fill = Qt::transparent;
    QColor stroke = Qt::transparent;
    double lineWidth = 1;
    double hue = 0;   // radians by which the layer's colours turn around the colour wheel
    double blur = 0;  // radius of a gaussian blur of the layer and its sublayers, in points
    // The stretch of a shape's outline that is stroked, as fractions of its whole length.
    double strokeStart = 0;
    double strokeEnd = 1;

    Value get(KeyPath key) const;
    void set(KeyPath key, const Value& value);
    // Where a point of this layer lies in its superlayer.
    QTransform toSuperlayer() const;
};

enum class Blend { normal, screen };

// One node of the picture: geometry, opacity and sublayers. The tree owns its layers; a layer
// has at most one superlayer. Setting a property inside an animated Transaction animates it from
// what is on screen at that moment; anywhere else it just takes the value.
class Layer {
public:
    enum class Kind { plain, shape, text, drawing };

    Layer() = default;
    virtual ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    virtual Kind kind() const { return Kind::plain; }

    // --- the tree ---
    Layer* superlayer() const { return m_superlayer; }
    const std::vector<std::shared_ptr<Layer>>& sublayers() const { return m_sublayers; }
    void addSublayer(std::shared_ptr<Layer> layer);           // on top
    void insertSublayer(std::shared_ptr<Layer> layer, int index);  // 0: at the very back
    void insertSublayerBelow(std::shared_ptr<Layer> layer, const Layer* sibling);
    void removeFromSuperlayer();
    // The media clock of the tree: set on a root, found by every layer below it.
    void setClock(const MediaClock* clock) { m_clock = clock; }
    double now() const;

    // --- the model values ---
    const LayerProps& model() const { return m_model; }
    void setBounds(const QRectF& r) { change(Property::bounds, r); }
    void setAnchor(const QPointF& p) { change(Property::anchor, p); }
    void setPosition(const QPointF& p) { change(Property::position, p); }
    // The frame in the superlayer, for an untransformed layer: sets bounds and position.
    void setFrame(const QRectF& frame);
    void setTransform(const Transform& t) { change(Property::transform, t); }
    void setSublayerTransform(const Transform& t) { change(Property::sublayerTransform, t); }
    void setOpacity(double o) { change(Property::opacity, o); }
    void setHue(double radians) { change(Property::hue, radians); }
    void setBlur(double radius) { change(Property::blur, radius); }
    void set(const QString& keyPath, const Value& value);

    bool hidden() const { return m_hidden; }
    void setHidden(bool hidden) { m_hidden = hidden; touch(); }
    bool clips() const { return m_clips; }
    void setClips(bool clips) { m_clips = clips; touch(); }
    Blend blend() const { return m_blend; }
    void setBlend(Blend blend) { m_blend = blend; touch(); }
    // Kept as a picture of itself and its sublayers while nothing in it changes or moves, so that
    // a loop on its own transform (a breath) costs one scaled picture a frame instead of every path.
    bool rasterized() const { return m_rasterized; }
    void setRasterized(bool rasterized) { m_rasterized = rasterized; touch(); }
    // Counts every change here and below: a picture drawn at one count stays true until the next.
    quint64 version() const { return m_version; }
    // Whether an animation of this layer changes more than where it stands and how opaque it is.
    bool animatesContent(double t) const;
    // Whether an animation runs at t anywhere below this layer.
    bool sublayersRun(double t) const;

    // The kept picture of a rasterized layer; the painter's business.
    struct Raster {
        QImage image;
        QRectF area;
        quint64 version = 0;
        double scale = 0;
        double hue = 0;
        qsizetype count = 0;  // how many sublayers it holds, from the bottom
        QRect used;           // the pixels that hold anything, with a clear edge around them
        // The content's last version seen, since when, and how long the one before it lasted.
        quint64 seen = 0;
        double seenSince = -1e9;
        double lasted = 1e9;
    };
    Raster& raster() const { return m_raster; }
    // The kept picture of the sublayers at the bottom that stand still while those above them move.
    Raster& stillRaster() const { return m_stillRaster; }
    double contentsScale() const { return m_contentsScale; }
    void setContentsScale(double scale) { m_contentsScale = scale; }

    // --- animations, by name ---
    // Adds under a name, replacing one of the same name; a begin time of 0 becomes now.
    void add(const QString& name, Animation animation);
    void remove(const QString& name);
    void removeAll();
    bool has(const QString& name) const;
    const Animation* animation(const QString& name) const;
    QList<QString> animationNames() const;
    // Drops the animations that are over by t, here and below.
    void prune(double t);
    // Whether an animation asked for by name that will end (an act, a blink) runs at t here or
    // below, and whether anything runs at all, the changes of a transaction included.
    bool runsFinite(double t) const;
    bool runsAny(double t) const;
    // Each animation that runs at t here and below, with the layer it runs on, in one walk; the
    // walk ends once `seen` answers true. Whether it ended so.
    bool eachRunning(double t, const std::function<bool(const Layer& layer, const Animation& animation)>& seen) const;

    // What is on screen at media time t: the model values under the running animations.
    LayerProps presentation(double t) const;

protected:
    void touch();
    void change(Property property, const Value& value) { change(KeyPath{property, Component::whole}, value); }
    void change(KeyPath key, const Value& value);

private:
    struct Named {
        QString name;
        Animation animation;
    };

    Layer* m_superlayer = nullptr;
    std::vector<std::shared_ptr<Layer>> m_sublayers;
    const MediaClock* m_clock = nullptr;
    LayerProps m_model;
    bool m_hidden = false;
    bool m_clips = false;
    Blend m_blend = Blend::normal;
    double m_contentsScale = 1;
    bool m_rasterized = false;
    quint64 m_version = 1;
    mutable Raster m_raster;
    mutable Raster m_stillRaster;
    std::vector<Named> m_animations;
};

// A layer that paints a path: filled (non-zero rule) and then stroked.
class ShapeLayer : public Layer {
public:
    Kind kind() const override { return Kind::shape; }
    void setPath(const QPainterPath& path) { change(Property::path, path); }
    void setFill(const QColor& colour) { change(Property::fill, colour); }
    void setStroke(const QColor& colour) { change(Property::stroke, colour); }
    void setLineWidth(double width) { change(Property::lineWidth, width); }
    void setStrokeStart(double fraction) { change(Property::strokeStart, fraction); }
    void setStrokeEnd(double fraction) { change(Property::strokeEnd, fraction); }
    Qt::PenCapStyle cap() const { return m_cap; }
    Qt::PenJoinStyle join() const { return m_join; }
    void setCap(Qt::PenCapStyle cap) { m_cap = cap; touch(); }
    void setJoin(Qt::PenJoinStyle join) { m_join = join; touch(); }

private:
    Qt::PenCapStyle m_cap = Qt::FlatCap;
    Qt::PenJoinStyle m_join = Qt::MiterJoin;
};

// A layer that paints a short text in a font family at its heaviest weight, from the top of its
// bounds. Whoever makes the layer names the family: the look's fonts belong to the look.
class TextLayer : public Layer {
public:
    Kind kind() const override { return Kind::text; }
    const QString& text() const { return m_text; }
    double fontSize() const { return m_fontSize; }
    const QColor& colour() const { return m_colour; }
    const QString& family() const { return m_family; }
    void setText(const QString& text) { m_text = text; touch(); }
    void setFamily(const QString& family) { m_family = family; touch(); }
    void setFontSize(double size) { m_fontSize = size; touch(); }
    void setColour(const QColor& colour) { m_colour = colour; touch(); }

private:
    QString m_text;
    QString m_family;
    double m_fontSize = 12;
    QColor m_colour = Qt::black;
};

// A layer whose content is drawn by a function, in the layer's own coordinates, handed the hue
// turn it inherits: for pictures that are no single path, such as a beam of graded light.
class DrawingLayer : public Layer {
public:
    using Draw = std::function<void(QPainter& painter, double hue)>;
    Kind kind() const override { return Kind::drawing; }
    const Draw& draw() const { return m_draw; }
    void setDraw(Draw draw) { m_draw = std::move(draw); touch(); }
    // Draw again: what the function draws has changed.
    void redraw() { touch(); }

private:
    Draw m_draw;
};

// The value of a property (a key path such as "transform.rotation.z") on screen at media time t.
Value valueAt(const Layer& layer, const QString& keyPath, double t);

} // namespace motion
