#include "mascot/CostumeParts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Mascot::costumeParts;
using C = MascotCharacter;

// A subpath's centre: the middle of its bounds (every circle of a costume is its own subpath).
QList<QPointF> centres(const QPainterPath& path)
{
    QList<QPointF> found;
    for (const QPolygonF& polygon : path.toSubpathPolygons())
        found.append(polygon.boundingRect().center());
    return found;
}

int subpaths(const QPainterPath& path)
{
    if (path.isEmpty())  // may still hold the lone start point a fill rule leaves
        return 0;
    int count = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        count += path.elementAt(i).isMoveTo();
    return count;
}

bool hasPoint(const QPainterPath& path, QPointF point)
{
    for (int i = 0; i < path.elementCount(); ++i)
        if (std::abs(path.elementAt(i).x - point.x()) < 1e-9 && std::abs(path.elementAt(i).y - point.y()) < 1e-9)
            return true;
    return false;
}

void expectNear(QPointF actual, QPointF expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

void expectRect(const QRectF& actual, const QRectF& expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.left(), expected.left(), tolerance);
    EXPECT_NEAR(actual.top(), expected.top(), tolerance);
    EXPECT_NEAR(actual.width(), expected.width(), tolerance);
    EXPECT_NEAR(actual.height(), expected.height(), tolerance);
}

struct FitRow {
    C character;
    qreal hatY, hatWidth, eyeY, eyeL, eyeR, eyeW, eyeH, side, neckY, neck, mouthY;
};

TEST(CostumeFit, EveryCharactersAnchors)
{
    const FitRow rows[] = {
        {C::razare, 26, 54, 56, 39, 61, 13, 15, 33, 80, 33, 71},
        {C::indy, 19, 40, 45, 41.5, 58.5, 11, 13, 21, 68, 21, 58},
        {C::whorl, 29, 50, 61, 39, 61, 13, 15, 37, 83, 35, 76},
        {C::capper, 17, 48, 58, 41, 59, 11, 13, 23, 79, 23, 71},
        {C::pinky, 34, 32, 58, 42.5, 57.5, 10, 12, 17, 74, 17, 70},
        {C::polly, 18, 40, 55, 40.5, 59.5, 12, 14, 25, 79, 25, 69},
        {C::knox, 34, 56, 61, 38, 62, 13, 14, 38, 84, 37, 76},
        {C::rubbie, 24, 46, 50, 40, 60, 12, 14, 28, 74, 28, 64},
        {C::tiny, 47, 34, 63, 41, 59, 12, 14, 20, 86, 20, 77},
        {C::gramps, 30, 46, 58, 40, 60, 12, 12, 28, 83, 28, 74},
        {C::inky, 22, 44, 52, 40, 60, 12, 14, 26, 78, 26, 67},
        {C::robo, 26, 50, 52, 39, 61, 13, 13, 30, 79, 30, 68},
        {C::goldie, 24, 48, 54, 39.5, 60.5, 13, 15, 29, 79, 29, 69},
        {C::gummy, 28, 52, 54, 39, 61, 13, 15, 28, 80, 28, 70},
        {C::purl, 27, 50, 55, 39.5, 60.5, 12, 14, 27, 80, 28, 70},
        {C::crumb, 30, 56, 55, 39, 61, 13, 14, 30, 82, 30, 70},
        {C::pixel, 21, 44, 54, 39.5, 60.5, 12, 14, 26, 80, 26, 70},
        {C::boo, 22, 50, 50, 39.5, 60.5, 12, 15, 30, 76, 30, 65},
        {C::marble, 22, 52, 54, 39, 61, 13, 15, 29, 79, 29, 70},
    };
    ASSERT_EQ(std::size(rows), size_t(Mascot::characterCount));
    for (const FitRow& row : rows) {
        SCOPED_TRACE(Mascot::rawValue(row.character).toStdString());
        const CostumeFit fit(row.character);
        EXPECT_EQ(fit.character, row.character);
        EXPECT_EQ(fit.hatY, row.hatY);
        EXPECT_EQ(fit.hatWidth, row.hatWidth);
        EXPECT_EQ(fit.eyeY, row.eyeY);
        EXPECT_EQ(fit.eyeXs[0], row.eyeL);
        EXPECT_EQ(fit.eyeXs[1], row.eyeR);
        EXPECT_EQ(fit.eye, QSizeF(row.eyeW, row.eyeH));
        EXPECT_EQ(fit.side, row.side);
        EXPECT_EQ(fit.neckY, row.neckY);
        EXPECT_EQ(fit.neck, row.neck);
        EXPECT_EQ(Mascot::mouthY(row.character), row.mouthY);
        // Symmetric about the centre line.
        EXPECT_EQ(fit.eyeXs[0] + fit.eyeXs[1], 100);
    }
}

TEST(CostumeShapes, AlongAndStar)
{
    using CostumeShapes::along;
    const QPointF p0(0, 0), p1(10, 20), p2(20, 0);
    EXPECT_TRUE(along(p0, p1, p2, 0).isEmpty());
    EXPECT_EQ(along(p0, p1, p2, 1), QList<QPointF>{p0});
    EXPECT_EQ(along(p0, p1, p2, 2), (QList<QPointF>{p0, p2}));
    const QList<QPointF> three = along(p0, p1, p2, 3);
    ASSERT_EQ(three.size(), 3);
    expectNear(three[1], {10, 10});  // t = 0.5: a quarter of each end, half the control
    EXPECT_EQ(three[2], p2);

    const QPainterPath star = CostumeShapes::star(50, 50, 10);
    EXPECT_EQ(star.fillRule(), Qt::WindingFill);
    expectNear(star.elementAt(0), {50, 40});   // the top point first
    expectNear(star.elementAt(5), {50, 54.5});  // the lowest inner corner
    expectNear(star.elementAt(2), {50 + 10 * std::cos(qDegreesToRadians(-18.0)), 50 + 10 * std::sin(qDegreesToRadians(-18.0))});
    EXPECT_GT(star.elementAt(1).x, 50);  // clockwise on screen
}

TEST(CostumeParts, TheWorkedExamples)
{
    // The helmet on razare: the bubble, its domed top of radius 39, and the collar.
    const auto helmet = costumeParts(Costume::astronautHelmet, C::razare);
    ASSERT_EQ(helmet.size(), 4);
    expectRect(helmet[0].path.boundingRect(), {11, 15, 78, 65}, 1e-3);
    const double x30 = 50 - std::sqrt(39.0 * 39 - 24.0 * 24);  // the dome's edge 24 above its centre
    EXPECT_TRUE(helmet[0].path.contains(QPointF(x30 + 0.4, 30)));
    EXPECT_FALSE(helmet[0].path.contains(QPointF(x30 - 0.4, 30)));
    EXPECT_EQ(helmet[1].path, helmet[0].path);
    expectRect(helmet[3].path.boundingRect(), {10, 76, 80, 7}, 1e-3);

    // The mortarboard's board: half-width 16 at least, else half the hat less 4.
    for (const auto& [character, left, right] : {std::tuple{C::pinky, 34.0, 66.0}, {C::knox, 26.0, 74.0}}) {
        const QRectF board = costumeParts(Costume::mortarboard, character)[1].path.boundingRect();
        EXPECT_NEAR(board.left(), left, 1e-9);
        EXPECT_NEAR(board.right(), right, 1e-9);
    }

    // The beanie's five ribs, the outermost starting at 50 ± 0.3 w.
    for (const C character : Mascot::allCharacters()) {
        const QPainterPath ribs = costumeParts(Costume::beanie, character)[1].path;
        EXPECT_EQ(subpaths(ribs), 5);
        const qreal w = CostumeFit(character).hatWidth;
        EXPECT_NEAR(ribs.elementAt(0).x, 50 - 0.3 * w, 1e-9);
        EXPECT_NEAR(ribs.elementAt(8).x, 50 + 0.3 * w, 1e-9);
    }
    const QPainterPath knoxRibs = costumeParts(Costume::beanie, C::knox)[1].path;  // w 56
    EXPECT_NEAR(knoxRibs.elementAt(0).x, 33.2, 1e-9);
    EXPECT_NEAR(knoxRibs.elementAt(8).x, 66.8, 1e-9);

    // The clown nose halfway between the eyes and the mouth, one lower.
    expectNear(costumeParts(Costume::clownNose, C::indy)[0].path.boundingRect().center(), {50, 52.5});
}

TEST(CostumeParts, CountsThatGrowWithTheNeck)
{
    struct Row {
        C character;
        int flowers, tieStripes, scarfStripes;
        qreal tieLength;
    };
    const Row rows[] = {
        {C::tiny, 6, 0, 5, 8},     // neck 20, neckY 86
        {C::pinky, 6, 2, 4, 18},   // neck 17, neckY 74
        {C::purl, 7, 1, 7, 14},    // neck 28
        {C::crumb, 7, 1, 8, 12},   // neck 30
        {C::razare, 8, 1, 9, 14},  // neck 33
        {C::whorl, 8, 1, 9, 11},   // neck 35
        {C::knox, 9, 1, 10, 10},   // neck 37, neckY 84
        {C::indy, 6, 2, 5, 18},    // neckY 68
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Mascot::rawValue(row.character).toStdString());
        const CostumeFit fit(row.character);
        EXPECT_EQ(costumeParts(Costume::lei, row.character).size(), 2 * row.flowers);
        const auto tie = costumeParts(Costume::tie, row.character);
        EXPECT_EQ(subpaths(tie[1].path), row.tieStripes);
        EXPECT_NEAR(tie[0].path.boundingRect().bottom(), fit.neckY - 2 + row.tieLength, 1e-9);
        EXPECT_EQ(subpaths(costumeParts(Costume::scarf, row.character)[2].path), row.scarfStripes);
        // The boa: one puff per point, neck + 2 of them, and three at each hanging end.
        const auto boa = costumeParts(Costume::featherBoa, row.character);
        EXPECT_EQ(subpaths(boa[0].path) + subpaths(boa[1].path) - 6, int(fit.neck) + 2);
    }
}

TEST(CostumeParts, TheScarfOnTinyRazareAndKnox)
{
    struct Row {
        C character;
        qreal first, last;
    };
    for (const Row& row : {Row{C::tiny, 34, 62}, Row{C::razare, 21, 77}, Row{C::knox, 17, 80}}) {
        const QPainterPath stripes = costumeParts(Costume::scarf, row.character)[2].path;
        EXPECT_NEAR(stripes.elementAt(0).x, row.first, 1e-9);
        EXPECT_NEAR(stripes.elementAt(stripes.elementCount() - 2).x, row.last, 1e-9);
    }
    // On tiny the hanging end is only 6 long: from 88 down to 94 and 95.
    const QPainterPath end = costumeParts(Costume::scarf, C::tiny)[0].path;
    EXPECT_NEAR(end.boundingRect().top(), 88, 1e-9);
    EXPECT_TRUE(hasPoint(end, {61 + 7, 94}));
    EXPECT_TRUE(hasPoint(end, {52 + 7, 95}));
}

TEST(CostumeParts, FacesFittedToEyesAndMouth)
{
    // The beard's jaw is held at 86; its chin puff of 13 sits 2 above the jaw.
    struct Beard {
        C character;
        qreal jaw;
    };
    for (const Beard& row : {Beard{C::whorl, 86}, {C::knox, 86}, {C::tiny, 86}, {C::gramps, 86}, {C::razare, 85}}) {
        const QList<QPointF> puffs = centres(costumeParts(Costume::beard, row.character)[0].path);
        ASSERT_EQ(puffs.size(), 10);
        expectNear(puffs.back(), {50, row.jaw - 2}, 1e-6);
        // The nine puffs run from one cheek to the other, with the curve's control below the jaw.
        const qreal y0 = Mascot::mouthY(row.character) - 5;
        expectNear(puffs[4], {50, 0.5 * y0 + 0.5 * (row.jaw + 6)}, 1e-6);
    }
    // Beard width: 0.85 of the side, 14 at the least (never reached by the cast): pinky 14.45.
    EXPECT_NEAR(centres(costumeParts(Costume::beard, C::pinky)[0].path).front().x(), 50 - 14.45, 1e-6);

    // The mustache's tips, M = max(9, 0.85 eye width) out from 47 and 53.
    struct Mustache {
        C character;
        qreal M;
    };
    for (const Mustache& row : {Mustache{C::pinky, 9}, Mustache{C::razare, 11.05}}) {
        const QPainterPath path = costumeParts(Costume::mustache, row.character)[0].path;
        const qreal L = Mascot::mouthY(row.character) - 4.5;
        EXPECT_TRUE(hasPoint(path, {47 - row.M, L - 2.5}));
        EXPECT_TRUE(hasPoint(path, {53 + row.M, L - 2.5}));
        EXPECT_EQ(subpaths(path), 2);
    }

    // Star shades: R = min(gap/2 − 0.5, 0.9 eye width), so the stars never meet.
    struct Shades {
        C character;
        qreal R;
    };
    for (const Shades& row : {Shades{C::razare, 10.5}, Shades{C::pinky, 7}}) {
        const CostumeFit fit(row.character);
        const QPainterPath stars = costumeParts(Costume::starShades, row.character)[0].path;
        expectNear(stars.elementAt(0), {fit.eyeXs[0], fit.eyeY - row.R});
        EXPECT_LT(stars.toSubpathPolygons()[0].boundingRect().right(), 50);
    }
}

TEST(CostumeParts, PendantsHeldAboveTheBottom)
{
    const auto centreY = [](Costume costume, C character, int part) {
        return costumeParts(costume, character)[part].path.boundingRect().center().y();
    };
    EXPECT_NEAR(centreY(Costume::nazarBead, C::tiny, 1), 87, 1e-6);  // not 89.5
    EXPECT_NEAR(centreY(Costume::nazarBead, C::razare, 1), 83.5, 1e-6);
    EXPECT_NEAR(centreY(Costume::medal, C::tiny, 2), 86, 1e-6);      // not 93
    EXPECT_NEAR(centreY(Costume::medal, C::razare, 2), 86, 1e-6);
    EXPECT_NEAR(centreY(Costume::medal, C::indy, 2), 75, 1e-6);
    EXPECT_NEAR(centreY(Costume::silverCoin, C::tiny, 1), 86, 1e-6);  // not 93.5
    EXPECT_NEAR(centreY(Costume::goldCoin, C::tiny, 1), 86, 1e-6);
    EXPECT_NEAR(centreY(Costume::goldCoin, C::indy, 1), 75.5, 1e-6);
    for (const C character : Mascot::allCharacters()) {
        const qreal cardTop = costumeParts(Costume::lanyard, character)[1].path.boundingRect().top();
        const bool held = character == C::whorl || character == C::knox || character == C::gramps ||
                          character == C::crumb || character == C::tiny;
        EXPECT_NEAR(cardTop, held ? 82 : CostumeFit(character).neckY + 1, 1e-6) << Mascot::rawValue(character).toStdString();
    }
}

TEST(CostumeParts, OddButIntended)
{
    // The laurel's right sprig mirrors the left leaf for leaf, the two leaves of each point swapped.
    const QList<QPointF> leaves = centres(costumeParts(Costume::laurel, C::razare)[0].path);
    ASSERT_EQ(leaves.size(), 28);
    for (int i = 0; i < 7; ++i) {
        expectNear(leaves[14 + 2 * i], {100 - leaves[2 * i + 1].x(), leaves[2 * i + 1].y()}, 1e-6);
        expectNear(leaves[14 + 2 * i + 1], {100 - leaves[2 * i].x(), leaves[2 * i].y()}, 1e-6);
    }
    // On razare the left sprig runs from (16, 40) to (47, 22): each pair of leaves straddles its
    // point, pointing along the curve, 2.4 · cos 0.6 ahead of it.
    const QList<QPointF> sprig = CostumeShapes::along({16, 40}, {14, 23}, {47, 22}, 7);
    const auto ahead = [](QPointF from, QPointF to) {
        const QPointF d = to - from;
        return d / std::hypot(d.x(), d.y()) * 2.4 * std::cos(0.6);
    };
    expectNear((leaves[0] + leaves[1]) / 2, sprig[0] + ahead(sprig[0], sprig[1]), 1e-6);
    expectNear((leaves[12] + leaves[13]) / 2, sprig[6] + ahead(sprig[5], sprig[6]), 1e-6);

    // The propeller cap's peak starts at x = 48 whatever the width: it is not centred.
    for (const C character : {C::pinky, C::razare, C::knox}) {
        const QRectF peak = costumeParts(Costume::propellerCap, character)[0].path.boundingRect();
        EXPECT_NEAR(peak.left(), 48, 1e-9);
        EXPECT_NEAR(peak.width(), 0.36 * CostumeFit(character).hatWidth + 9, 1e-9);
    }

    // Neck costumes read only the neck: gummy and purl wear them identically.
    for (const Costume costume : Costume::allCases())
        if (costume.slot() == Costume::Slot::neck) {
            EXPECT_EQ(costumeParts(costume, C::gummy), costumeParts(costume, C::purl)) << costume.rawValue().toStdString();
        }
}

TEST(CostumeParts, LampsDrawNothingAndEveryListIsStable)
{
    int lamps = 0;
    for (const Costume costume : Costume::allCases())
        for (const C character : Mascot::allCharacters()) {
            const auto parts = costumeParts(costume, character);
            if (costume.slot() == Costume::Slot::lamp) {
                ++lamps;
                EXPECT_TRUE(parts.isEmpty());
            } else {
                EXPECT_FALSE(parts.isEmpty());
            }
            EXPECT_EQ(costumeParts(costume, character), parts);
        }
    EXPECT_EQ(lamps, 11 * Mascot::characterCount);
}

TEST(CostumeParts, FrontAndBehind)
{
    // Turned away, only the scarf's wrap and stripes, the cape's body, the lei and the boa remain
    // of the neck; the cape's body alone lies behind; eye and face pieces carry no flag of their own.
    for (const C character : Mascot::allCharacters()) {
        for (const Costume costume : Costume::allCases()) {
            const auto parts = costumeParts(costume, character);
            QList<int> seenFromBehind;
            for (int i = 0; i < parts.size(); ++i) {
                if (!parts[i].front)
                    seenFromBehind.append(i);
                EXPECT_EQ(parts[i].behind, costume == Costume::cape && i == 0);
            }
            const auto slot = costume.slot();
            if (slot == Costume::Slot::eyes || slot == Costume::Slot::face) {
                EXPECT_EQ(seenFromBehind.size(), parts.size());
            } else if (slot == Costume::Slot::neck) {
                QList<int> expected;
                if (costume == Costume::scarf)
                    expected = {1, 2};
                else if (costume == Costume::cape)
                    expected = {0};
                else if (costume == Costume::lei || costume == Costume::featherBoa)
                    for (int i = 0; i < parts.size(); ++i)
                        expected.append(i);
                EXPECT_EQ(seenFromBehind, expected) << costume.rawValue().toStdString();
            }
        }
    }
    // On the head, only the bunny's inner ears and the pirate's skull and bones face front.
    const auto pirate = costumeParts(Costume::pirateHat, C::razare);
    EXPECT_FALSE(pirate[0].front);
    EXPECT_FALSE(pirate[1].front);
    EXPECT_TRUE(pirate[2].front && pirate[3].front && pirate[4].front);
    const auto bunny = costumeParts(Costume::bunnyEars, C::razare);
    EXPECT_FALSE(bunny[1].front);
    EXPECT_TRUE(bunny[2].front);
}

// Every costume on every character: finite paths, inside the box widened by a margin (hats rise
// above the box on the tallest heads), filled by the non-zero rule, strokes with a width.
TEST(CostumeParts, EveryCostumeOnEveryCharacterIsSound)
{
    const QRectF widened = QRectF(0, 0, 100, 100).adjusted(-5, -20, 5, 5);
    for (const Costume costume : Costume::allCases())
        for (const C character : Mascot::allCharacters())
            for (const CostumePart& part : costumeParts(costume, character)) {
                SCOPED_TRACE(testing::Message() << costume.rawValue().toStdString() << " on "
                                                << Mascot::rawValue(character).toStdString());
                EXPECT_EQ(part.path.fillRule(), Qt::WindingFill);
                EXPECT_TRUE(part.fill || part.stroke);
                EXPECT_EQ(part.stroke.has_value(), part.line > 0);
                for (int i = 0; i < part.path.elementCount(); ++i) {
                    const auto e = part.path.elementAt(i);
                    ASSERT_TRUE(std::isfinite(e.x) && std::isfinite(e.y));
                }
                if (!part.path.isEmpty()) {
                    // Edge by edge: a straight stroke's bounds have no width.
                    const QRectF bounds = part.path.boundingRect();
                    EXPECT_TRUE(bounds.left() >= widened.left() && bounds.right() <= widened.right() &&
                                bounds.top() >= widened.top() && bounds.bottom() <= widened.bottom())
                        << bounds.left() << " " << bounds.top() << " " << bounds.right() << " " << bounds.bottom();
                }
            }
}

} // namespace
