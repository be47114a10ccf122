// Hats, helmets, ears, antennae, the halo and the laurel: fitted to the top of the head (hatY,
// hatWidth); a few reach down to the eyes, the sides of the head and the chin.
#include "mascot/CostumeDrawing.h"
#include "ui/ContinuousCorners.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace CostumeDrawing {
namespace {

using Parts = QList<CostumePart>;
using CostumeShapes::along;
using CostumeShapes::star;

// A dome from one base corner to the other, its two controls `rise` above the base.
QPainterPath dome(qreal left, qreal right, qreal base, qreal rise)
{
    QPainterPath path;
    path.moveTo(left, base);
    path.cubicTo(left, base - rise, right, base - rise, right, base);
    path.closeSubpath();
    return path;
}

Parts beanie(const CostumeFit& f)
{
    const qreal h = f.hatY, w = f.hatWidth;
    QPainterPath ribs;
    for (int k = -2; k <= 2; ++k)
        segment(ribs, {50 + 0.15 * k * w, h - 3}, {50 + 0.0825 * k * w, h + 3 - 0.36 * w});
    return {
        filled(dome(50 - w / 2, 50 + w / 2, h + 3, 0.62 * w), rgb(0.88, 0.38, 0.25)),
        stroked(ribs, black(0.12), 1.4),
        filled(rounded(50 - w / 2 - 1, h - 3, w + 2, 8, 3), rgb(0.77, 0.29, 0.17)),
        filled(circle(10, 50, h + 1 - 0.47 * w), rgb(0.95, 0.93, 0.89)),
    };
}

Parts partyHat(const CostumeFit& f)
{
    const qreal h = f.hatY;
    QPainterPath cone;
    cone.moveTo(39, h + 2);
    cone.lineTo(54, h - 24);
    cone.lineTo(61, h + 2);
    cone.quadTo(50, h + 5, 39, h + 2);
    QPainterPath stripes;
    segment(stripes, {43.5, h - 5.8}, {58.9, h - 5.8});
    segment(stripes, {47.7, h - 13.08}, {56.94, h - 13.08});
    return {
        filled(cone, rgb(0.48, 0.36, 0.91)),
        stroked(stripes, Ink::gold(), 2.6),
        filled(circle(6.4, 54, h - 24), Ink::gold()),
    };
}

Parts headphones(const CostumeFit& f)
{
    const qreal h = f.hatY, side = f.side, eyeY = f.eyeY;
    QPainterPath band;
    band.moveTo(47 - side, eyeY - 2);
    band.cubicTo(47 - side, h - 14, 53 + side, h - 14, 53 + side, eyeY - 2);
    const QColor grey = rgb(0.4, 0.44, 0.5), cushion = rgb(0.91, 0.36, 0.29);
    return {
        stroked(band, grey, 3.6),
        filled(rounded(43 - side, eyeY - 9, 8, 16, 3.5), grey),
        filled(rounded(49 + side, eyeY - 9, 8, 16, 3.5), grey),
        filled(rounded(44.5 - side, eyeY - 6, 5, 10, 2), cushion),
        filled(rounded(50.5 + side, eyeY - 6, 5, 10, 2), cushion),
    };
}

Parts cowboyHat(const CostumeFit& f)
{
    const qreal h = f.hatY, w = f.hatWidth;
    QPainterPath crown;
    crown.moveTo(35, h + 3);
    crown.lineTo(37, h - 13);
    crown.quadTo(43, h - 16, 50, h - 11);
    crown.quadTo(57, h - 16, 63, h - 13);
    crown.lineTo(65, h + 3);
    crown.closeSubpath();
    return {
        filled(ellipse(41 - w / 2, h + 0.5, w + 18, 7), rgb(0.49, 0.31, 0.15)),
        filled(crown, rgb(0.6, 0.39, 0.2)),
        filled(box(35.5, h - 2, 29, 4), rgb(0.23, 0.16, 0.12)),
    };
}

Parts chefHat(const CostumeFit& f)
{
    const qreal h = f.hatY;
    const QColor seam = rgb(0.82, 0.82, 0.8);
    QPainterPath pleats;
    for (const qreal x : {45.0, 50.0, 55.0})
        segment(pleats, {x, h - 2}, {x, h + 3});
    return {
        outlined(united({circle(17, 41, h - 11), circle(17, 59, h - 11), circle(20, 50, h - 16)}), Ink::white(),
                 seam, 1),
        outlined(rounded(37, h - 4, 26, 9, 2), Ink::white(), seam, 1),
        stroked(pleats, seam, 1),
    };
}

Parts wizardHat(const CostumeFit& f)
{
    const qreal h = f.hatY, w = f.hatWidth;
    QPainterPath cone;
    cone.moveTo(35, h + 3);
    cone.quadTo(42, h - 18, 59, h - 32);
    cone.quadTo(60, h - 14, 65, h + 3);
    cone.closeSubpath();
    return {
        filled(ellipse(44 - w / 2, h + 1, w + 12, 6), rgb(0.18, 0.23, 0.66)),
        filled(cone, rgb(0.23, 0.29, 0.78)),
        filled(united({star(48, h - 9, 3.4), star(55, h - 20, 2.3)}), Ink::gold()),
    };
}

Parts vikingHelmet(const CostumeFit& f)
{
    const qreal h = f.hatY, w = f.hatWidth;
    const auto horn = [&](qreal s) {
        const qreal x0 = 50 + s * (w / 2 - 3), b = h + 5;
        QPainterPath path;
        path.moveTo(x0, b - 10);
        path.quadTo(x0 + 15 * s, b - 9, x0 + 15 * s, b - 27);
        path.quadTo(x0 + 5 * s, b - 19, x0 - 3 * s, b - 16);
        path.closeSubpath();
        return path;
    };
    QPainterPath rivets;
    for (int k = -2; k <= 2; ++k)
        rivets.addPath(circle(2.2, 50 + k * (w / 4 - 2.5), h + 3));
    return {
        outlined(united({horn(-1), horn(+1)}), rgb(0.95, 0.9, 0.78), rgb(0.8, 0.73, 0.56), 0.8),
        filled(dome(50 - w / 2, 50 + w / 2, h + 5, 0.55 * w), rgb(0.68, 0.71, 0.75)),
        filled(rounded(49 - w / 2, h, w + 2, 6, 2), rgb(0.55, 0.58, 0.62)),
        filled(rivets, rgb(0.43, 0.47, 0.51)),
    };
}

Parts hardHat(const CostumeFit& f)
{
    const qreal h = f.hatY, w = f.hatWidth;
    QPainterPath ridge;
    segment(ridge, {50, h + 4 - 0.44 * w}, {50, h + 2});
    const QColor deep = rgb(0.85, 0.6, 0.02);
    return {
        filled(dome(52 - w / 2, 48 + w / 2, h + 4, 0.6 * w), rgb(0.95, 0.72, 0.02)),
        stroked(ridge, deep, 3.2),
        filled(rounded(46 - w / 2, h + 1, w + 8, 5, 2.5), deep),
    };
}

Parts bunnyEars(const CostumeFit& f)
{
    const qreal h = f.hatY, w = f.hatWidth;
    QPainterPath band;
    band.moveTo(55 - w / 2, h + 7);
    band.quadTo(50, h, 45 + w / 2, h + 7);
    // Each ear rises from its pivot and leans outwards.
    const auto pair = [&](const QPainterPath& ear) {
        return together({rotated(ear, -0.18, {41, h + 5}), rotated(ear, 0.18, {59, h + 5})});
    };
    return {
        stroked(band, rgb(0.9, 0.55, 0.63), 2.5),
        filled(pair(ellipse(-4.5, -27, 9, 27)), rgb(0.96, 0.94, 0.92)),
        front(filled(pair(ellipse(-2.4, -23, 4.8, 19)), rgb(0.96, 0.65, 0.73))),
    };
}

Parts propellerCap(const CostumeFit& f)
{
    const qreal h = f.hatY, w = f.hatWidth;
    const qreal t = h + 3 - 0.342 * w;  // the top of the crown
    QPainterPath stem;
    segment(stem, {50, t}, {50, t - 5});
    const QColor blue = rgb(0.18, 0.53, 0.87), yellow = rgb(0.97, 0.78, 0.2);
    return {
        // The peak starts at x = 48 and reaches out to the right: a cap worn a little sideways.
        filled(ellipse(48, h, 0.36 * w + 9, 5), blue),
        filled(dome(50 - 0.36 * w, 50 + 0.36 * w, h + 3, 0.45 * w), rgb(0.91, 0.3, 0.24)),
        filled(dome(50 - 0.162 * w, 50 + 0.162 * w, h + 3, 0.45 * w), yellow),
        stroked(stem, Ink::dark(), 1.4),
        filled(ellipse(38, t - 7, 12, 4), blue),
        filled(ellipse(50, t - 7, 12, 4), yellow),
        filled(circle(3.2, 50, t - 5), Ink::dark()),
    };
}

Parts topHat(const CostumeFit& f)
{
    const qreal h = f.hatY, w = f.hatWidth;
    QPainterPath sheen;
    segment(sheen, {41, h - 18}, {41, h - 7});
    return {
        filled(ellipse(46 - w / 2, h + 1, w + 8, 6), Ink::dark()),
        filled(rounded(37, h - 22, 26, 25, 3), Ink::dark()),
        filled(box(37, h - 4, 26, 4.5), rgb(0.69, 0.23, 0.18)),
        stroked(sheen, white(0.25), 1.6),
    };
}

Parts pirateHat(const CostumeFit& f)
{
    const qreal h = f.hatY, w = f.hatWidth;
    QPainterPath hat;
    hat.moveTo(44 - w / 2, h + 4);
    hat.quadTo(50 - w / 2, h - 9, 40, h - 13);
    hat.quadTo(50, h - 19, 60, h - 13);
    hat.quadTo(50 + w / 2, h - 9, 56 + w / 2, h + 4);
    hat.quadTo(50, h - 2, 44 - w / 2, h + 4);
    hat.closeSubpath();
    QPainterPath trim;
    trim.moveTo(44 - w / 2, h + 4);
    trim.quadTo(50, h - 2, 56 + w / 2, h + 4);
    QPainterPath bones;
    segment(bones, {46, h - 0.5}, {54, h - 5.5});
    segment(bones, {54, h - 0.5}, {46, h - 5.5});
    return {
        filled(hat, Ink::dark()),
        stroked(trim, Ink::gold(), 1.6),
        front(stroked(bones, Ink::white(), 1.3)),
        front(filled(circle(6.8, 50, h - 7.5), Ink::white())),
        front(filled(united({circle(1.6, 48.8, h - 7.8), circle(1.6, 51.2, h - 7.8)}), Ink::dark())),
    };
}

Parts halo(const CostumeFit& f)
{
    const qreal h = f.hatY, w = f.hatWidth;
    const QPainterPath ring = ellipse(50 - 0.34 * w, h - 13.5, 0.68 * w, 7);
    return {
        stroked(ring, faded(Ink::gold(), 0.35), 6),
        stroked(ring, Ink::gold(), 2.6),
    };
}

Parts fez(const CostumeFit& f)
{
    const qreal h = f.hatY;
    QPainterPath body;
    body.moveTo(39, h + 3);
    body.lineTo(42, h - 13);
    body.quadTo(50, h - 14.5, 58, h - 13);
    body.lineTo(61, h + 3);
    body.quadTo(50, h + 5.5, 39, h + 3);
    QPainterPath cord;
    cord.moveTo(50, h - 13.5);
    cord.quadTo(58, h - 15, 60, h - 6);
    return {
        filled(body, rgb(0.78, 0.12, 0.16)),
        filled(ellipse(42, h - 15, 16, 3.5), rgb(0.62, 0.08, 0.12)),
        stroked(cord, Ink::dark(), 1.4),
        filled(rounded(58.6, h - 7, 2.8, 6, 1.2), Ink::dark()),
        filled(circle(2.8, 50, h - 13.5), Ink::gold()),
    };
}

Parts mortarboard(const CostumeFit& f)
{
    const qreal h = f.hatY, w = f.hatWidth;
    const qreal B = std::max<qreal>(16, w / 2 - 4);  // half-width of the board
    QPainterPath board;
    board.moveTo(50 - B, h - 7);
    board.lineTo(50, h - 12);
    board.lineTo(50 + B, h - 7);
    board.lineTo(50, h - 2);
    board.closeSubpath();
    QPainterPath cord;
    cord.moveTo(50, h - 7);
    cord.lineTo(47 + B, h - 5.5);
    cord.lineTo(48 + B, h + 5);
    return {
        filled(rounded(39, h - 6, 22, 9, 2.5), rgb(0.12, 0.13, 0.2)),
        outlined(board, rgb(0.17, 0.19, 0.29), white(0.28), 0.8),
        stroked(cord, Ink::gold(), 1.4),
        filled(rounded(46.4 + B, h + 3.5, 3.2, 5, 1.2), Ink::gold()),
        filled(circle(2.6, 50, h - 7), Ink::gold()),
    };
}

Parts beret(const CostumeFit& f)
{
    const qreal h = f.hatY, w = f.hatWidth;
    const auto tilted = [&](const QPainterPath& shape) { return rotated(shape, -0.22, {53, h - 1}); };
    const QColor band = rgb(0.25, 0.19, 0.37);
    return {
        filled(tilted(ellipse(-0.475 * w, -7, 0.95 * w, 13)), rgb(0.34, 0.26, 0.48)),
        filled(tilted(rounded(6 - 0.475 * w, 3, 0.95 * w - 12, 3.5, 1.75)), band),
        filled(tilted(rounded(-1.2, -10.5, 2.4, 4.5, 1.2)), band),
    };
}

Parts laurel(const CostumeFit& f)
{
    const qreal h = f.hatY, side = f.side;
    QPainterPath leaves;
    for (const qreal s : {-1.0, 1.0}) {
        const QList<QPointF> q = along({50 + s * (side + 1), h + 14}, {50 + s * (side + 3), h - 3},
                                       {50 + 3 * s, h - 4}, 7);
        for (int i = 0; i < 7; ++i) {
            const QPointF step = q[std::min(i + 1, 6)] - q[std::max(i - 1, 0)];
            const qreal theta = std::atan2(step.y(), step.x());
            for (const qreal angle : {theta - 0.6, theta + 0.6}) {
                const QPainterPath leaf = QTransform::fromTranslate(2.4, 0).map(ellipse(-3, -1.4, 6, 2.8));
                leaves.addPath(rotated(leaf, angle, q[i]));
            }
        }
    }
    return {outlined(leaves, rgb(0.84, 0.68, 0.22), rgb(0.62, 0.47, 0.1), 0.6)};
}

Parts antennaBoppers(const CostumeFit& f)
{
    const qreal h = f.hatY, side = f.side, top = f.eyeY - f.eye.height() / 2 + 2;
    QPainterPath headband;
    headband.moveTo(52 - side, top);
    headband.cubicTo(52 - side, h - 8, 48 + side, h - 8, 48 + side, top);
    QPainterPath stalk;
    stalk.moveTo(42, h - 3);
    stalk.cubicTo(36, h - 7, 42, h - 14, 35, h - 20);
    const QColor grey = rgb(0.4, 0.42, 0.48);
    return {
        stroked(headband, grey, 2.2),
        stroked(together({stalk, mirrored(stalk)}), grey, 1.4),
        filled(together({circle(7.2, 35, h - 20), circle(7.2, 65, h - 20)}), rgb(1, 0.38, 0.66)),
        // Both glints to the upper left: the light comes from one side.
        filled(together({circle(2, 33.8, h - 21.2), circle(2, 63.8, h - 21.2)}), Ink::shine()),
    };
}

Parts astronautHelmet(const CostumeFit& f)
{
    const qreal h = f.hatY, side = f.side;
    const qreal c = Mascot::mouthY(f.character) + 9;  // the chin line
    const qreal top = side + 6, bottom = 5;
    const QPainterPath bubble = ContinuousCorners::rect(QRectF(44 - side, h - 11, 2 * side + 12, c - h + 11),
                                                        {top, top, bottom, bottom});
    QPainterPath glare;
    glare.moveTo(51 - side, h + 13);
    glare.quadTo(52 - side, h - 2, 63 - side, h - 4);
    return {
        outlined(bubble, rgb(0.75, 0.88, 1, 0.16), white(0.85), 1.8),
        stroked(bubble, rgb(0.55, 0.62, 0.7, 0.6), 0.8),
        stroked(glare, white(0.75), 2.6),
        outlined(rounded(43 - side, c - 4, 2 * side + 14, 7, 3.5), rgb(0.86, 0.88, 0.91), rgb(0.6, 0.63, 0.68), 0.8),
    };
}

} // namespace

QList<CostumePart> head(Costume costume, const CostumeFit& fit)
{
    switch (costume) {
    case Costume::beanie: return beanie(fit);
    case Costume::partyHat: return partyHat(fit);
    case Costume::headphones: return headphones(fit);
    case Costume::cowboyHat: return cowboyHat(fit);
    case Costume::chefHat: return chefHat(fit);
    case Costume::wizardHat: return wizardHat(fit);
    case Costume::vikingHelmet: return vikingHelmet(fit);
    case Costume::hardHat: return hardHat(fit);
    case Costume::bunnyEars: return bunnyEars(fit);
    case Costume::propellerCap: return propellerCap(fit);
    case Costume::topHat: return topHat(fit);
    case Costume::pirateHat: return pirateHat(fit);
    case Costume::halo: return halo(fit);
    case Costume::fez: return fez(fit);
    case Costume::mortarboard: return mortarboard(fit);
    case Costume::beret: return beret(fit);
    case Costume::laurel: return laurel(fit);
    case Costume::antennaBoppers: return antennaBoppers(fit);
    case Costume::astronautHelmet: return astronautHelmet(fit);
    default: return {};
    }
}

} // namespace CostumeDrawing
