#include "mascot/MascotFigure.h"

#include "mascot/CostumePart.h"
#include "mascot/FigureShapes.h"

#include <QTransform>
#include <QtMath>

using namespace FigureShapes;

QList<MascotFigure::Part> MascotFigure::parts() const
{
    switch (m_character) {
    case MascotCharacter::robo:
    case MascotCharacter::goldie:
    case MascotCharacter::gummy:
    case MascotCharacter::purl:
    case MascotCharacter::crumb:
    case MascotCharacter::pixel:
    case MascotCharacter::boo:
    case MascotCharacter::marble: return materialParts(m_character);
    default: return skinParts(m_character);
    }
}

QPainterPath MascotFigure::sparkle(QPointF c, qreal r)
{
    return CostumeShapes::star(c.x(), c.y(), r);
}

QPainterPath MascotFigure::heart(qreal s)
{
    QPainterPath path;
    path.moveTo(0, 0.32 * s);
    path.cubicTo(-0.12 * s, 0.2 * s, -0.5 * s, 0.1 * s, -0.5 * s, -0.05 * s);
    path.cubicTo(-0.5 * s, -0.36 * s, -0.06 * s, -0.36 * s, 0, -0.2 * s);
    path.cubicTo(0.06 * s, -0.36 * s, 0.5 * s, -0.36 * s, 0.5 * s, -0.05 * s);
    path.cubicTo(0.5 * s, 0.1 * s, 0.12 * s, 0.2 * s, 0, 0.32 * s);
    path.closeSubpath();
    return winding(path);
}

namespace {

// One of whorl's fingerprint ridges: an arch of 25 points over (50, 62), flattened by 0.92.
QPainterPath ridge(qreal r, qreal a, qreal b)
{
    QPainterPath path;
    for (int i = 0; i <= 24; ++i) {
        const qreal t = qDegreesToRadians(a + (b - a) * i / 24);
        const QPointF point(50 + r * std::cos(t), 62 + 0.92 * r * std::sin(t));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return winding(path);
}

// The two creases at the foot of a broad finger.
QList<Part> footCreases(qreal left, qreal right, qreal halfWidth, qreal y)
{
    return {stroke(Q(left - halfWidth, y, left + halfWidth, y, left, y + 2.5), Paint::crease, 1.6, Facing::front),
            stroke(Q(right - halfWidth, y, right + halfWidth, y, right, y + 2.5), Paint::crease, 1.6, Facing::front)};
}

QList<Part> razare()
{
    return QList<Part>{fill(RR(17, 22, 66, 72, 31, 31, 14, 14), Paint::skin),
                       fill(RR(30, 18, 40, 25, 17, 17, 9, 9), Paint::nail),
                       stroke(Q(37, 25, 47, 22, 40, 22), Paint::shine, 2)}
           + footCreases(39, 61, 6, 85);
}

QList<Part> indy()
{
    QTransform t;
    t.translate(63, 54);
    t.rotateRadians(-0.5);
    return {fill(RR(29, 14, 42, 80, 21, 21, 10, 10), Paint::skin),
            fill(RR(35, 10, 30, 22, 14, 14, 7, 7), Paint::nail),
            stroke(Q(40, 16, 48, 13.5, 42, 13.5), Paint::shine, 1.8),
            stroke(Q(40, 74, 60, 74, 50, 76.5), Paint::crease, 1.6, Facing::front),
            stroke(Q(43, 78, 57, 78, 50, 80.5), Paint::crease, 1.6, Facing::front),
            stroke(Q(40, 86, 60, 86, 50, 88.5), Paint::crease, 1.6, Facing::front),
            fill(t.map(RR(-7, -3, 14, 6, 3)), Paint::bandage, Facing::front),
            fill(t.map(E(-2.8, -0.8, 1.6, 1.6)), Paint::bandageDot, Facing::front),
            fill(t.map(E(1.2, -0.8, 1.6, 1.6)), Paint::bandageDot, Facing::front)};
}

QList<Part> whorl()
{
    return {fill(RR(13, 22, 74, 72, 36, 36, 26, 26), Paint::skin),
            stroke(ridge(16, 212, 328), Paint::ridge, 2.2, Facing::front),
            stroke(ridge(23, 202, 338), Paint::ridge, 2.2, Facing::front),
            stroke(ridge(30, 196, 344), Paint::ridge, 2.2, Facing::front),
            stroke(ridge(36.5, 192, 348), Paint::ridge, 2.2, Facing::front)};
}

QList<Part> capper()
{
    return {fill(RR(27, 38, 46, 56, 16, 16, 10, 10), Paint::skin),
            stroke(Q(38, 84, 62, 84, 50, 86.5), Paint::crease, 1.6, Facing::front),
            fill(RR(19, 14, 62, 32, 10), Paint::hat),
            fill(RR(25, 15.5, 50, 23, 7), Paint::hatFace)};
}

QList<Part> pinky()
{
    return {fill(RR(33, 34, 34, 60, 17, 17, 9, 9), Paint::skin),
            fill(RR(38, 30, 24, 17, 11, 11, 6, 6), Paint::nail),
            stroke(Q(42, 35, 48, 33, 44, 33), Paint::shine, 1.6),
            fill(RR(31.5, 79, 37, 5.5, 2.5), Paint::ring),
            fill(E(46.5, 77.5, 7, 7), Paint::gem, Facing::front),
            stroke(Q(41, 89, 59, 89, 50, 91.5), Paint::crease, 1.6, Facing::front)};
}

QList<Part> polly()
{
    QPainterPath lashes;
    addLine(lashes, 36.5, 49, 32.7, 45);
    addLine(lashes, 40.5, 47.5, 40.5, 43.5);
    addLine(lashes, 44.5, 49, 47, 45);
    addLine(lashes, 55.5, 49, 53, 45);
    addLine(lashes, 59.5, 47.5, 59.5, 43.5);
    addLine(lashes, 63.5, 49, 67.3, 45);
    return {fill(RR(25, 20, 50, 74, 25, 25, 12, 12), Paint::skin),
            fill(RR(33, 8, 34, 30, 17, 17, 9, 9), Paint::polish),
            stroke(Q(38, 16, 46, 12, 40, 12), Paint::shine, 2),
            stroke(lashes, Paint::crease, 1.5, Facing::front),
            stroke(Q(37, 86, 63, 86, 50, 88.5), Paint::crease, 1.6, Facing::front)};
}

QList<Part> knox()
{
    QPainterPath hairs, wrinkles;
    addQ(hairs, 44, 31, 41, 22, 44.5, 26.5);
    addQ(hairs, 50, 30, 50.5, 20, 52.25, 25);
    addQ(hairs, 56, 31, 60, 23, 60, 27);
    addQ(wrinkles, 38, 40, 62, 40, 50, 36.5);
    addQ(wrinkles, 35, 45, 65, 45, 50, 41.5);
    return QList<Part>{stroke(hairs, Paint::hair, 1.4), fill(RR(12, 30, 76, 64, 30, 30, 18, 18), Paint::skin),
                       stroke(wrinkles, Paint::crease, 1.8)}
           + footCreases(34, 66, 8, 86);
}

QList<Part> rubbie()
{
    return {fill(RR(22, 18, 56, 72, 28, 28, 6, 6), Paint::glove),
            stroke(Q(30, 36, 36, 24, 31, 28), Paint::shine, 2.4),
            fill(RR(18, 81, 64, 13, 5), Paint::cuff),
            stroke(Q(24, 87.5, 76, 87.5, 50, 90), Paint::crease, 1.6)};
}

QList<Part> tiny()
{
    QPainterPath curl;
    curl.moveTo(49, 43);
    curl.quadTo(56, 41, 55, 34);
    curl.quadTo(53, 29, 49, 33);
    curl.quadTo(47, 36, 51, 37);
    return {stroke(curl, Paint::hair, 1.7),
            fill(RR(30, 44, 40, 50, 20, 20, 13, 13), Paint::skin),
            fill(RR(40, 41, 20, 13, 9, 9, 5, 5), Paint::nail),
            fill(E(33, 71, 8, 5), Paint::cheek, Facing::front),
            fill(E(59, 71, 8, 5), Paint::cheek, Facing::front),
            stroke(Q(41, 88, 59, 88, 50, 90.5), Paint::crease, 1.6, Facing::front)};
}

QList<Part> gramps()
{
    QPainterPath tufts, ridges, wrinkles;
    // Three curves a side, mirrored about x = 50.
    for (const qreal s : {-1.0, 1.0}) {
        const auto x = [s](qreal dx) { return 50 + s * dx; };
        addQ(tufts, x(27), 38, x(34), 33, x(32), 38);
        addQ(tufts, x(29.5), 41.5, x(36.5), 36.5, x(34.5), 41.5);
        addQ(tufts, x(26), 44.5, x(33), 39.5, x(31), 44.5);
    }
    for (const qreal x : {42.0, 50.0, 58.0})
        addLine(ridges, x, 24, x, 37);
    addQ(wrinkles, 40, 44, 60, 44, 50, 41);
    addQ(wrinkles, 37, 48, 63, 48, 50, 45);
    return QList<Part>{fill(RR(22, 26, 56, 68, 26, 26, 14, 14), Paint::skin),
                       stroke(tufts, Paint::whiteHair, 2.2),
                       fill(RR(34, 22, 32, 18, 13, 13, 6, 6), Paint::nail),
                       stroke(ridges, Paint::ridge, 1.2),
                       stroke(wrinkles, Paint::crease, 1.5, Facing::front),
                       fill(E(66, 64, 5, 4), Paint::ageSpot),
                       fill(E(29, 78, 4, 3.5), Paint::ageSpot),
                       fill(E(63, 82, 3, 2.5), Paint::ageSpot)}
           + footCreases(40, 60, 6, 86);
}

QList<Part> inky()
{
    QPainterPath band;
    addQ(band, 25, 84, 75, 84, 50, 86.5);
    addQ(band, 25, 88.5, 75, 88.5, 50, 91);
    return {fill(RR(24, 18, 52, 76, 26, 26, 12, 12), Paint::skin),
            fill(RR(33, 12, 34, 24, 16, 16, 8, 8), Paint::blackPolish),
            stroke(Q(38, 18, 45, 15, 40, 15), Paint::shine, 1.6),
            fill(QTransform::fromTranslate(66, 76).map(MascotFigure::heart(9)), Paint::tattoo, Facing::front),
            fill(MascotFigure::sparkle({31, 72}, 4), Paint::tattoo, Facing::front),
            stroke(band, Paint::tattoo, 1.6)};
}

} // namespace

QList<MascotFigure::Part> MascotFigure::skinParts(MascotCharacter character)
{
    switch (character) {
    case MascotCharacter::razare: return razare();
    case MascotCharacter::indy: return indy();
    case MascotCharacter::whorl: return whorl();
    case MascotCharacter::capper: return capper();
    case MascotCharacter::pinky: return pinky();
    case MascotCharacter::polly: return polly();
    case MascotCharacter::knox: return knox();
    case MascotCharacter::rubbie: return rubbie();
    case MascotCharacter::tiny: return tiny();
    case MascotCharacter::gramps: return gramps();
    case MascotCharacter::inky: return inky();
    default: return {};
    }
}
