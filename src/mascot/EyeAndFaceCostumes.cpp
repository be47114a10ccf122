// Glasses, goggles, the monocle, the patch and the sleep mask, fitted to the eyes; the mustache,
// nose, freckles, beard and kiss, fitted to the eyes and the mouth line. The callers show all of
// them only from the front, so no part needs its own front flag.
#include "mascot/CostumeDrawing.h"

#include <algorithm>

namespace CostumeDrawing {
namespace {

using Parts = QList<CostumePart>;
using CostumeShapes::along;
using CostumeShapes::star;

// The anchors the eye and face drawings read, named as they are drawn.
struct Eyes {
    explicit Eyes(const CostumeFit& f)
        : L(f.eyeXs[0]), R(f.eyeXs[1]), W(f.eye.width()), H(f.eye.height()), y(f.eyeY), gap(R - L),
          side(f.side), neckY(f.neckY), neck(f.neck), mouthY(Mascot::mouthY(f.character))
    {
    }
    qreal L, R, W, H, y, gap, side, neckY, neck, mouthY;
};

Parts nerdGlasses(const Eyes& e)
{
    const auto frame = [&](qreal x) { return rounded(x - e.W / 2 - 3.5, e.y - e.H / 2 - 3, e.W + 7, e.H + 6, 3.5); };
    QPainterPath rims = together({frame(e.L), frame(e.R)});
    rims.moveTo(e.L + e.W / 2 + 3.5, e.y - 1);
    rims.quadTo(50, e.y - 4, e.R - e.W / 2 - 3.5, e.y - 1);
    segment(rims, {e.L - e.W / 2 - 3.5, e.y - 2}, {50 - e.side, e.y - 3});
    segment(rims, {e.R + e.W / 2 + 3.5, e.y - 2}, {50 + e.side, e.y - 3});
    return {
        filled(together({frame(e.L), frame(e.R)}), Ink::lens()),
        stroked(rims, Ink::dark(), 2.2),
    };
}

Parts sunglasses(const Eyes& e)
{
    const qreal top = e.y - e.H / 2;
    QPainterPath bar;
    segment(bar, {e.L + e.W / 2 + 4, top + 0.5}, {e.R - e.W / 2 - 4, top + 0.5});
    segment(bar, {e.L - e.W / 2 - 4, top + 0.5}, {50 - e.side, top - 0.5});
    segment(bar, {e.R + e.W / 2 + 4, top + 0.5}, {50 + e.side, top - 0.5});
    QPainterPath lenses, shine;
    for (const qreal x : {e.L, e.R}) {
        lenses.addPath(rounded(x - e.W / 2 - 4, top - 1, e.W + 8, 0.85 * e.H + 2, 4.5));
        segment(shine, {x - e.W / 2 - 0.5, top + 2}, {x - e.W / 2 + 3, e.y - 1});
    }
    return {
        stroked(bar, Ink::dark(), 2.2),
        filled(lenses, Ink::dark()),
        stroked(shine, Ink::shine(), 1.6),
    };
}

Parts monocle(const Eyes& e)
{
    const qreal R = std::max(e.W, e.H) / 2 + 3.5;  // the lens radius
    QPainterPath chain;
    chain.moveTo(e.R + 0.6 * R, e.y + 0.8 * R);
    chain.quadTo(e.R + R + 5, e.y + 16, 47 + e.neck, e.neckY);
    return {
        stroked(chain, Ink::gold(), 1.2),
        outlined(circle(2 * R, e.R, e.y), Ink::lens(), Ink::gold(), 2),
    };
}

Parts threeDGlasses(const Eyes& e)
{
    const auto lens = [&](qreal x) { return rounded(x - e.W / 2 - 3.5, e.y - e.H / 2 - 2, e.W + 7, e.H + 4, 2); };
    QPainterPath frame = together({lens(e.L), lens(e.R)});
    segment(frame, {e.L + e.W / 2 + 3.5, e.y - 1}, {e.R - e.W / 2 - 3.5, e.y - 1});
    segment(frame, {e.L - e.W / 2 - 3.5, e.y - 2}, {50 - e.side, e.y - 3});
    segment(frame, {e.R + e.W / 2 + 3.5, e.y - 2}, {50 + e.side, e.y - 3});
    return {
        filled(lens(e.L), rgb(0.95, 0.2, 0.25, 0.5)),
        filled(lens(e.R), rgb(0.1, 0.75, 0.95, 0.5)),
        stroked(frame, Ink::dark(), 3.4),
        stroked(frame, Ink::white(), 2),
    };
}

QPainterPath heart(qreal cx, qreal cy, qreal s)
{
    QPainterPath path;
    path.moveTo(cx, cy + 0.36 * s);
    path.cubicTo(cx - 0.14 * s, cy + 0.22 * s, cx - 0.5 * s, cy + 0.12 * s, cx - 0.5 * s, cy - 0.06 * s);
    path.cubicTo(cx - 0.5 * s, cy - 0.4 * s, cx - 0.06 * s, cy - 0.4 * s, cx, cy - 0.22 * s);
    path.cubicTo(cx + 0.06 * s, cy - 0.4 * s, cx + 0.5 * s, cy - 0.4 * s, cx + 0.5 * s, cy - 0.06 * s);
    path.cubicTo(cx + 0.5 * s, cy + 0.12 * s, cx + 0.14 * s, cy + 0.22 * s, cx, cy + 0.36 * s);
    path.closeSubpath();
    return path;
}

Parts heartGlasses(const Eyes& e)
{
    const qreal s = e.W + 10;
    const QPainterPath hearts = together({heart(e.L, e.y, s), heart(e.R, e.y, s)});
    QPainterPath frame = hearts;
    frame.moveTo(e.L + e.W / 2 + 2, e.y - 2);
    frame.quadTo(50, e.y - 5, e.R - e.W / 2 - 2, e.y - 2);
    return {
        filled(hearts, rgb(1, 0.31, 0.55, 0.5)),
        stroked(frame, rgb(0.88, 0.14, 0.37), 2),
    };
}

Parts eyePatch(const Eyes& e)
{
    QPainterPath strap;
    // Up across the forehead to the far side, and round to the near one.
    segment(strap, {e.R - e.W / 2, e.y - e.H / 2}, {50 - e.side, e.y - e.H - 6});
    segment(strap, {e.R + e.W / 2 + 1, e.y - 1}, {50 + e.side, e.y - 2});
    return {
        stroked(strap, Ink::dark(), 1.6),
        filled(ellipse(e.R - e.W / 2 - 2.5, e.y - e.H / 2 - 2, e.W + 5, e.H + 4), Ink::dark()),
    };
}

Parts skiGoggles(const Eyes& e)
{
    const QPainterPath goggle = rounded(e.L - e.W / 2 - 5, e.y - e.H / 2 - 3, e.gap + e.W + 10, e.H + 6, 7);
    QPainterPath strap;
    segment(strap, {e.L - e.W / 2 - 5, e.y}, {49 - e.side, e.y - 1});
    segment(strap, {e.R + e.W / 2 + 5, e.y}, {51 + e.side, e.y - 1});
    QPainterPath glint;
    segment(glint, {e.L - e.W / 2, e.y + e.H / 2}, {e.L - e.W / 2 + 6, e.y - e.H / 2 - 1});
    return {
        stroked(strap, rgb(0.12, 0.65, 0.7), 3.6),
        filled(goggle, rgb(1, 0.55, 0.2, 0.5)),
        stroked(glint, white(0.5), 2.4),
        stroked(goggle, Ink::dark(), 3.4),
        stroked(goggle, Ink::white(), 1.8),
    };
}

Parts starShades(const Eyes& e)
{
    const qreal R = std::min(e.gap / 2 - 0.5, 0.9 * e.W);  // the two stars never meet
    QPainterPath bridge;
    bridge.moveTo(e.L + R / 2, e.y - 1.5);
    bridge.quadTo(50, e.y - 4, e.R - R / 2, e.y - 1.5);
    const QColor pink = rgb(0.95, 0.3, 0.6);
    return {
        outlined(together({star(e.L, e.y, R), star(e.R, e.y, R)}), rgb(1, 0.78, 0.2, 0.55), pink, 1.8),
        stroked(bridge, pink, 1.8),
    };
}

Parts sleepMask(const Eyes& e)
{
    // Worn pushed up on the forehead.
    const qreal M = e.gap + e.W + 8, top = e.y - e.H / 2;
    QPainterPath strap;
    segment(strap, {50 - M / 2, top - 9}, {50 - e.side, top - 10});
    segment(strap, {50 + M / 2, top - 9}, {50 + e.side, top - 10});
    QPainterPath painted;
    for (const qreal x : {e.L, e.R}) {
        painted.moveTo(x - 3.2, top - 9.5);
        painted.quadTo(x, top - 6.2, x + 3.2, top - 9.5);
    }
    return {
        stroked(strap, rgb(0.55, 0.45, 0.75), 1.6),
        filled(rounded(50 - M / 2, top - 13, M, 9, 4.5), rgb(0.78, 0.7, 0.95)),
        stroked(painted, rgb(0.3, 0.22, 0.45), 1.2),
    };
}

Parts mustache(const Eyes& e)
{
    const qreal L = e.mouthY - 4.5, M = std::max(9.0, 0.85 * e.W);
    QPainterPath half;
    half.moveTo(50, L - 1);
    half.cubicTo(47, L + 3.5, 50 - M, L + 3.5, 47 - M, L - 2.5);
    half.quadTo(46 - M, L - 5.5, 51 - M, L - 4.5);
    half.cubicTo(52 - M, L - 2, 46, L - 5, 50, L - 2.5);
    half.closeSubpath();
    return {filled(together({half, mirrored(half)}), rgb(0.23, 0.16, 0.12))};
}

Parts clownNose(const Eyes& e)
{
    const qreal N = (e.y + e.mouthY) / 2 + 1;
    return {
        filled(circle(9.2, 50, N), rgb(0.91, 0.15, 0.17)),
        filled(circle(2.4, 48.5, N - 1.6), Ink::shine()),
    };
}

Parts freckles(const Eyes& e)
{
    const qreal b = e.y + e.H / 2 + 3.5;
    QPainterPath dots;
    // The right cluster is the left one moved across, not mirrored.
    for (const qreal c : {e.L - 1, e.R + 1})
        for (const QPointF d : {QPointF(c - 3, b), QPointF(c, b + 1.6), QPointF(c + 3, b + 0.2),
                                QPointF(c - 1.5, b + 3.2), QPointF(c + 1.8, b + 3.6)})
            dots.addPath(circle(1.9, d));
    return {filled(dots, rgb(0.5, 0.28, 0.14, 0.8))};
}

Parts beard(const Eyes& e)
{
    const qreal y0 = e.mouthY - 5;
    const qreal J = std::min(e.mouthY + 14, 86.0);  // the jaw, held above the bottom of the box
    const qreal B = std::max(14.0, 0.85 * e.side);
    QPainterPath puffs;
    for (const QPointF p : along({50 - B, y0}, {50, J + 6}, {50 + B, y0}, 9))
        puffs.addPath(circle(10.4, p));
    puffs.addPath(circle(13, 50, J - 2));
    return {filled(puffs, rgb(0.48, 0.3, 0.16))};
}

Parts kissMark(const Eyes& e)
{
    // On the cheek below the left-hand eye, at a slant.
    const QPointF pivot(e.L - 3, e.y + e.H / 2 + 6);
    QPainterPath lips;
    lips.moveTo(-4.5, 0);
    lips.quadTo(-2.5, -3.2, 0, -1);
    lips.quadTo(2.5, -3.2, 4.5, 0);
    lips.quadTo(0, 4, -4.5, 0);
    lips.closeSubpath();
    QPainterPath line;
    line.moveTo(-4, 0.2);
    line.quadTo(0, 1.2, 4, 0.2);
    return {
        filled(rotated(lips, -0.35, pivot), rgb(0.86, 0.12, 0.32, 0.8)),
        stroked(rotated(line, -0.35, pivot), rgb(0.55, 0.05, 0.18, 0.6), 0.7),
    };
}

} // namespace

QList<CostumePart> eyesOrFace(Costume costume, const CostumeFit& fit)
{
    const Eyes e(fit);
    switch (costume) {
    case Costume::nerdGlasses: return nerdGlasses(e);
    case Costume::sunglasses: return sunglasses(e);
    case Costume::monocle: return monocle(e);
    case Costume::threeDGlasses: return threeDGlasses(e);
    case Costume::heartGlasses: return heartGlasses(e);
    case Costume::eyePatch: return eyePatch(e);
    case Costume::skiGoggles: return skiGoggles(e);
    case Costume::starShades: return starShades(e);
    case Costume::sleepMask: return sleepMask(e);
    case Costume::mustache: return mustache(e);
    case Costume::clownNose: return clownNose(e);
    case Costume::freckles: return freckles(e);
    case Costume::beard: return beard(e);
    case Costume::kissMark: return kissMark(e);
    default: return {};
    }
}

} // namespace CostumeDrawing
