#pragma once
#include "catalog/Costume.h"
#include "mascot/MascotBody.h"
#include "mascot/MascotFigure.h"
#include "mascot/MascotPose.h"
#include "mascot/MascotState.h"
#include "motion/Layer.h"
#include "ui/Color.h"

#include <QList>

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class Palette;
namespace motion {
class MediaClock;
}
namespace platform {
class Random;
}

// One live figure as a tree of layers, built once per character in the 100 × 100 design box
// (y down). Every piece of the figure is a layer of its own that later steps only move, scale,
// recolour, reshape or fade: a tick sets properties, the engine moves them between ticks.
class MascotRig {
public:
    using ShapePtr = std::shared_ptr<motion::ShapeLayer>;
    using TextPtr = std::shared_ptr<motion::TextLayer>;
    using LayerPtr = std::shared_ptr<motion::Layer>;

    struct Eye {
        explicit Eye(qreal x);
        qreal x;
        LayerPtr group;
        ShapePtr white, pupil, shine, lid, shut;
    };
    struct PartLayer {
        ShapePtr layer;
        MascotFigure::Paint paint;
        bool stroked;
    };
    struct Sided {
        ShapePtr layer;
        MascotFigure::Facing facing;
    };
    struct Shown {
        MascotState::Mood mood;
        bool proud, fried, animated;
        bool operator==(const Shown&) const = default;
    };

    MascotRig(MascotFigure figure, const motion::MediaClock& clock);

    // --- building, fitting, painting, dressing ---
    void fit(QSizeF size, qreal scale);
    // Skin and hat take the palette's colours; on a partner they swap.
    void applyColors(const Palette& palette, Shade shade, bool partner);
    void wear(const QList<Costume>& costumes);

    // --- posing ---
    void show(const MascotState& state, bool animated);
    void apply(const MascotPose& pose, double duration);
    void jiggle(bool on);
    void blink(bool slow, bool twice);

    // --- acts and effects ---
    void play(const std::vector<MascotBody>& frames, double duration);
    void floatHearts(QPointF from, int count, double every, platform::Random& random);
    // Lights the body up in a colour for a while: up over the first 12 %, back from 85 %.
    void glow(const QColor& colour, double duration);

    // The occasional layers, hidden unless a look shows them, and every layer that takes the
    // contents scale.
    QList<LayerPtr> extras() const;
    QList<LayerPtr> allShapes() const;

    static bool isProud(const MascotState& state) { return state.streak > 6; }
    static bool isFried(const MascotState& state);

    LayerPtr root, canvas;
    MascotFigure figure;
    LayerPtr posed, actFeet, actSpin, jiggleLayer, breathing;
    std::vector<PartLayer> parts;
    std::vector<Sided> sided;
    TextPtr letter;  // capper only
    std::vector<Eye> eyes;
    std::array<ShapePtr, 2> brows, bags, blush;
    ShapePtr mouthLine, mouthFill, crown, sweat, droolStrand, droolDrop, puddle, backCrease, tape;
    std::array<TextPtr, 2> snores;
    std::array<ShapePtr, 4> sparkles;
    std::vector<Sided> costumeLayers;
    QList<LayerPtr> hearts;
    bool wearsHat = false;
    qreal pixels = 2;
    std::optional<Shown> shown;
    std::optional<MascotPose> lastPose;
    // How far the last pose applied moves the figure from the one before, in design units (see
    // MascotPose::travel); a pose applied at once, or the first, moves it without bound.
    double lastTravel = std::numeric_limits<double>::infinity();

private:
    const motion::MediaClock& m_clock;
};
