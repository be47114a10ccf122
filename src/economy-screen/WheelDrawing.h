#pragma once
#include "catalog/Rarity.h"
#include "economy-screen/BurstLight.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QRegion>
#include <QString>

#include <array>
#include <optional>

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

// Once the flash is over and the rays stand at their length, the light where a ray covers all stays
// the same: laid over the picture beneath once, it is copied there at each frame after, and a frame
// works out and blends only the rays' edges and their meeting at the centre. The view keeping the
// picture beneath keeps this beside it, and takes from `fresh` wherever it draws that picture again.
struct HeldLight {
    QImage picture;                   // the picture beneath with that light over it
    QRegion fresh;                    // where it is so now, in its pixels
    std::array<double, 5> madeFor{};  // the colour, the pixels a point, the rarity and the centre
};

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
    HeldLight* held = nullptr;  // kept beside the picture, or none
};
void burst(QPainter& painter, const QRectF& rect, Rarity rarity, double t, const QColor& colour, const QColor& gold,
           const QColor& accent, const QRectF& seen, const QRegion& parts = {}, const Beneath* beneath = nullptr);

// The parts of each row of the light's `pixels` (at `ratio` to the points of `parts`) that a frame
// repainting `parts` needs, a pixel more all round for a light doubled from half its pixels, which
// takes in its neighbours; every row whole without `parts`. The rows are kept by this thread until
// its next call.
burst::Rows rowParts(const QRegion& parts, const QRect& pixels, qreal ratio);

} // namespace wheeldrawing
