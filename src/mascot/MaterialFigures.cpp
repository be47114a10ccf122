// The characters that are not a plain finger of skin: metal, gold, a gummy, wool, a biscuit,
// pixels, a sheet ghost and a statue on its plinth.
#include "mascot/FigureShapes.h"
#include "mascot/MascotFigure.h"

#include <QtMath>

#include <span>

using namespace FigureShapes;

namespace {

QList<Part> robo()
{
    QPainterPath vent, seams, rivets;
    for (const qreal y : {28.0, 32.5, 37.0})
        addLine(vent, 41, y, 59, y);
    addLine(seams, 21, 46, 79, 46);
    addLine(seams, 21, 78, 79, 78);
    for (const QPointF c : {QPointF(26, 50), QPointF(74, 50), QPointF(26, 82), QPointF(74, 82)})
        rivets.addEllipse(c, 1.6, 1.6);
    QPainterPath antenna;
    addLine(antenna, 50, 22, 50, 9);
    return {stroke(antenna, Paint::metalDark, 2),
            fill(E(46.5, 4, 7, 7), Paint::led),
            fill(RR(20, 22, 60, 72, 15, 15, 8, 8), Paint::metal),
            fill(RR(31, 26, 38, 14, 6), Paint::metalDark, Facing::front),
            stroke(Q(35, 30, 44, 30, 39, 29), Paint::shine, 1.6, Facing::front),
            stroke(vent, Paint::metalDark, 2.2, Facing::back),
            stroke(seams, Paint::metalLine, 1.4),
            fill(rivets, Paint::metalDark)};
}

QList<Part> goldie()
{
    return {fill(RR(21, 20, 58, 74, 29, 29, 13, 13), Paint::goldSkin),
            fill(RR(32, 16, 36, 24, 16, 16, 8, 8), Paint::goldNail),
            stroke(Q(37, 23, 46, 20, 39, 20), Paint::shine, 2),
            stroke(Q(27, 50, 29, 74, 25, 62), Paint::shine, 2.4),
            fill(MascotFigure::sparkle({70, 46}, 4.5), Paint::shine),
            fill(MascotFigure::sparkle({31, 84}, 3), Paint::shine),
            stroke(Q(34, 86, 46, 86, 40, 88.5), Paint::crease, 1.6, Facing::front),
            stroke(Q(54, 86, 66, 86, 60, 88.5), Paint::crease, 1.6, Facing::front)};
}

QList<Part> gummy()
{
    struct Grain {
        qreal x, y, r;
    };
    static constexpr Grain grains[] = {{29, 34, 1.1}, {68, 31, 1},   {74, 47, 1.2}, {26, 60, 1},   {73, 66, 1.1},
                                       {31, 80, 1.2}, {44, 88, 0.9}, {60, 86, 1.1}, {69, 79, 0.9}, {57, 29.5, 0.8}};
    QPainterPath sugar;
    for (const Grain& g : grains)
        sugar.addEllipse(QRectF(g.x - g.r, g.y - g.r, 2 * g.r, 2 * g.r));
    return {fill(RR(22, 24, 56, 70, 28, 28, 18, 18), Paint::gummy),
            fill(RR(30, 33, 40, 53, 20, 20, 14, 14), Paint::gummyCore),
            stroke(Q(29.5, 45, 40, 30, 29.5, 33), Paint::shine, 3),
            fill(E(43, 28.5, 3, 3), Paint::shine),
            fill(sugar, Paint::sugar)};
}

QList<Part> purl()
{
    QPainterPath fuzz, knit, ribbing;
    for (int i = 0; i < 12; ++i) {
        const qreal a = 2 * M_PI * i / 12;
        addLine(fuzz, 50 + 6.5 * std::cos(a), 21 + 6.5 * std::sin(a), 50 + 9.3 * std::cos(a), 21 + 9.3 * std::sin(a));
    }
    const auto row = [&knit](qreal y, qreal x0, int stitches) {
        for (int k = 0; k < stitches; ++k) {
            const qreal x = x0 + 7 * k;
            knit.moveTo(x, y);
            knit.lineTo(x + 2.4, y + 3.6);
            knit.lineTo(x + 4.8, y);
        }
    };
    row(31, 33.6, 5);
    row(37, 30.1, 6);
    row(76, 26.6, 7);
    // Counted, not stepped in floating point, so the last stroke at x 74 is always drawn.
    for (int n = 0; n <= 10; ++n)
        addLine(ribbing, 26 + 4.8 * n, 84.5, 26 + 4.8 * n, 92);
    return {stroke(fuzz, Paint::pompom, 1.4),
            fill(E(42.5, 13.5, 15, 15), Paint::pompom),
            fill(RR(23, 26, 54, 60, 26, 26, 6, 6), Paint::wool),
            stroke(knit, Paint::knit, 1.2),
            fill(RR(21, 82, 58, 12, 4), Paint::woolDark),
            stroke(ribbing, Paint::knit, 1.1)};
}

struct Spot {
    qreal x, y, r;
    bool dark;
};

constexpr Spot edgeSpots[] = {
    {28, 33, 1.3, true},   {36, 31.5, 1, false}, {44, 34, 1.2, true},   {53, 31.8, 0.9, true}, {61, 34.5, 1.3, false},
    {69, 32, 1.1, true},   {75, 36, 1, true},    {32, 39, 0.9, true},   {66, 40, 1, true},     {49, 39.5, 0.8, false},
    {24.5, 47, 1.1, true}, {27, 56, 0.9, false}, {24.5, 65, 1.2, true}, {27.5, 73, 1, true},   {75.5, 49, 1, true},
    {73, 58, 1.2, true},   {76, 67, 0.9, false}, {72.5, 74.5, 1.1, true}, {30, 81, 1.2, true}, {38, 86, 1, false},
    {46, 80, 0.9, true},   {54, 88, 1.3, true},  {62, 82, 1, true},     {70, 87, 1.2, false},  {34, 90, 0.9, true},
    {66, 91, 0.9, true},   {50, 84, 1.1, false}};

constexpr Spot middleSpots[] = {
    {36, 47, 1.1, true},  {44, 45.5, 0.9, false}, {53, 48, 1.2, true}, {61, 45.5, 1, true},  {67, 52, 0.9, false},
    {33, 57, 1, true},    {41, 55, 1.2, true},    {50, 58, 0.9, false}, {58, 55.5, 1.1, true}, {66, 61, 1, true},
    {37, 66, 0.9, false}, {45, 64, 1.1, true},    {54, 67.5, 1, true},  {62, 69, 1.2, false}, {40, 74, 1, true},
    {58, 76, 0.9, true},  {32, 72, 1.1, true},    {49, 72, 1, false}};

struct Crumbs {
    QPainterPath dark, light;
};

// Each spot an oval r wide and 0.85 r high on each side of its point, into the dark or the light path.
Crumbs crumbed(std::span<const Spot> spots)
{
    Crumbs crumbs;
    for (const Spot& s : spots)
        (s.dark ? crumbs.dark : crumbs.light).addEllipse(QRectF(s.x - s.r, s.y - 0.85 * s.r, 2 * s.r, 1.7 * s.r));
    return crumbs;
}

QList<Part> crumb()
{
    const Crumbs edge = crumbed(edgeSpots), middle = crumbed(middleSpots);
    return {fill(RR(20, 28, 60, 66, 14, 14, 10, 10), Paint::crumb),
            stroke(Q(27, 33, 40, 30.5, 31, 30.5), Paint::shine, 1.8),
            fill(edge.dark, Paint::crumbDark),
            fill(edge.light, Paint::crumbLight),
            fill(middle.dark, Paint::crumbDark, Facing::back),
            fill(middle.light, Paint::crumbLight, Facing::back)};
}

QList<Part> pixel()
{
    return {fill(plus({Rect(24, 30, 52, 64), Rect(30, 24, 40, 6), Rect(36, 18, 28, 6)}), Paint::pixel),
            fill(plus({Rect(39, 21, 22, 3), Rect(34, 24, 32, 9)}), Paint::pixelNail),
            fill(plus({Rect(27, 34, 3, 9), Rect(27, 46, 3, 3), Rect(37, 25, 6, 3)}), Paint::pixelLight),
            fill(plus({Rect(73, 33, 3, 61), Rect(24, 91, 49, 3)}), Paint::pixelDark),
            fill(plus({Rect(36, 85, 8, 2), Rect(56, 85, 8, 2)}), Paint::pixelDark, Facing::front)};
}

QList<Part> boo()
{
    QPainterPath outline;
    outline.moveTo(20, 88);
    outline.lineTo(20, 48);
    outline.cubicTo(20, 30, 33, 18, 50, 18);
    outline.cubicTo(67, 18, 80, 30, 80, 48);
    outline.lineTo(80, 88);
    // The scalloped hem: steps of 15 leftward, each bulging down to y 97 halfway.
    for (qreal x = 80; x > 20; x -= 15)
        outline.quadTo(x - 7.5, 97, x - 15, 88);
    outline.closeSubpath();
    QPainterPath folds;
    addQ(folds, 35, 90, 37, 72, 34, 80);
    addQ(folds, 65, 90, 62, 76, 65, 82);
    return {fill(outline, Paint::sheet),
            stroke(outline, Paint::sheetLine, 1.3),
            stroke(folds, Paint::sheetFold, 1.5),
            fill(E(31, 58, 8, 4.5), Paint::cheek, Facing::front),
            fill(E(61, 58, 8, 4.5), Paint::cheek, Facing::front)};
}

QList<Part> marble()
{
    QPainterPath veins, crack;
    veins.moveTo(22, 44);
    veins.cubicTo(28, 56, 26, 74, 40, 86);
    veins.moveTo(76, 32);
    veins.cubicTo(72, 46, 75, 66, 62, 86);
    addQ(veins, 29, 63, 23, 76, 24, 66);
    crack.moveTo(74, 27);
    crack.lineTo(71, 32);
    crack.lineTo(74, 36);
    crack.lineTo(72, 40);
    const QPainterPath body = RR(21, 20, 58, 66, 29, 29, 4, 4), nail = RR(34, 19, 32, 20, 14, 14, 7, 7),
                       plinth = RR(15, 84, 70, 10, 2);
    QPainterPath ledge;
    addLine(ledge, 15.5, 86.5, 84.5, 86.5);
    return {fill(body, Paint::marble),
            stroke(body, Paint::marbleLine, 1),
            stroke(veins, Paint::vein, 0.9),
            fill(nail, Paint::marbleNail),
            stroke(nail, Paint::marbleLine, 0.8),
            stroke(Q(38.5, 25, 46, 22.5, 40, 22.5), Paint::shine, 1.6),
            stroke(crack, Paint::crease, 0.9),
            fill(plinth, Paint::marbleDark),
            stroke(plinth, Paint::marbleLine, 1),
            stroke(ledge, Paint::crease, 1)};
}

} // namespace

QList<MascotFigure::Part> MascotFigure::materialParts(MascotCharacter character)
{
    switch (character) {
    case MascotCharacter::robo: return robo();
    case MascotCharacter::goldie: return goldie();
    case MascotCharacter::gummy: return gummy();
    case MascotCharacter::purl: return purl();
    case MascotCharacter::crumb: return crumb();
    case MascotCharacter::pixel: return pixel();
    case MascotCharacter::boo: return boo();
    case MascotCharacter::marble: return marble();
    default: return {};
    }
}
