#pragma once
#include "catalog/Rarity.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QRegion>
#include <QString>

#include <optional>

class QImage;
class QPainter;

// The drawings of the wheel column that are pictures rather than controls: the wheel's face with
// its slices and rim lights, and the burst that celebrates a prize. Each draws a whole frame from
// its inputs, so the views, the offscreen renders and the benchmarks share them.
namespace wheeldrawing {

// One slice of the face, slice 0 first from 12 o'clock, clockwise.
struct Slice {
    QColor color;
    std::optional<QString> icon;   // a symbol's name
    std::optional<QString> label;  // shown as it is
};

// The face in `rect`: the dark disc, the slices and the 24 rim lights, lit by the light phase
// (every second light, trading places as the phase steps).
void face(QPainter& painter, const QRectF& rect, const QList<Slice>& slices, int phase,
          qreal devicePixelRatio);
// The light phase while spinning at `secondsSince2001`; 0 standing still.
int phase(bool spinning, double secondsSince2001);

// The burst of a rarity at `t` seconds, around the centre of `rect`, in the rarity's colour, with
// the confetti in that colour, gold, white and the accent in turn; drawn only where it meets `seen`,
// and with `parts` (the places of `seen` the painter is clipped to) its light worked out only there.
// With `beneath` (and a painter that at most moves what it draws), the burst lies over a picture of
// what is beneath it and lays that down too, straight into the pixels the painter paints on, the
// light blended over it as it is copied.
struct Beneath {
    const QImage& picture;  // in the burst's device pixels
    QImage& to;             // what the painter paints on
    QPoint at;              // where the burst's top left pixel lies in `to`
    QRegion pixels;         // the burst's device pixels repainted now
};
void burst(QPainter& painter, const QRectF& rect, Rarity rarity, double t, const QColor& colour, const QColor& gold,
           const QColor& accent, const QRectF& seen, const QRegion& parts = {}, const Beneath* beneath = nullptr);

} // namespace wheeldrawing
