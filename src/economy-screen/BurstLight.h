#pragma once
#include "economy/Rarity.h"

#include <QPointF>
#include <QRgb>
#include <QSize>

class QImage;

namespace burst {

// The light of a burst frame, the flash beneath the rays' light, written pixel by pixel into the
// top left `size` of `image` (premultiplied ARGB, at least that big): one pass over the pixels with
// the two radial fades looked up by squared distance, and the rays' edges smoothed by each pixel's
// distance from them, instead of a fill of each layer. `centre` is the burst's centre in the
// image's pixels and `scale` its pixels per point; the light is `colour` at the opacity it has
// there. Pixels with no light become transparent.
void writeLight(QImage& image, QSize size, QPointF centre, double scale, Rarity rarity, double t, QRgb colour);

// The top left `size` of `from` (premultiplied ARGB) at twice its pixels into the top left of `to`
// (the same format, at least twice as big), each pixel sampled as a smooth scaling samples it:
// between the four nearest, weighed three to one each way, the edges held. A light made at half the
// pixels so costs one plain blend on the screen instead of a scaled one.
void doubleSize(const QImage& from, QSize size, QImage& to);

} // namespace burst
