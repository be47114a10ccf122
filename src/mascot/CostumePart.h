#pragma once
#include "catalog/MascotCharacter.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

#include <array>
#include <optional>

// One drawable piece of a costume, in the 100 × 100 mascot box (y down, the figure centred on
// x = 50). The live rig makes one shape layer of it and every still picture fills and strokes it,
// so both show exactly the same costume. Paths fill by the non-zero rule.
struct CostumePart {
    QPainterPath path;
    std::optional<QColor> fill;    // none: not filled
    std::optional<QColor> stroke;  // none: not stroked
    qreal line = 0;                // stroke width; 0 without a stroke
    bool behind = false;           // lies behind the body
    bool front = false;            // on the front of the figure: hidden while it faces away

    bool operator==(const CostumePart&) const = default;
};

// Where costumes sit on one character: the anchors every costume drawing is fitted to. All are
// symmetric about x = 50.
struct CostumeFit {
    explicit CostumeFit(MascotCharacter character);

    qreal hatY;                  // top of the head, where hats rest
    qreal hatWidth;              // width of a hat's base
    qreal eyeY;                  // the eyes' centres
    std::array<qreal, 2> eyeXs;  // left eye, right eye
    QSizeF eye;                  // one eye
    qreal side;                  // half-width of the head at eye level
    qreal neckY;                 // the neck line
    qreal neck;                  // half-width of the neck
    MascotCharacter character;
};

namespace Mascot {
// The y of the character's mouth line, where its own mouth is drawn too.
qreal mouthY(MascotCharacter character);
}

// The colours several costumes share, made once and read-only after; any thread may read them.
namespace Ink {
const QColor& dark();
const QColor& gold();
const QColor& white();  // a warm white, not pure white
const QColor& lens();   // pure white, faint
const QColor& shine();  // pure white, half seen
} // namespace Ink

namespace CostumeShapes {

// `count` points of the quadratic curve p0 → p2 with control p1, evenly in its parameter: the
// first at p0 and, from two points on, the last at p2.
QList<QPointF> along(QPointF p0, QPointF p1, QPointF p2, int count);

// A five-pointed star of outer radius r, its first corner straight up, turning clockwise on
// screen; the inner corners lie at 0.45 r.
QPainterPath star(qreal cx, qreal cy, qreal r);

// The same parts, every one on the front of the figure.
QList<CostumePart> frontOnly(QList<CostumePart> parts);

} // namespace CostumeShapes
