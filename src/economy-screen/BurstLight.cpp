#include "economy-screen/BurstLight.h"

#include "economy-screen/BurstLook.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace burst {

namespace {

// How far from an edge line a pixel's centre lies, inwards positive, in pixels: a·x + b·y + c.
struct Edge {
    double a = 0, b = 0, c = 0;
};

struct Ray {
    Edge sides[3];  // the two long sides from the centre, then the far end
    double top = 0, bottom = 0;
};

// What one thread keeps from frame to frame, so that a frame allocates nothing.
struct Work {
    static constexpr int steps = 8192;
    // Each fade by squared distance: entry i holds its value at the middle of [i, i + 1) steps;
    // the last entry, past the reach, is dark.
    std::array<float, steps + 1> flash{};
    std::array<float, steps + 1> rayLight{};
    std::array<QRgb, 256> shades{};  // the colour premultiplied at each opacity
    std::vector<float> cover;        // the rays over one row of pixels
    std::vector<Ray> rays;
};

float clamped(double value)
{
    return float(std::clamp(value, 0.0, 1.0));
}

// The pixels of row `y` from `left` on that ray `ray` covers, added to `cover`. A pixel's share of
// the ray is worked out from how far its centre lies inside each side: exact where one side
// crosses the pixel and where the two long sides cross it together near the centre.
void addRay(const Ray& ray, int y, int width, std::vector<float>& cover)
{
    const double Y = y + 0.5;
    if (Y < ray.top - 1 || Y > ray.bottom + 1)
        return;
    double lo = 0, hi = width;
    double across[3];
    for (int e = 0; e < 3; ++e) {
        const Edge& edge = ray.sides[e];
        across[e] = edge.b * Y + edge.c;
        // Where the centre lies more than half a pixel outside this side, nothing of the ray shows.
        const double limit = -0.5 - across[e];
        if (edge.a > 1e-9)
            lo = std::max(lo, limit / edge.a);
        else if (edge.a < -1e-9)
            hi = std::min(hi, limit / edge.a);
        else if (across[e] <= -0.5)
            return;
    }
    const int first = std::max(0, int(std::ceil(lo - 0.5)));
    const int last = std::min(width - 1, int(std::floor(hi - 0.5)));
    for (int x = first; x <= last; ++x) {
        const double X = x + 0.5;
        const float side1 = clamped(0.5 + ray.sides[0].a * X + across[0]);
        const float side2 = clamped(0.5 + ray.sides[1].a * X + across[1]);
        const float end = clamped(0.5 + ray.sides[2].a * X + across[2]);
        cover[size_t(x)] += std::max(0.0f, side1 + side2 - 1) * end;
    }
}

} // namespace

void writeLight(QImage& image, QSize size, QPointF centre, double scale, Rarity rarity, double t, QRgb colour)
{
    const int width = std::min(size.width(), image.width());
    const int height = std::min(size.height(), image.height());
    if (width <= 0 || height <= 0 || !(scale > 0))
        return;
    if (!(t > 0))
        t = 0;
    thread_local Work work;
    const Strength strength = of(rarity);
    Flash flash;
    const bool flashes = burst::flash(rarity, t, flash);
    const double length = rayLength(t);
    const bool rays = strength.rays > 0 && length > 0;

    // The reach of the light in pixels; past it everything is clear.
    const double reach = std::max(flashes ? flash.radius : 0.0, rays ? length : 0.0) * scale;
    const double reach2 = reach * reach;
    const double perStep = reach2 > 0 ? Work::steps / reach2 : 0;
    const double outer = std::max(length, 71.0);
    const double glow = strength.glow * 0.5;
    for (int i = 0; i < Work::steps; ++i) {
        const double d = std::sqrt((i + 0.5) / perStep) / scale;  // in points
        work.flash[size_t(i)] = flashes && d < flash.radius ? float(flash.opacity * (1 - d / flash.radius)) : 0;
        work.rayLight[size_t(i)] = float(d <= 70 ? glow : d < outer ? glow * (outer - d) / (outer - 70) : 0);
    }
    work.flash[Work::steps] = work.rayLight[Work::steps] = 0;
    for (int a = 0; a < 256; ++a)
        work.shades[size_t(a)] = qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), a));

    const double cx = centre.x(), cy = centre.y();
    work.rays.clear();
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
            const double y1 = cy + far * std::sin(a - half), y2 = cy + far * std::sin(a + half);
            ray.top = std::min({cy, y1, y2});
            ray.bottom = std::max({cy, y1, y2});
            work.rays.push_back(ray);
        }
    }
    if (work.cover.size() < size_t(width))
        work.cover.resize(size_t(width));

    for (int y = 0; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double dy = y + 0.5 - cy;
        const double dy2 = dy * dy;
        if (dy2 >= reach2) {
            std::fill(row, row + width, QRgb(0));
            continue;
        }
        // Only the run of the row within the reach is worked out.
        const double span = std::sqrt(reach2 - dy2);
        const int first = std::clamp(int(std::floor(cx - span)), 0, width);
        const int last = std::clamp(int(std::ceil(cx + span)), first, width);
        std::fill(row, row + first, QRgb(0));
        std::fill(row + last, row + width, QRgb(0));
        float* cover = work.cover.data();
        std::fill(cover + first, cover + last, 0.0f);
        for (const Ray& ray : work.rays)
            addRay(ray, y, width, work.cover);
        for (int x = first; x < last; ++x) {
            const double dx = x + 0.5 - cx;
            const double d2 = dx * dx + dy2;
            const size_t step = d2 < reach2 ? size_t(d2 * perStep) : size_t(Work::steps);
            float alpha = work.flash[step];
            if (cover[x] > 0) {
                const float lit = std::min(cover[x], 1.0f) * work.rayLight[step];
                alpha = lit + alpha * (1 - lit);
            }
            row[x] = work.shades[size_t(alpha * 255 + 0.5f)];
        }
    }
}

} // namespace burst
