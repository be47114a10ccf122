// The face and the extras of every character, and the colour of every paint.
#include "mascot/FigureShapes.h"
#include "mascot/MascotFigure.h"
#include "ui/Palette.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

using namespace FigureShapes;

namespace {

// d: half the eye distance; w, h: an open eye white; cy: the eyes' y; mw, my: the mouth's
// half-width and y; bY: top of the blush; cB: base of the crown; L, W, Y: the back crease.
struct Face {
    qreal d, w, h, cy, mw, my, bY, cB, L, W, Y;
};

// In the order of the characters.
constexpr std::array<Face, Mascot::characterCount> faces{{
    {11, 13, 15, 56, 8.5, 71, 65, 22, 11, 13, 87},      // razare
    {8.5, 11, 13, 45, 6.5, 58, 52, 16, 10, 9, 88},      // indy
    {11, 13, 15, 61, 8.5, 76, 70, 24, 12, 14, 86},      // whorl
    {9, 11, 13, 58, 7, 71, 65, 16, 10, 10, 88},         // capper
    {7.5, 10, 12, 58, 6, 70, 64, 32, 5.5, 7, 90.5},     // pinky
    {9.5, 12, 14, 55, 7.5, 69, 63, 14, 11, 11, 87},     // polly
    {12, 13, 14, 61, 10, 76, 70, 32, 12, 15, 87},       // knox
    {10, 12, 14, 50, 8, 64, 58, 20, 11, 12, 77},        // rubbie
    {9, 12, 14, 63, 5.5, 77, 71, 44, 9, 9, 88.5},       // tiny
    {10, 12, 12, 58, 8, 74, 68, 26, 11, 12, 87},        // gramps
    {10, 12, 14, 52, 8, 67, 61, 20, 10, 11, 80},        // inky
    {11, 13, 13, 52, 9, 68, 62, 24, 10, 12, 89},        // robo
    {10.5, 13, 15, 54, 8.5, 69, 63, 22, 11, 12, 87},    // goldie
    {11, 13, 15, 54, 8.5, 70, 64, 26, 11, 12, 87},      // gummy
    {10.5, 12, 14, 55, 8, 70, 64, 18, 9, 11, 79.5},     // purl
    {11, 13, 14, 55, 8.5, 70, 64, 30, 11, 13, 88},      // crumb
    {10.5, 12, 14, 54, 8, 70, 64, 20, 10, 11, 88},      // pixel
    {10.5, 12, 15, 50, 7.5, 65, 59, 20, 10, 12, 84},    // boo
    {11, 13, 15, 54, 8.5, 70, 64, 18, 10, 12, 80},      // marble
}};

constexpr std::array<QPointF, Mascot::characterCount> sweatPoints{{
    {79, 30}, {73, 24}, {82, 34}, {75, 40}, {70, 40}, {75, 30}, {85, 40}, {77, 26}, {70, 46}, {76, 34},
    {76, 28}, {79, 28}, {78, 28}, {79, 30}, {78, 32}, {80, 34}, {78, 32}, {78, 26}, {79, 30},
}};

const Face& faceOf(MascotCharacter character)
{
    return faces[size_t(character)];
}

QColor rgb(qreal r, qreal g, qreal b, qreal a = 1)
{
    return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}
QColor grey(qreal v, qreal a = 1)
{
    return rgb(v, v, v, a);
}

} // namespace

std::array<qreal, 2> MascotFigure::eyeXs() const
{
    const qreal d = faceOf(m_character).d;
    return {50 - d, 50 + d};
}

QRectF MascotFigure::eyeWhite(qreal x, double s) const
{
    const Face& f = faceOf(m_character);
    return {x - f.w / 2, f.cy - f.h / 2 + s * f.h, f.w, std::max(0.6, (1 - s) * f.h)};
}

QRectF MascotFigure::pupil(const QRectF& eye, qreal x, QPointF look, double dull) const
{
    const Face& f = faceOf(m_character);
    const double k = 1 - 0.6 * dull;  // a dull stare follows the gaze less
    const double r = std::min(eye.height() / 2, 0.3 * f.w * (1 - 0.28 * dull));
    const double e = x < 50 ? 0.55 : -0.55;  // ... drifts toward the centre line
    const double cx = x + (look.x() * k + e * dull) * (f.w / 2 - r - 0.15);
    double y = f.cy + (look.y() * k + 0.4 * dull) * (f.h / 2 - r - 0.15);  // ... and sinks
    y = std::max(y, eye.top() + r);
    y = std::min(eye.bottom() - r, y);
    return {cx - r, y - r, 2 * r, 2 * r};
}

QPainterPath MascotFigure::shutEye(qreal x, bool happy) const
{
    const Face& f = faceOf(m_character);
    const qreal y = f.cy + 2, q = f.w / 2.4;
    return Q(x - q, y, x + q, y, x, happy ? y - 8 : y + 4.5);
}

QPainterPath MascotFigure::bag(qreal x) const
{
    const Face& f = faceOf(m_character);
    const qreal y = f.cy + f.h / 2 + 1.5, q = 0.38 * f.w;
    return Q(x - q, y, x + q, y, x, y + 3.5);
}

QPainterPath MascotFigure::brow(qreal side, double raise) const
{
    const Face& f = faceOf(m_character);
    const qreal cx = 50 + side * f.d, base = f.cy - f.h / 2 - 3.5;
    const qreal lift = raise > 0 ? 3 * raise : 0, arch = raise > 0 ? 2 * raise : 0;
    // A frown turns the inner ends up and the outer ends down.
    const qreal outer = raise >= 0 ? base - lift : base + 1.5 * std::abs(raise);
    const qreal inner = raise >= 0 ? base - lift : base - 3 * std::abs(raise);
    return Q(cx + 5 * side, outer, cx - 5 * side, inner, cx, std::min(outer, inner) - arch);
}

QPainterPath MascotFigure::mouthLine(double smile) const
{
    const Face& f = faceOf(m_character);
    return Q(50 - f.mw, f.my, 50 + f.mw, f.my, 50, f.my + 7 * smile);
}

QPainterPath MascotFigure::mouthOpen(double smile, double open) const
{
    const Face& f = faceOf(m_character);
    const qreal q = (0.7 + 0.3 * open) * f.mw;
    QPainterPath path;
    path.moveTo(50 - q, f.my);
    path.quadTo(50, f.my + 2.8 * smile - 1, 50 + q, f.my);
    path.quadTo(50, f.my + 10 * open + 2 + 4.2 * std::max(smile, 0.0), 50 - q, f.my);
    path.closeSubpath();
    return winding(path);
}

QRectF MascotFigure::blush(qreal side) const
{
    const Face& f = faceOf(m_character);
    return {50 + side * (f.d + 4) - 5, f.bY, 10, 5};
}

QPainterPath MascotFigure::crown() const
{
    const qreal b = faceOf(m_character).cB;
    QPainterPath path;
    path.moveTo(36, b);
    path.lineTo(38, b - 13);
    path.lineTo(44, b - 7);
    path.lineTo(50, b - 16);
    path.lineTo(56, b - 7);
    path.lineTo(62, b - 13);
    path.lineTo(64, b);
    path.closeSubpath();
    return winding(path);
}

QPainterPath MascotFigure::backCrease() const
{
    const Face& f = faceOf(m_character);
    const qreal L = f.L, W = f.W, Y = f.Y;
    QPainterPath path;
    if (m_character != MascotCharacter::pixel) {
        addQ(path, 50, Y - L, 50, Y, 51.5, Y - L / 2);
        addQ(path, 50, Y, 50 - W, Y - 2, 50 - 0.45 * W, Y + 4.5);
        addQ(path, 50, Y, 50 + W, Y - 2, 50 + 0.45 * W, Y + 4.5);
        return winding(path);
    }
    // The same crease in pixel steps.
    addLine(path, 50, Y - L, 50, Y);
    for (const qreal s : {-1.0, 1.0}) {
        path.moveTo(50, Y);
        path.lineTo(50 + s * 0.3 * W, Y);
        path.lineTo(50 + s * 0.3 * W, Y + 2);
        path.lineTo(50 + s * 0.75 * W, Y + 2);
        path.lineTo(50 + s * 0.75 * W, Y);
        path.lineTo(50 + s * W, Y);
        path.lineTo(50 + s * W, Y - 2);
    }
    return winding(path);
}

QPainterPath MascotFigure::tape() const
{
    const Face& f = faceOf(m_character);
    const qreal n = std::max(19.0, 2.9 * f.mw);
    const QPainterPath strip = RR(-n / 2, -3.4, n, 6.8, 1.2);
    QPainterPath path;
    for (const qreal angle : {-0.2, 0.2}) {
        QTransform t;
        t.translate(50, f.my + 0.5);
        t.rotateRadians(angle);
        path.addPath(t.map(strip));
    }
    return winding(path);
}

QPointF MascotFigure::droolStart() const
{
    const Face& f = faceOf(m_character);
    return {50 + 0.55 * f.mw, f.my + 3};
}

QPointF MascotFigure::sweatPoint() const
{
    return sweatPoints[size_t(m_character)];
}

QColor MascotFigure::color(Paint paint, const Palette& palette, Shade shade)
{
    switch (paint) {
    case Paint::skin: return palette.accent.resolve(shade);
    case Paint::nail: return grey(1, 0.72);
    case Paint::shine: return grey(1);
    case Paint::crease: return grey(0, 0.27);
    case Paint::ridge: return grey(0, 0.13);
    case Paint::bandage: return rgb(0.98, 0.84, 0.68);
    case Paint::bandageDot: return grey(0, 0.21);
    case Paint::hat: return palette.highlight.resolve(shade);
    case Paint::hatFace: return grey(1, 0.22);
    case Paint::ring: return gold();
    case Paint::gem: return rgb(0.62, 0.86, 1.0);
    case Paint::polish: return rgb(0.94, 0.33, 0.56);
    case Paint::hair: return rgb(0.23, 0.18, 0.16);
    case Paint::glove: return FixedColors::paintGlove.resolve(shade);
    case Paint::cuff: return FixedColors::paintCuff.resolve(shade);
    case Paint::cheek: return rgb(1.0, 0.5, 0.6, 0.45);
    case Paint::whiteHair: return grey(0.96);
    case Paint::ageSpot: return grey(0, 0.14);
    case Paint::tattoo: return rgb(0.1, 0.16, 0.35, 0.55);
    case Paint::blackPolish: return grey(0.13);
    case Paint::metal: return FixedColors::paintMetal.resolve(shade);
    case Paint::metalDark: return FixedColors::paintMetalDark.resolve(shade);
    case Paint::metalLine: return grey(0, 0.25);
    case Paint::led: return rgb(1.0, 0.3, 0.3);
    case Paint::goldSkin: return FixedColors::paintGoldSkin.resolve(shade);
    case Paint::goldNail: return rgb(1.0, 0.93, 0.62);
    case Paint::gummy: return rgb(0.93, 0.27, 0.42, 0.86);
    case Paint::gummyCore: return rgb(0.8, 0.12, 0.3, 0.32);
    case Paint::sugar: return grey(1, 0.8);
    case Paint::wool: return FixedColors::paintWool.resolve(shade);
    case Paint::woolDark: return FixedColors::paintWoolDark.resolve(shade);
    case Paint::knit: return grey(0, 0.2);
    case Paint::pompom: return FixedColors::paintPompom.resolve(shade);
    case Paint::crumb: return FixedColors::paintCrumb.resolve(shade);
    case Paint::crumbDark: return rgb(0.66, 0.38, 0.1, 0.6);
    case Paint::crumbLight: return rgb(1.0, 0.86, 0.56);
    case Paint::pixel: return FixedColors::paintPixel.resolve(shade);
    case Paint::pixelLight: return grey(1, 0.32);
    case Paint::pixelDark: return grey(0, 0.2);
    case Paint::pixelNail: return grey(1, 0.5);
    case Paint::sheet: return FixedColors::paintSheet.resolve(shade);
    case Paint::sheetLine: return grey(0, 0.14);
    case Paint::sheetFold: return grey(0, 0.08);
    case Paint::marble: return FixedColors::paintMarble.resolve(shade);
    case Paint::marbleDark: return FixedColors::paintMarbleDark.resolve(shade);
    case Paint::marbleNail: return grey(1, 0.42);
    case Paint::marbleLine: return grey(0, 0.12);
    case Paint::vein: return rgb(0.5, 0.5, 0.56, 0.42);
    }
    return palette.accent.resolve(shade);
}

const QColor& MascotFigure::pupilColor()
{
    static const QColor colour = grey(0.1);
    return colour;
}
const QColor& MascotFigure::ink()
{
    static const QColor colour = grey(0, 0.6);
    return colour;
}
const QColor& MascotFigure::mouthColor()
{
    static const QColor colour = rgb(0.22, 0.04, 0.08, 0.88);
    return colour;
}
const QColor& MascotFigure::blushColor()
{
    static const QColor colour = rgb(1.0, 0.55, 0.62, 0.5);
    return colour;
}
const QColor& MascotFigure::gold()
{
    static const QColor colour = rgb(0.96, 0.76, 0.29);
    return colour;
}
const QColor& MascotFigure::water()
{
    static const QColor colour = rgb(0.55, 0.8, 1.0);
    return colour;
}
const QColor& MascotFigure::drool()
{
    static const QColor colour = rgb(0.75, 0.9, 1.0, 0.85);
    return colour;
}
const QColor& MascotFigure::heartColor()
{
    static const QColor colour = rgb(1.0, 0.36, 0.5);
    return colour;
}
const QColor& MascotFigure::tapeColor()
{
    static const QColor colour = rgb(0.92, 0.89, 0.82);
    return colour;
}
const QColor& MascotFigure::tapeEdge()
{
    static const QColor colour = rgb(0.78, 0.73, 0.6);
    return colour;
}
