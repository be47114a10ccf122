#include "mascot/CostumePart.h"

#include <QtMath>

#include <algorithm>

namespace {

struct Anchors {
    qreal hatY, hatWidth, eyeY;
    std::array<qreal, 2> eyeXs;
    std::array<qreal, 2> eye;
    qreal side, neckY, neck, mouthY;
};

// By character, in the cast's order.
constexpr std::array<Anchors, Mascot::characterCount> anchors{{
    {26, 54, 56, {39, 61}, {13, 15}, 33, 80, 33, 71},  // razare
    {19, 40, 45, {41.5, 58.5}, {11, 13}, 21, 68, 21, 58},  // indy
    {29, 50, 61, {39, 61}, {13, 15}, 37, 83, 35, 76},  // whorl
    {17, 48, 58, {41, 59}, {11, 13}, 23, 79, 23, 71},  // capper
    {34, 32, 58, {42.5, 57.5}, {10, 12}, 17, 74, 17, 70},  // pinky
    {18, 40, 55, {40.5, 59.5}, {12, 14}, 25, 79, 25, 69},  // polly
    {34, 56, 61, {38, 62}, {13, 14}, 38, 84, 37, 76},  // knox
    {24, 46, 50, {40, 60}, {12, 14}, 28, 74, 28, 64},  // rubbie
    {47, 34, 63, {41, 59}, {12, 14}, 20, 86, 20, 77},  // tiny
    {30, 46, 58, {40, 60}, {12, 12}, 28, 83, 28, 74},  // gramps
    {22, 44, 52, {40, 60}, {12, 14}, 26, 78, 26, 67},  // inky
    {26, 50, 52, {39, 61}, {13, 13}, 30, 79, 30, 68},  // robo
    {24, 48, 54, {39.5, 60.5}, {13, 15}, 29, 79, 29, 69},  // goldie
    {28, 52, 54, {39, 61}, {13, 15}, 28, 80, 28, 70},  // gummy
    {27, 50, 55, {39.5, 60.5}, {12, 14}, 27, 80, 28, 70},  // purl
    {30, 56, 55, {39, 61}, {13, 14}, 30, 82, 30, 70},  // crumb
    {21, 44, 54, {39.5, 60.5}, {12, 14}, 26, 80, 26, 70},  // pixel
    {22, 50, 50, {39.5, 60.5}, {12, 15}, 30, 76, 30, 65},  // boo
    {22, 52, 54, {39, 61}, {13, 15}, 29, 79, 29, 70},  // marble
}};

const Anchors& of(MascotCharacter character)
{
    return anchors[size_t(character)];
}

} // namespace

CostumeFit::CostumeFit(MascotCharacter c)
    : hatY(of(c).hatY), hatWidth(of(c).hatWidth), eyeY(of(c).eyeY), eyeXs(of(c).eyeXs),
      eye(of(c).eye[0], of(c).eye[1]), side(of(c).side), neckY(of(c).neckY), neck(of(c).neck), character(c)
{
}

qreal Mascot::mouthY(MascotCharacter character)
{
    return of(character).mouthY;
}

namespace Ink {

const QColor& dark()
{
    static const QColor colour = QColor::fromRgbF(0.12f, 0.13f, 0.15f);
    return colour;
}

const QColor& gold()
{
    static const QColor colour = QColor::fromRgbF(0.95f, 0.75f, 0.23f);
    return colour;
}

const QColor& white()
{
    static const QColor colour = QColor::fromRgbF(0.98f, 0.98f, 0.97f);
    return colour;
}

const QColor& lens()
{
    static const QColor colour = QColor::fromRgbF(1, 1, 1, 0.18f);
    return colour;
}

const QColor& shine()
{
    static const QColor colour = QColor::fromRgbF(1, 1, 1, 0.4f);
    return colour;
}

} // namespace Ink

namespace CostumeShapes {

QList<QPointF> along(QPointF p0, QPointF p1, QPointF p2, int count)
{
    QList<QPointF> points;
    points.reserve(std::max(count, 0));
    const qreal steps = std::max(count, 2) - 1;
    for (int i = 0; i < count; ++i) {
        const qreal t = i / steps;
        points.append((1 - t) * (1 - t) * p0 + 2 * t * (1 - t) * p1 + t * t * p2);
    }
    return points;
}

QPainterPath star(qreal cx, qreal cy, qreal r)
{
    QPainterPath path;
    for (int k = 0; k < 10; ++k) {
        const qreal angle = qDegreesToRadians(-90.0 + 36.0 * k);
        const qreal d = k % 2 == 0 ? r : 0.45 * r;
        const QPointF corner(cx + d * std::cos(angle), cy + d * std::sin(angle));
        if (k == 0)
            path.moveTo(corner);
        else
            path.lineTo(corner);
    }
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    return path;
}

QList<CostumePart> frontOnly(QList<CostumePart> parts)
{
    for (CostumePart& part : parts)
        part.front = true;
    return parts;
}

} // namespace CostumeShapes
