#pragma once
#include "catalog/Rarity.h"

#include <QPointF>
#include <QRgb>
#include <QSize>

#include <span>

class QImage;
class QRegion;

namespace burst {

// The light of a burst frame, the flash beneath the rays' light, written pixel by pixel into the
// top left `size` of `image` (premultiplied ARGB, at least that big): one pass over the pixels with
// the two radial fades looked up by squared distance, and the rays' edges smoothed by each pixel's
// distance from them, instead of a fill of each layer. `centre` is the burst's centre in the
// image's pixels and `scale` its pixels per point; the light is `colour` at the opacity it has
// there. Pixels with no light become transparent. With `rows`, only the parts of each row it holds
// are worked out, as they would be with the whole picture, and the rest of the row is cleared, or
// left as it was for a caller that reads no more than the parts: a frame that repaints a few
// scattered places of the burst writes no more than those.
struct RowPart {
    int first = 0, last = 0;  // the pixels from `first` to before `last`
};
struct Rows {
    // Row y's parts, in order and apart, are parts[starts[y]] to before parts[starts[y + 1]].
    std::span<const RowPart> parts;
    std::span<const int> starts;
    bool clearsRest = true;
    // For a caller that reads no more than the parts and lays the light held by holdOver where
    // `heldPixel` stands: once the light is settled, the pixels a ray covers whole are written so,
    // not shaded.
    bool heldInside = false;
    bool whole() const { return starts.empty(); }
    std::span<const RowPart> of(int y) const
    {
        if (y < 0 || size_t(y) + 1 >= starts.size())
            return {};
        return parts.subspan(size_t(starts[size_t(y)]), size_t(starts[size_t(y) + 1] - starts[size_t(y)]));
    }
};
void writeLight(QImage& image, QSize size, QPointF centre, double scale, Rarity rarity, double t, QRgb colour,
                Rows rows = {});

// Once the flash is over and the rays stand at their length, a ray lights every pixel it covers
// whole as in every later frame, whatever its turn: whether the light at `t` is so.
bool settled(Rarity rarity, double t);
// A pixel no premultiplied light takes (clear, with colour), standing for the held light.
inline constexpr QRgb heldPixel = 0x00ffffff;
// The light a settled ray gives a pixel it covers whole, as writeLight writes it, blended over
// `beneath` into `held` (both premultiplied ARGB, of one size) within `area`; `centre` and `scale`
// as for writeLight, in the pixels of `beneath`. Made once, it is laid down where the rays cover all
// at each frame after, rather than worked out and blended again. Nothing is written for a rarity
// without rays or pictures of other formats or sizes.
void holdOver(QImage& held, const QImage& beneath, const QRegion& area, QPointF centre, double scale, Rarity rarity,
              QRgb colour);

// The top left `size` of `from` (premultiplied ARGB) at twice its pixels into the top left of `to`
// (the same format, at least twice as big), each pixel sampled as a smooth scaling samples it:
// between the four nearest, weighed three to one each way, the edges held. A light made at half the
// pixels so costs one plain blend on the screen instead of a scaled one.
void doubleSize(const QImage& from, QSize size, QImage& to);

// A frame of a burst over its kept picture of what lies beneath it, in one pass over the pixels:
// `beneath` (premultiplied ARGB) copied into `to` (premultiplied ARGB or RGB32) with its top left
// at `at`, through `parts` (rectangles in the pixels of `beneath`), and the light over it there:
// the top left `size` of `light` with its top left at `lightAt` in the pixels of `beneath`, doubled
// as doubleSize doubles it when `twice`, and blended over the picture as Qt's raster engine blends
// one picture over another at full opacity, to the same pixel. Copying the picture, doubling the
// light into a picture of its own and blending that were four passes over every pixel the frame
// repaints. With no `size`, the picture alone. False, and nothing written, for pictures of other
// formats. With `held` (as holdOver makes it over `beneath`) and not `twice`, where the light holds
// `heldPixel` the pixel of `held` is laid down.
bool lightOver(QImage& to, QPoint at, const QImage& beneath, const QRegion& parts, const QImage& light, QSize size,
               QPoint lightAt, bool twice, const QImage* held = nullptr);

} // namespace burst
