#pragma once
#include "catalog/Costume.h"
#include "catalog/MascotAct.h"
#include "catalog/MascotCharacter.h"
#include "mascot/MascotBody.h"
#include "mascot/MascotPose.h"
#include "mascot/MascotState.h"
#include "ui/Color.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QTransform>

#include <optional>

class Palette;
class QPainter;

// Every still picture of the mascot: one character in a state, wearing costumes, optionally caught
// at one moment of an act, drawn whole on each call from the figure's shapes and colours, so it
// matches the live figure. Plain data: set the fields, then paint.
struct MascotCanvas {
    MascotCharacter character = MascotCharacter::razare;
    MascotState state;
    QPointF look;                    // the pose's look units; (0, 0) keeps the resting look
    QList<Costume> costumes;         // in drawing order, later over earlier
    std::optional<MascotAct> act;    // an act caught at one moment
    std::optional<double> progress;  // that moment, 0 to 1; none: the act's photo moment
    bool moves = true;               // false: the act changes only the face
    bool sparkles = true;            // a celebrating figure gets its four sparkles
    qreal margin = 0;                // free space on every side, as a fraction of the figure's size

    // Paints into the rectangle of `size` at the painter's origin, antialiased. Skin and hat take
    // the palette's colours; light and dark pairs resolve against the shade.
    void paint(QPainter& painter, QSizeF size, const Palette& palette, Shade shade) const;
    // A transparent sRGB picture of `size` points at the pixel ratio (premultiplied ARGB).
    QImage image(QSizeF size, qreal ratio, const Palette& palette, Shade shade) const;
    // Where `paint` may draw at this moment, in the same coordinates: the figure's design box with
    // the free margin and `room` (a fraction of the figure's size) around it, carried where the
    // pose and the act move, lean, grow and spin the body. Hats, lamps and marks stay inside it
    // when `room` is a tenth or more.
    QRectF reach(QSizeF size, qreal room) const;

private:
    struct Posed {
        MascotPose pose;
        MascotBody body;
    };
    Posed posed() const;
};

// One figure posed and ready to draw: what the canvas hands over once it has worked out the pose
// and the act's body.
struct MascotDrawing {
    MascotCharacter character;
    MascotState state;  // picks the marks: crown, sweat, drool, snores, sparkles
    MascotPose pose;
    QList<Costume> costumes;
    MascotBody body;
    bool sparkles;
    const Palette& palette;
    Shade shade;

    // Draws into a painter whose coordinates are already the 100 × 100 design box.
    void draw(QPainter& painter) const;
    // From the design box to where the pose and the act's body put the figure: leant and
    // stretched about the point between the feet, then the body the same way, spun about its middle.
    static QTransform placement(const MascotPose& pose, const MascotBody& body);

private:
    void drawFace(QPainter& painter) const;
};
