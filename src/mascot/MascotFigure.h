#pragma once
#include "catalog/MascotCharacter.h"
#include "ui/Color.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <array>
#include <optional>

class Palette;

// The look of one character as plain vector data in the 100 × 100 design box (y down, the centre
// line x = 50, the feet on y = 94): the parts of its body, the shapes of its face and the colour of
// every paint. Nothing here draws: the live rig and every still picture paint the same shapes, so a
// portrait matches the live figure. Every path fills by the non-zero rule; every rounded shape has
// continuous corners. Everything is computed afresh on each call; any thread may call.
class MascotFigure {
public:
    // From which side a part is seen.
    enum class Facing { either, front, back };

    // The colour role of a part; its colour comes from color().
    enum class Paint {
        skin, nail, shine, crease, ridge, bandage, bandageDot, hat, hatFace, ring, gem, polish, hair,
        glove, cuff, cheek, whiteHair, ageSpot, tattoo, blackPolish, metal, metalDark, metalLine, led,
        goldSkin, goldNail, gummy, gummyCore, sugar, wool, woolDark, knit, pompom, crumb, crumbDark,
        crumbLight, pixel, pixelLight, pixelDark, pixelNail, sheet, sheetLine, sheetFold, marble,
        marbleDark, marbleNail, marbleLine, vein
    };
    static constexpr int paintCount = 48;

    struct Part {
        QPainterPath path;
        Paint paint = Paint::skin;
        std::optional<qreal> line;  // none: filled; a width: only stroked, even when the path is closed
        Facing facing = Facing::either;
    };

    explicit MascotFigure(MascotCharacter character) : m_character(character) {}
    MascotCharacter character() const { return m_character; }

    // The body in drawing order, back to front; the face goes over it. The count and order are
    // fixed per character.
    QList<Part> parts() const;

    // A five-pointed star around c, its first corner straight above at distance r, the inner
    // corners at 0.45 r.
    static QPainterPath sparkle(QPointF c, qreal r);
    // A heart of size s centred on the origin, its tip downward.
    static QPainterPath heart(qreal s);

    // --- the face, from the character's face geometry ---
    std::array<qreal, 2> eyeXs() const;  // the eye centres, left first
    // The white of the eye centred on x, closed by s (0 open, 1 shut) from the top down onto its
    // lower edge; a shut eye keeps a sliver 0.6 high.
    QRectF eyeWhite(qreal x, double s) const;
    // The pupil inside an eye white for a gaze and a dullness; it never leaves the white vertically.
    QRectF pupil(const QRectF& eye, qreal x, QPointF look, double dull) const;
    QPainterPath shutEye(qreal x, bool happy) const;
    QPainterPath bag(qreal x) const;
    QPainterPath brow(qreal side, double raise) const;  // side −1 left, +1 right
    QPainterPath mouthLine(double smile) const;
    QPainterPath mouthOpen(double smile, double open) const;  // a closed shape
    QRectF blush(qreal side) const;                           // the oval's rectangle
    QPainterPath crown() const;
    QPainterPath backCrease() const;
    QPainterPath tape() const;
    QPointF droolStart() const;
    // The top of the sweat drop, the same for the live rig and every still picture.
    QPointF sweatPoint() const;

    // --- colours ---
    // The colour of a paint for an appearance: skin and hat follow the palette given, the light and
    // dark pairs resolve against the shade, the rest are fixed.
    static QColor color(Paint paint, const Palette& palette, Shade shade);
    static const QColor& pupilColor();  // pupils and the line of a closed eye
    static const QColor& ink();         // the lines of the face
    static const QColor& mouthColor();
    static const QColor& blushColor();
    static const QColor& gold();        // crown, celebration sparkles, the ring
    static const QColor& water();       // the sweat drop
    static const QColor& drool();
    static const QColor& heartColor();
    static const QColor& tapeColor();
    static const QColor& tapeEdge();

private:
    static QList<Part> skinParts(MascotCharacter character);
    static QList<Part> materialParts(MascotCharacter character);

    MascotCharacter m_character;
};
