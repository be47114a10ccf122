#pragma once
#include "catalog/Costume.h"
#include "catalog/Entrance.h"
#include "catalog/MascotCharacter.h"
#include "ui/Color.h"

#include <QColor>
#include <QList>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <array>

class Palette;
class QPainter;

// The scenery of the four ways in, drawn from an entrance's state and sized to the mascot: m is the
// side of the square the mascot is drawn in. Each is a plain value that draws itself into a frame
// the caller gives (points, y down); none keeps any state of its own. Colours are sRGB.

// A warm shaft of light with a bright core and a pool of light on the floor.
struct ArrivalLight {
    double mascot = 100;
    static QColor warm();
    void paint(QPainter& painter, const QRectF& frame) const;
};

// A cloud of nine puffs that swell, spread, drift up and clear as the phase runs from 0 to 1.
struct Smoke {
    double phase = 0;
    double mascot = 100;

    struct Puff {
        QPointF offset;   // from the cloud's centre
        double diameter;
        double opacity;
    };
    std::array<Puff, 9> puffs() const;
    // The cloud's own frame: 0.92 m by 0.9 m, moved 0.06 m down from the bottom of `frame`.
    QRectF cloud(const QRectF& frame) const;
    void paint(QPainter& painter, const QRectF& frame) const;
};

// A wooden door in its frame, swinging open towards the viewer, with light on the floor.
struct Doorway {
    double open = 0;
    double mascot = 100;
    static QColor wood();
    static QColor woodDark();
    static QColor frame();
    static QColor brass();
    static QColor glow();

    // The door leaf, hinged on its left edge and turned by open × 78°.
    struct Leaf {
        double open = 0;
        QColor wood, dark, brass;

        double angle() const;                   // radians
        QPointF project(double u, double v, QSizeF size) const;
        QPolygonF outline(QSizeF size) const;
        std::array<QPolygonF, 2> panels(QSizeF size) const;
        QRectF knob(QSizeF size) const;
        QRectF highlight(QSizeF size) const;
        void paint(QPainter& painter, QSizeF size) const;
    };
    // The door's own frame, 0.8 m by 1.1 m on the bottom of `frame`, and the leaf inside it.
    QRectF door(const QRectF& frame) const;
    QRectF leaf(const QRectF& frame) const;
    void paint(QPainter& painter, const QRectF& frame) const;
};

// A swirling portal that opens from its centre, with violet light on the floor.
struct Portal {
    double open = 0;
    double phase = 0;  // seconds: the swirl turns 160° a second
    double mascot = 100;
    static const std::array<QColor, 5>& colors();
    // Never quite zero, so the drawing keeps a size.
    static double scale(double open) { return std::max(open, 0.001); }
    void paint(QPainter& painter, const QRectF& frame) const;
};

// The scenery of one entrance at one moment, at its state's `way` as opacity, flattened into one
// picture first so the visit panel lays down one layer a frame. Its frame is 0.92 m by 1.32 m on
// the bottom centre the caller gives; glows may reach 0.45 m beyond it. Draws nothing at `way` 0.
struct EntranceScenery {
    Entrance entrance = Entrance::beam;
    Entrance::State state;
    double mascot = 100;

    static QRectF frame(double mascot, QPointF bottomCentre);
    // The scenery alone at full strength into `frame`, without flattening or opacity.
    void paintScenery(QPainter& painter, const QRectF& frame) const;
    void paint(QPainter& painter, QPointF bottomCentre) const;
};

// The still picture of a mascot standing in its entrance, for the collection, the market, the prize
// reveal and the friends screen. The smoke veils the mascot; the other three stand behind it.
struct EntrancePortrait {
    Entrance entrance = Entrance::beam;
    MascotCharacter character = MascotCharacter::razare;
    QList<Costume> costumes;

    struct Layout {
        double side = 0;    // the smaller of the width and the height / 1.2
        double mascot = 0;  // m = 0.8 side
        QRectF figure;      // the still mascot's square, 0.82 m, on the bottom centre
        QPointF bottomCentre;
    };
    static Layout layout(QSizeF size);
    static Entrance::State state(Entrance entrance);
    static bool veils(Entrance entrance) { return entrance == Entrance::puff; }

    void paint(QPainter& painter, QSizeF size, const Palette& palette, Shade shade) const;
};
