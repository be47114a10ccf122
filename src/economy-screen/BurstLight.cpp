#include "economy-screen/BurstLight.h"

#include "economy-screen/BurstLook.h"

#include <QImage>
#include <QRegion>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <numbers>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#define VANTEL_AVX2 1
#endif

namespace burst {

namespace {

// How far from an edge line a pixel's centre lies, inwards positive, in pixels: a·x + b·y + c.
struct Edge {
    double a = 0, b = 0, c = 0;
    double over = 0;  // 1 / a, or none for a side that runs along the rows
};

struct Ray {
    Edge sides[3];  // the two long sides from the centre, then the far end
    double top = 0, bottom = 0;
};

// A run of pixels of one row, first to last.
struct Run {
    int first = 0, last = -1;
};

// Where a ray meets a row: the pixels it covers whole, and those at its edges on either side.
struct Crossing {
    Run before, whole, after;
};

// What one thread keeps from frame to frame, so that a frame allocates nothing.
struct Work {
    static constexpr int steps = 8192;
    // Each fade by squared distance: entry i holds its value at the middle of [i, i + 1) steps;
    // the last entry, past the reach, is dark.
    std::array<float, steps + 1> flash{};
    std::array<float, steps + 1> rayLight{};
    std::array<QRgb, 256> shades{};            // the colour premultiplied at each opacity
    std::array<QRgb, steps + 1> flashShade{};  // the flash alone as pixels
    std::array<QRgb, steps + 1> rayShade{};    // a ray's light over the flash, where it covers all
    // What the fades above were made for: the colour, the steps' size, the flash's opacity and end,
    // the rays' glow and end, and the points a pixel. Once the flash is over and the rays stand at
    // their length, every frame of a burst has the same.
    std::array<float, 7> madeFor{-1, -1, -1, -1, -1, -1, -1};
    std::vector<float> cover;  // the rays' edges over one row of pixels, back to 0 after each row
    std::vector<Crossing> crossings;
    std::vector<Ray> rays;
};

float clamped(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// A pixel number from a position that may lie far off the row, within [low, high].
inline int pixelAt(double position, int low, int high)
{
    return int(std::clamp(position, double(low), double(high)));
}

inline Run pixelsOf(double lo, double hi, int width)
{
    return {pixelAt(std::ceil(lo - 0.5), 0, width), pixelAt(std::floor(hi - 0.5), -1, width - 1)};
}

// Where `ray` meets row `y`, with the share of each edge pixel added to `cover`. A pixel's share is
// worked out from how far its centre lies inside each side: exact where one side crosses the
// pixel and where the two long sides cross it together near the centre. Pixels whose centre lies
// half a pixel or more inside every side are covered whole and left to the caller.
Crossing addRay(const Ray& ray, int y, int width, std::vector<float>& cover)
{
    Crossing out;
    const double Y = y + 0.5;
    if (Y < ray.top - 1 || Y > ray.bottom + 1)
        return out;
    double across[3];
    // The pixels whose centre lies at most half a pixel outside every side, and those at least half
    // a pixel inside: along the row each side's distance grows by its slope, so each bound is where
    // that distance is a half.
    double lo = 0, hi = width, wholeLo = 0, wholeHi = width;
    bool whole = true;
    for (int e = 0; e < 3; ++e) {
        const Edge& side = ray.sides[e];
        across[e] = side.b * Y + side.c;
        if (side.a > 1e-9) {
            lo = std::max(lo, (-0.5 - across[e]) * side.over);
            wholeLo = std::max(wholeLo, (0.5 - across[e]) * side.over);
        } else if (side.a < -1e-9) {
            hi = std::min(hi, (-0.5 - across[e]) * side.over);
            wholeHi = std::min(wholeHi, (0.5 - across[e]) * side.over);
        } else if (across[e] < -0.5) {
            return out;  // the row lies more than half a pixel outside a side along it
        } else {
            whole = whole && across[e] >= 0.5;
        }
    }
    if (lo > hi)
        return out;
    const Run all = pixelsOf(lo, hi, width);
    out.whole = whole ? pixelsOf(wholeLo, wholeHi, width) : Run{};
    out.whole.first = std::max(out.whole.first, all.first);
    out.whole.last = std::min(out.whole.last, all.last);
    if (out.whole.first > out.whole.last) {
        out.whole = {};
        out.before = all;
    } else {
        out.before = {all.first, out.whole.first - 1};
        out.after = {out.whole.last + 1, all.last};
    }
    // Along the row each distance grows by its side's slope a pixel.
    const float a1 = float(ray.sides[0].a), a2 = float(ray.sides[1].a), a3 = float(ray.sides[2].a);
    for (const Run& run : {out.before, out.after}) {
        const double X = run.first + 0.5;
        float s1 = float(0.5 + ray.sides[0].a * X + across[0]);
        float s2 = float(0.5 + ray.sides[1].a * X + across[1]);
        float s3 = float(0.5 + ray.sides[2].a * X + across[2]);
        for (int x = run.first; x <= run.last; ++x, s1 += a1, s2 += a2, s3 += a3)
            cover[size_t(x)] += std::max(0.0f, clamped(s1) + clamped(s2) - 1) * clamped(s3);
    }
    return out;
}

// `count` pixels from `row` on set to `pixel`, four at a time.
void fillPixels(QRgb* row, int count, QRgb pixel)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(int(pixel));
    for (; x + 4 <= count; x += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), four);
#endif
    for (; x < count; ++x)
        row[x] = pixel;
}

// Each squared distance's step, at most the last.
inline size_t stepOf(float d2, float perStep)
{
    return size_t(std::min(d2 * perStep, float(Work::steps)));
}

// Pixels `first` to before `last` of a row from a table by squared distance into `out`, from its
// start; `offset` is how far across from the centre a pixel lies less its number. Each pixel's
// distance is worked out from its own number, so a pixel comes out the same in whichever run.
void shadeRun(QRgb* out, int first, int last, float offset, float dy2, float perStep, const QRgb* shade)
{
    int x = first;
#if defined(__SSE2__)
    // Four pixels' steps at a time.
    const __m128 most = _mm_set1_ps(float(Work::steps));
    const __m128 down = _mm_set1_ps(dy2), per = _mm_set1_ps(perStep), shift = _mm_set1_ps(offset);
    const __m128i four = _mm_set1_epi32(4);
    __m128i numbers = _mm_add_epi32(_mm_set_epi32(3, 2, 1, 0), _mm_set1_epi32(first));
    alignas(16) std::int32_t steps[4];
    for (; x + 4 <= last; x += 4, numbers = _mm_add_epi32(numbers, four)) {
        const __m128 across4 = _mm_add_ps(_mm_cvtepi32_ps(numbers), shift);
        const __m128 at = _mm_min_ps(_mm_mul_ps(_mm_add_ps(_mm_mul_ps(across4, across4), down), per), most);
        _mm_store_si128(reinterpret_cast<__m128i*>(steps), _mm_cvttps_epi32(at));
        out[x - first] = shade[steps[0]];
        out[x - first + 1] = shade[steps[1]];
        out[x - first + 2] = shade[steps[2]];
        out[x - first + 3] = shade[steps[3]];
    }
#endif
    for (; x < last; ++x) {
        const float dx = float(x) + offset;
        out[x - first] = shade[stepOf(dx * dx + dy2, perStep)];
    }
}

// The same into a row's own pixels, numbered from the row's start.
void shadeRow(QRgb* row, int first, int last, float offset, float dy2, float perStep, const QRgb* shade)
{
    if (last > first)
        shadeRun(row + first, first, last, offset, dy2, perStep, shade);
}

// The rays' light over the flash at one ray's edges in a row, where the rays cover any of a pixel;
// each pixel done is taken off `cover`, which so goes back to nothing for the next row. With
// `parts`, only the pixels of the edges within them are worked out, the rest taken off all the same.
void edgesRow(QRgb* row, const Crossing& crossing, float offset, float dy2, float perStep, Work& work,
              std::span<const RowPart> parts)
{
    float* cover = work.cover.data();
    const auto lightUp = [&](int from, int to) {
        for (int x = from; x < to; ++x) {
            if (!(cover[x] > 0))
                continue;
            const float dx = float(x) + offset;
            const size_t step = stepOf(dx * dx + dy2, perStep);
            const float lit = std::min(cover[x], 1.0f) * work.rayLight[step];
            const float alpha = lit + work.flash[step] * (1 - lit);
            row[x] = work.shades[size_t(alpha * 255 + 0.5f)];
            cover[x] = 0;
        }
    };
    for (const Run& run : {crossing.before, crossing.after}) {
        if (run.last < run.first)
            continue;
        if (parts.empty()) {
            lightUp(run.first, run.last + 1);
            continue;
        }
        for (const RowPart& part : parts) {
            if (part.first > run.last)
                break;
            lightUp(std::max(run.first, part.first), std::min(run.last + 1, part.last));
        }
        std::fill(cover + run.first, cover + run.last + 1, 0.0f);
    }
}

// Near the centre the rays are narrower than a pixel and meet: there a pixel's share is the part of
// the angles it spans, about one over its distance in radians (all of them at the centre), that
// falls in a ray. The rays' angles repeat every `period`, each `width` wide from `start`.
struct Fan {
    double start = 0, width = 0, period = 1, reach = 0;  // reach: the pixels out to it are done so

    // The angle in rays from `start` to `angle`.
    double upTo(double angle) const
    {
        const double turns = std::floor((angle - start) / period);
        return turns * width + std::min(angle - start - turns * period, width);
    }
    float share(double dx, double dy) const
    {
        const double r = std::hypot(dx, dy);
        const double spanned = r > 1 / (2 * std::numbers::pi) ? 1 / r : 2 * std::numbers::pi;
        const double angle = std::atan2(dy, dx);
        return float((upTo(angle + spanned / 2) - upTo(angle - spanned / 2)) / spanned);
    }
};

void centreRow(QRgb* row, int first, int last, double cx, double dy, const Fan& fan, float perStep, Work& work)
{
    const double across = std::sqrt(std::max(0.0, fan.reach * fan.reach - dy * dy));
    const int from = pixelAt(std::floor(cx - across), first, last);
    const int to = pixelAt(std::ceil(cx + across), from, last);
    for (int x = from; x < to; ++x) {
        const double dx = x + 0.5 - cx;
        if (dx * dx + dy * dy >= fan.reach * fan.reach)
            continue;
        const size_t step = stepOf(float(dx * dx + dy * dy), perStep);
        const float lit = fan.share(dx, dy) * work.rayLight[step];
        const float alpha = lit + work.flash[step] * (1 - lit);
        row[x] = work.shades[size_t(alpha * 255 + 0.5f)];
    }
}

// What this thread keeps from frame to frame.
Work& workHere()
{
    thread_local Work work;
    return work;
}

// The fades of a light at `t` made into `work`'s tables, which are kept while they stay the same.
struct Fades {
    bool flashes = false, rays = false;
    double length = 0, reach2 = 0, perStep = 0;
};

Fades fadesOf(Work& work, double scale, Rarity rarity, double t, QRgb colour)
{
    Fades out;
    const Strength strength = of(rarity);
    Flash flash;
    out.flashes = burst::flash(rarity, t, flash);
    out.length = rayLength(t);
    out.rays = strength.rays > 0 && out.length > 0;
    const double length = out.length;

    // The reach of the light in pixels; past it everything is clear.
    const double reach = std::max(out.flashes ? flash.radius : 0.0, out.rays ? length : 0.0) * scale;
    out.reach2 = reach * reach;
    out.perStep = out.reach2 > 0 ? Work::steps / out.reach2 : 0;
    const double perStep = out.perStep;
    const double outer = std::max(length, 71.0);
    // The distance in points at the middle of each step, and both fades there.
    const float stepSize = perStep > 0 ? float(1 / perStep) : 0, toPoints = float(1 / scale);
    const float flashOpacity = out.flashes ? float(flash.opacity) : 0, flashEnd = out.flashes ? float(flash.radius) : 0;
    const float overFlash = out.flashes ? 1 / flashEnd : 0;
    const float rayGlow = float(strength.glow * 0.5), rayEnd = float(outer), overFade = float(1 / (outer - 70));
    const std::array<float, 7> madeFor{std::bit_cast<float>(colour), stepSize, flashOpacity, flashEnd, rayGlow, rayEnd,
                                       toPoints};
    const bool made = std::memcmp(madeFor.data(), work.madeFor.data(), sizeof madeFor) == 0;
    work.madeFor = madeFor;
    for (int a = 0; a < 256 && !made; ++a)
        work.shades[size_t(a)] = qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), a));
    for (size_t i = 0; i < Work::steps && !made; ++i) {
        const float d = std::sqrt((float(i) + 0.5f) * stepSize) * toPoints;
        const float f = d < flashEnd ? flashOpacity * (1 - d * overFlash) : 0;
        const float g = d <= 70 ? rayGlow : d < rayEnd ? rayGlow * (rayEnd - d) * overFade : 0;
        work.flash[i] = f;
        work.rayLight[i] = g;
        work.flashShade[i] = work.shades[size_t(f * 255 + 0.5f)];
        work.rayShade[i] = work.shades[size_t((g + f * (1 - g)) * 255 + 0.5f)];
    }
    work.flash[Work::steps] = work.rayLight[Work::steps] = 0;
    work.flashShade[Work::steps] = work.rayShade[Work::steps] = 0;
    return out;
}

} // namespace

bool settled(Rarity rarity, double t)
{
    Flash flash;
    return of(rarity).rays > 0 && !burst::flash(rarity, t, flash) && rayLength(t) >= rayLength(seconds);
}

void writeLight(QImage& image, QSize size, QPointF centre, double scale, Rarity rarity, double t, QRgb colour,
                Rows rows)
{
    const int width = std::min(size.width(), image.width());
    const int height = std::min(size.height(), image.height());
    // A picture finer than any screen or a centre nowhere is not worked out.
    if (width <= 0 || height <= 0 || !(scale > 0) || scale > 16 || image.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    if (!std::isfinite(centre.x()) || !std::isfinite(centre.y()) || std::abs(centre.x()) > 1e6
        || std::abs(centre.y()) > 1e6) {
        for (int y = 0; y < height; ++y)
            std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)), width, QRgb(0));
        return;
    }
    if (!(t > 0))
        t = 0;
    Work& work = workHere();
    const Strength strength = of(rarity);
    const Fades fades = fadesOf(work, scale, rarity, t, colour);
    const bool flashes = fades.flashes, rays = fades.rays;
    const double length = fades.length, reach2 = fades.reach2, perStep = fades.perStep;

    const double cx = centre.x(), cy = centre.y();
    work.rays.clear();
    Fan fan;
    if (rays) {
        const double a0 = rayAngle(rarity, t);
        const double half = 0.45 * std::numbers::pi / strength.rays;
        const double far = length * scale;
        for (int i = 0; i < strength.rays; ++i) {
            const double a = a0 + 2 * std::numbers::pi * i / strength.rays;
            Ray ray;
            const auto side = [&](double nx, double ny, double at) { return Edge{nx, ny, at - nx * cx - ny * cy}; };
            ray.sides[0] = side(-std::sin(a - half), std::cos(a - half), 0);
            ray.sides[1] = side(std::sin(a + half), -std::cos(a + half), 0);
            ray.sides[2] = side(-std::cos(a), -std::sin(a), far * std::cos(half));
            for (Edge& edge : ray.sides)
                edge.over = std::abs(edge.a) > 1e-9 ? 1 / edge.a : 0;
            const double y1 = cy + far * std::sin(a - half), y2 = cy + far * std::sin(a + half);
            ray.top = std::min({cy, y1, y2});
            ray.bottom = std::max({cy, y1, y2});
            work.rays.push_back(ray);
        }
        // Out to where a ray is two pixels wide, short of its far end.
        fan = {a0 - half, 2 * half, 2 * std::numbers::pi / strength.rays, std::min(1 / std::sin(half), far - 1)};
    }
    if (work.cover.size() < size_t(width))
        work.cover.resize(size_t(width));

    // Where only the parts are read, the pixels of them outside [from, to) are cleared, no others.
    const bool clearsRest = rows.whole() || rows.clearsRest;
    // Laid down where a ray covers all from a light held over the picture beneath, rather than shaded.
    const bool heldInside = rows.heldInside && !clearsRest && settled(rarity, t);
    const auto clearParts = [&](QRgb* row, std::span<const RowPart> parts, int from, int to) {
        for (const RowPart& part : parts) {
            const int first = std::clamp(part.first, 0, width), last = std::clamp(part.last, first, width);
            std::fill(row + first, row + std::clamp(from, first, last), QRgb(0));
            std::fill(row + std::clamp(to, first, last), row + last, QRgb(0));
        }
    };
    for (int y = 0; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double dy = y + 0.5 - cy;
        const double dy2 = dy * dy;
        if (dy2 >= reach2) {
            if (clearsRest)
                std::fill(row, row + width, QRgb(0));
            else
                clearParts(row, rows.of(y), width, width);
            continue;
        }
        // Only the run of the row within the reach is worked out, and of that only the parts wanted.
        const double span = std::sqrt(reach2 - dy2);
        const int first = pixelAt(std::floor(cx - span), 0, width);
        const int last = pixelAt(std::ceil(cx + span), first, width);
        const RowPart all{first, last};
        const std::span<const RowPart> parts = rows.whole() ? std::span<const RowPart>(&all, 1) : rows.of(y);
        bool any = false;
        for (const RowPart& part : parts)
            any = any || std::min(part.last, last) > std::max(part.first, first);
        if (!any && !rows.whole()) {
            if (clearsRest)
                std::fill(row, row + width, QRgb(0));
            else
                clearParts(row, parts, width, width);
            continue;  // nothing of the row wanted within the reach
        }
        // Cleared around what is wanted: first for the whole row, else once written, for the rays'
        // edges go beyond the parts.
        const auto clearAround = [&] {
            int cleared = 0;
            for (const RowPart& part : parts) {
                const int from = std::clamp(part.first, std::max(first, cleared), std::max(last, cleared));
                std::fill(row + cleared, row + from, QRgb(0));
                cleared = std::max(cleared, std::clamp(part.last, from, last));
            }
            std::fill(row + cleared, row + width, QRgb(0));
        };
        if (rows.whole())
            clearAround();
        // The flash alone everywhere; then the rays' edges over it, and last the pixels the rays
        // cover whole, which no other ray's edge takes a share of.
        const float offset = float(0.5 - cx), dy2f = float(dy2), perStepf = float(perStep);
        // Once the flash is over its layer is clear: filled, not looked up pixel by pixel.
        for (const RowPart& part : parts) {
            const int from = std::max(part.first, first), to = std::min(part.last, last);
            if (flashes)
                shadeRow(row, from, to, offset, dy2f, perStepf, work.flashShade.data());
            else if (to > from)
                std::fill(row + from, row + to, QRgb(0));
        }
        // The rays' edges are worked out whole: each leaves its share in the cover to take back.
        work.crossings.clear();
        for (const Ray& ray : work.rays)
            work.crossings.push_back(addRay(ray, y, width, work.cover));
        // Only the parts wanted of the edges are lit: the rest of the row is cleared.
        const std::span<const RowPart> lit = rows.whole() ? std::span<const RowPart>() : parts;
        for (const Crossing& crossing : work.crossings)
            edgesRow(row, crossing, offset, dy2f, perStepf, work, lit);
        for (const Crossing& crossing : work.crossings)
            for (const RowPart& part : parts) {
                const int from = std::max({crossing.whole.first, part.first, first});
                const int to = std::min({crossing.whole.last + 1, part.last, last});
                if (!heldInside)
                    shadeRow(row, from, to, offset, dy2f, perStepf, work.rayShade.data());
                else
                    fillPixels(row + from, to - from, heldPixel);
            }
        if (dy2 < fan.reach * fan.reach)
            for (const RowPart& part : parts) {
                const int from = std::clamp(part.first, first, last), to = std::clamp(part.last, from, last);
                centreRow(row, from, to, cx, dy, fan, perStepf, work);
            }
        if (clearsRest && !rows.whole())
            clearAround();
        else if (!clearsRest)
            clearParts(row, parts, first, last);
    }
}

namespace {

// A row of the half picture doubled along its length, each channel apart in 16 bits: each pixel
// between its two nearest along the row, three to one, out of four (the ends held).
void doubleAlong(const QRgb* row, int width, quint16* out)
{
    const auto spread = [](QRgb p, quint16* lanes) {
        lanes[0] = quint16(qBlue(p));
        lanes[1] = quint16(qGreen(p));
        lanes[2] = quint16(qRed(p));
        lanes[3] = quint16(qAlpha(p));
    };
    const auto edge = [&](int i, int neighbour, quint16* lanes) {
        quint16 a[4], b[4];
        spread(row[i], a);
        spread(row[neighbour], b);
        for (int c = 0; c < 4; ++c)
            lanes[c] = quint16(3 * a[c] + b[c]);
    };
    int i = 0;
#if defined(__SSE2__)
    // Two pixels at a time, from their neighbours on either side.
    const __m128i zero = _mm_setzero_si128();
    const auto lanes = [&](int at) {
        return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + at)), zero);
    };
    for (i = 1; i + 2 < width; i += 2) {
        const __m128i here = lanes(i), before = lanes(i - 1), after = lanes(i + 1);
        const __m128i thrice = _mm_add_epi16(here, _mm_slli_epi16(here, 1));
        const __m128i even = _mm_add_epi16(thrice, before), odd = _mm_add_epi16(thrice, after);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8 * i), _mm_unpacklo_epi64(even, odd));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8 * i + 8), _mm_unpackhi_epi64(even, odd));
    }
    edge(0, 0, out);
    edge(0, std::min(1, width - 1), out + 4);
#endif
    for (i = std::max(i, 0); i < width; ++i) {
        edge(i, std::max(i - 1, 0), out + 8 * i);
        edge(i, std::min(i + 1, width - 1), out + 8 * i + 4);
    }
}

// A doubled row of pixels from two doubled rows along: `near` three to one against `far`, out of
// sixteen, rounded.
void doubleDown(const quint16* near, const quint16* far, int lanes, QRgb* out)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i half = _mm_set1_epi16(8);
    for (; i + 16 <= lanes; i += 16) {
        __m128i two[2];
        for (int k = 0; k < 2; ++k) {
            const __m128i n = _mm_loadu_si128(reinterpret_cast<const __m128i*>(near + i + 8 * k));
            const __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i*>(far + i + 8 * k));
            const __m128i sum = _mm_add_epi16(_mm_add_epi16(n, _mm_slli_epi16(n, 1)), _mm_add_epi16(f, half));
            two[k] = _mm_srli_epi16(sum, 4);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i / 4), _mm_packus_epi16(two[0], two[1]));
    }
#endif
    for (; i < lanes; i += 4) {
        int c[4];
        for (int k = 0; k < 4; ++k)
            c[k] = (3 * near[i + k] + far[i + k] + 8) >> 4;
        out[i / 4] = qRgba(c[2], c[1], c[0], c[3]);
    }
}

#if defined(VANTEL_AVX2)
// The same two on processors with AVX2, twice the pixels at a time: the same sums, so the same
// pixels.
__attribute__((target("avx2"))) inline __m256i fourPixels(const QRgb* at)
{
    return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
}

__attribute__((target("avx2"))) void doubleAlongWide(const QRgb* row, int width, quint16* out)
{
    int i = 1;
    for (; i + 4 < width; i += 4) {
        const __m256i here = fourPixels(row + i), before = fourPixels(row + i - 1), after = fourPixels(row + i + 1);
        const __m256i thrice = _mm256_add_epi16(here, _mm256_slli_epi16(here, 1));
        const __m256i even = _mm256_add_epi16(thrice, before), odd = _mm256_add_epi16(thrice, after);
        const __m256i low = _mm256_unpacklo_epi64(even, odd), high = _mm256_unpackhi_epi64(even, odd);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 8 * i), _mm256_permute2x128_si256(low, high, 0x20));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 8 * i + 16), _mm256_permute2x128_si256(low, high, 0x31));
    }
    // The first pixel and those the wide steps left, as the plain pass does them.
    const auto edge = [&](int at, int neighbour, quint16* lane) {
        for (int c = 0; c < 4; ++c)
            lane[c] = quint16(3 * ((row[at] >> (8 * c)) & 0xff) + ((row[neighbour] >> (8 * c)) & 0xff));
    };
    edge(0, 0, out);
    edge(0, std::min(1, width - 1), out + 4);
    for (; i < width; ++i) {
        edge(i, std::max(i - 1, 0), out + 8 * i);
        edge(i, std::min(i + 1, width - 1), out + 8 * i + 4);
    }
}

__attribute__((target("avx2"))) void doubleDownWide(const quint16* near, const quint16* far, int lanes, QRgb* out)
{
    int i = 0;
    const __m256i half = _mm256_set1_epi16(8);
    for (; i + 32 <= lanes; i += 32) {
        __m256i two[2];
        for (int k = 0; k < 2; ++k) {
            const __m256i n = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(near + i + 16 * k));
            const __m256i f = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(far + i + 16 * k));
            const __m256i sum = _mm256_add_epi16(_mm256_add_epi16(n, _mm256_slli_epi16(n, 1)), _mm256_add_epi16(f, half));
            two[k] = _mm256_srli_epi16(sum, 4);
        }
        // The pack works within each half: put the four pixels of each back in order.
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(two[0], two[1]), 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i / 4), packed);
    }
    doubleDown(near + i, far + i, lanes - i, out + i / 4);
}

bool wide()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// x·a/255 in each channel of a pixel, rounded as Qt's raster engine rounds it.
inline QRgb byteMul(QRgb x, uint a)
{
    uint t = (x & 0xff00ff) * a;
    t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint u = ((x >> 8) & 0xff00ff) * a;
    u = (u + ((u >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return u | t;
}

// `count` pixels of `light` over `beneath` into `out`: the sums of Qt's blend of one premultiplied
// picture over another.
void blendRow(QRgb* out, const QRgb* beneath, const QRgb* light, int count)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128i mask = _mm_set1_epi32(0x00ff00ff), half = _mm_set1_epi16(0x80), full = _mm_set1_epi16(0xff);
    const __m128i clear = _mm_setzero_si128();
    for (; x + 4 <= count; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(light + x));
        const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(beneath + x));
        // Between the rays the light is clear, and leaves what is beneath as it is.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, clear)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), under);
            continue;
        }
        // Each channel beneath times what the light leaves of it, out of 255, rounded.
        __m128i rest = _mm_srli_epi32(s, 24);
        rest = _mm_sub_epi16(full, _mm_or_si128(rest, _mm_slli_epi32(rest, 16)));
        __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(under, 8), rest), rb = _mm_mullo_epi16(_mm_and_si128(under, mask), rest);
        rb = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), half), 8);
        ag = _mm_andnot_si128(mask, _mm_add_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), half));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_add_epi8(s, _mm_or_si128(rb, ag)));
    }
#endif
    for (; x < count; ++x)
        out[x] = light[x] + byteMul(beneath[x], qAlpha(~light[x]));
}

#if defined(VANTEL_AVX2)
// Eight pixels of light `s` over eight beneath, as blendRow blends them.
__attribute__((target("avx2"))) inline __m256i overEight(__m256i s, __m256i under)
{
    const __m256i mask = _mm256_set1_epi32(0x00ff00ff), half = _mm256_set1_epi16(0x80), full = _mm256_set1_epi16(0xff);
    __m256i rest = _mm256_srli_epi32(s, 24);
    rest = _mm256_sub_epi16(full, _mm256_or_si256(rest, _mm256_slli_epi32(rest, 16)));
    __m256i ag = _mm256_mullo_epi16(_mm256_srli_epi16(under, 8), rest);
    __m256i rb = _mm256_mullo_epi16(_mm256_and_si256(under, mask), rest);
    rb = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(rb, _mm256_srli_epi16(rb, 8)), half), 8);
    ag = _mm256_andnot_si256(mask, _mm256_add_epi16(_mm256_add_epi16(ag, _mm256_srli_epi16(ag, 8)), half));
    return _mm256_add_epi8(s, _mm256_or_si256(rb, ag));
}

// The same on processors with AVX2, twice the pixels at a time: the same sums, so the same pixels.
__attribute__((target("avx2"))) void blendRowWide(QRgb* out, const QRgb* beneath, const QRgb* light, int count)
{
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(light + x));
        const __m256i under = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(beneath + x));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_testz_si256(s, s) ? under : overEight(s, under));
    }
    blendRow(out + x, beneath + x, light + x, count - x);
}
#endif

// The same where the light may also hold `heldPixel`: there the pixel of `held` is laid down.
void blendHeldRow(QRgb* out, const QRgb* beneath, const QRgb* light, const QRgb* held, int count)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128i clear = _mm_setzero_si128(), inside = _mm_set1_epi32(int(heldPixel));
    for (; x + 4 <= count; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(light + x));
        const __m128i there = _mm_cmpeq_epi32(s, inside);
        if (_mm_movemask_epi8(there) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_loadu_si128(reinterpret_cast<const __m128i*>(held + x)));
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, clear)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_loadu_si128(reinterpret_cast<const __m128i*>(beneath + x)));
            continue;
        }
        if (_mm_movemask_epi8(there) == 0) {
            blendRow(out + x, beneath + x, light + x, 4);
            continue;
        }
        for (int i = x; i < x + 4; ++i)
            out[i] = light[i] == heldPixel ? held[i] : light[i] + byteMul(beneath[i], qAlpha(~light[i]));
    }
#endif
    for (; x < count; ++x)
        out[x] = light[x] == heldPixel ? held[x] : light[x] + byteMul(beneath[x], qAlpha(~light[x]));
}

#if defined(VANTEL_AVX2)
__attribute__((target("avx2"))) void blendHeldRowWide(QRgb* out, const QRgb* beneath, const QRgb* light,
                                                      const QRgb* held, int count)
{
    int x = 0;
    const __m256i inside = _mm256_set1_epi32(int(heldPixel));
    for (; x + 8 <= count; x += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(light + x));
        const __m256i there = _mm256_cmpeq_epi32(s, inside);
        if (_mm256_movemask_epi8(there) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(held + x)));
            continue;
        }
        if (_mm256_testz_si256(s, s)) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(beneath + x)));
            continue;
        }
        __m256i blended = overEight(s, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(beneath + x)));
        // Where the held light lies among the rest, its pixels over the blend's.
        if (!_mm256_testz_si256(there, there))
            blended = _mm256_blendv_epi8(blended, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(held + x)), there);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), blended);
    }
    blendHeldRow(out + x, beneath + x, light + x, held + x, count - x);
}
#endif

} // namespace

void doubleSize(const QImage& from, QSize size, QImage& to)
{
    const int width = std::min(size.width(), std::min(from.width(), to.width() / 2));
    const int height = std::min(size.height(), std::min(from.height(), to.height() / 2));
    if (width <= 0 || height <= 0 || from.format() != QImage::Format_ARGB32_Premultiplied
        || to.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    // Three rows doubled along, the one above, this one and the one below, reused as the rows move.
    thread_local std::vector<quint16> rows;
    const size_t lanes = size_t(width) * 8;
    if (rows.size() < 3 * lanes)
        rows.resize(3 * lanes);
    const auto along = [&](int y) -> quint16* {
        return rows.data() + size_t((y + 3) % 3) * lanes;
    };
    const auto source = [&](int y) { return reinterpret_cast<const QRgb*>(from.constScanLine(y)); };
    auto alongRow = &doubleAlong;
    auto downRow = &doubleDown;
#if defined(VANTEL_AVX2)
    if (wide()) {
        alongRow = &doubleAlongWide;
        downRow = &doubleDownWide;
    }
#endif
    alongRow(source(0), width, along(0));
    if (height > 1)
        alongRow(source(1), width, along(1));
    for (int y = 0; y < height; ++y) {
        if (y + 1 < height && y > 0)
            alongRow(source(y + 1), width, along(y + 1));
        const quint16* here = along(y);
        const quint16* above = y > 0 ? along(y - 1) : here;
        const quint16* below = y + 1 < height ? along(y + 1) : here;
        downRow(here, above, int(lanes), reinterpret_cast<QRgb*>(to.scanLine(2 * y)));
        downRow(here, below, int(lanes), reinterpret_cast<QRgb*>(to.scanLine(2 * y + 1)));
    }
}

void holdOver(QImage& held, const QImage& beneath, const QRegion& area, QPointF centre, double scale, Rarity rarity,
              QRgb colour)
{
    if (held.size() != beneath.size() || held.format() != QImage::Format_ARGB32_Premultiplied
        || beneath.format() != QImage::Format_ARGB32_Premultiplied || !(scale > 0) || scale > 16
        || !std::isfinite(centre.x()) || !std::isfinite(centre.y()) || std::abs(centre.x()) > 1e6
        || std::abs(centre.y()) > 1e6 || of(rarity).rays <= 0)
        return;
    Work& work = workHere();
    const Fades fades = fadesOf(work, scale, rarity, seconds, colour);
    auto blend = &blendRow;
#if defined(VANTEL_AVX2)
    if (wide())
        blend = &blendRowWide;
#endif
    thread_local std::vector<QRgb> light;
    const float offset = float(0.5 - centre.x()), perStep = float(fades.perStep);
    for (const QRect& part : area & beneath.rect()) {
        if (light.size() < size_t(part.width()))
            light.resize(size_t(part.width()));
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const double dy = y + 0.5 - centre.y();
            shadeRun(light.data(), part.left(), part.right() + 1, offset, float(dy * dy), perStep, work.rayShade.data());
            blend(reinterpret_cast<QRgb*>(held.scanLine(y)) + part.left(),
                  reinterpret_cast<const QRgb*>(beneath.constScanLine(y)) + part.left(), light.data(), part.width());
        }
    }
}

bool lightOver(QImage& to, QPoint at, const QImage& beneath, const QRegion& parts, const QImage& light, QSize size,
               QPoint lightAt, bool twice, const QImage* held)
{
    const int width = std::min(size.width(), light.width()), height = std::min(size.height(), light.height());
    const bool lights = width > 0 && height > 0;
    if (beneath.format() != QImage::Format_ARGB32_Premultiplied
        || (to.format() != QImage::Format_ARGB32_Premultiplied && to.format() != QImage::Format_RGB32)
        || (lights && light.format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    const QRect lit = lights ? QRect(lightAt, QSize(width, height) * (twice ? 2 : 1)) : QRect();
    if (held && (twice || held->size() != beneath.size() || held->format() != QImage::Format_ARGB32_Premultiplied))
        held = nullptr;
    auto blendHeld = &blendHeldRow;
#if defined(VANTEL_AVX2)
    if (wide())
        blendHeld = &blendHeldRowWide;
#endif
    const QRect within = beneath.rect() & to.rect().translated(-at);
    // The light's half rows doubled along, three at a time as the rows move, and one row doubled.
    thread_local std::vector<quint16> along;
    thread_local std::vector<QRgb> doubled;
    auto alongRow = &doubleAlong;
    auto downRow = &doubleDown;
    auto blend = &blendRow;
#if defined(VANTEL_AVX2)
    if (wide()) {
        alongRow = &doubleAlongWide;
        downRow = &doubleDownWide;
        blend = &blendRowWide;
    }
#endif
    const auto copy = [](QRgb* out, const QRgb* from, int count) {
        if (count > 0)
            std::memcpy(out, from, size_t(count) * sizeof(QRgb));
    };
    for (const QRect& part : parts) {
        const QRect area = part & within;
        if (area.isEmpty())
            continue;
        const int from = std::max(area.left(), lit.left()), end = std::min(area.right() + 1, lit.right() + 1);
        const bool across = lights && from < end;
        // The half pixels the doubled ones of this part are made from, with a neighbour on either
        // side where the light has one: doubled along alone, they come out as in the whole row.
        int first = 0, last = 0;
        size_t lanes = 0;
        if (across && twice) {
            first = std::max(0, (from - lit.left()) / 2 - 1);
            last = std::min(width, (end - 1 - lit.left()) / 2 + 2);
            lanes = size_t(last - first) * 8;
            if (along.size() < 3 * lanes)
                along.resize(3 * lanes);
            if (doubled.size() < lanes / 4)
                doubled.resize(lanes / 4);
        }
        int alongHeld[3] = {-1, -1, -1};
        const auto alongOf = [&](int y) -> const quint16* {
            quint16* row = along.data() + size_t(y % 3) * lanes;
            if (alongHeld[y % 3] != y) {
                alongRow(reinterpret_cast<const QRgb*>(light.constScanLine(y)) + first, last - first, row);
                alongHeld[y % 3] = y;
            }
            return row;
        };
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QRgb* under = reinterpret_cast<const QRgb*>(beneath.constScanLine(y));
            QRgb* out = reinterpret_cast<QRgb*>(to.scanLine(y + at.y())) + at.x();
            if (!across || y < lit.top() || y > lit.bottom()) {
                copy(out + area.left(), under + area.left(), area.width());
                continue;
            }
            copy(out + area.left(), under + area.left(), from - area.left());
            const QRgb* shine = nullptr;
            if (twice) {
                const int down = y - lit.top(), row = down / 2;
                const int other = down % 2 ? std::min(row + 1, height - 1) : std::max(row - 1, 0);
                downRow(alongOf(row), alongOf(other), int(lanes), doubled.data());
                shine = doubled.data() + (from - lit.left() - 2 * first);
            } else {
                shine = reinterpret_cast<const QRgb*>(light.constScanLine(y - lit.top())) + (from - lit.left());
            }
            if (held)
                blendHeld(out + from, under + from, shine, reinterpret_cast<const QRgb*>(held->constScanLine(y)) + from,
                          end - from);
            else
                blend(out + from, under + from, shine, end - from);
            copy(out + end, under + end, area.right() + 1 - end);
        }
    }
    return true;
}

} // namespace burst
