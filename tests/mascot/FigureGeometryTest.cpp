#include "FigureTestSupport.h"

#include <QtMath>

using namespace figuretest;
using Paint = MascotFigure::Paint;
using Facing = MascotFigure::Facing;
using C = MascotCharacter;

namespace {

QList<MascotFigure::Part> partsOf(C character)
{
    return MascotFigure(character).parts();
}

} // namespace

TEST(FigureGeometry, EveryCharacterHasItsFixedNumberOfParts)
{
    const struct {
        C character;
        int parts;
    } rows[] = {{C::razare, 5}, {C::indy, 9}, {C::whorl, 5}, {C::capper, 4},  {C::pinky, 6}, {C::polly, 5},
                {C::knox, 5},   {C::rubbie, 4}, {C::tiny, 6}, {C::gramps, 10}, {C::inky, 6},  {C::robo, 8},
                {C::goldie, 8}, {C::gummy, 5}, {C::purl, 6}, {C::crumb, 6},   {C::pixel, 5}, {C::boo, 5},
                {C::marble, 10}};
    ASSERT_EQ(std::size(rows), size_t(Mascot::characterCount));
    for (const auto& row : rows) {
        const auto parts = partsOf(row.character);
        EXPECT_EQ(parts.size(), row.parts) << Mascot::rawValue(row.character).toStdString();
        for (const MascotFigure::Part& part : parts) {
            EXPECT_FALSE(part.path.isEmpty());
            EXPECT_EQ(part.path.fillRule(), Qt::WindingFill);
        }
        // Every figure stands on the ground line (boo's hem only dips to 92.5 between scallops).
        qreal bottom = 0;
        for (const MascotFigure::Part& part : parts)
            bottom = std::max(bottom, part.path.boundingRect().bottom());
        EXPECT_NEAR(bottom, row.character == C::boo ? 92.5 : 94, 1e-6) << Mascot::rawValue(row.character).toStdString();
    }
}

TEST(FigureGeometry, OrderOfTheBodyParts)
{
    const auto has = [](C character, Paint paint) {
        const auto parts = partsOf(character);
        return std::any_of(parts.begin(), parts.end(), [&](const auto& part) { return part.paint == paint; });
    };
    EXPECT_FALSE(has(C::whorl, Paint::nail));  // seen from the pad
    // Hair first, so that the body covers its roots.
    for (const C character : {C::knox, C::tiny}) {
        const auto parts = partsOf(character);
        EXPECT_EQ(parts[0].paint, Paint::hair);
        EXPECT_TRUE(parts[0].line.has_value());
        EXPECT_EQ(parts[1].paint, Paint::skin);
    }
    // The pompom first, under purl's knitted body.
    EXPECT_EQ(partsOf(C::purl)[0].paint, Paint::pompom);
    EXPECT_EQ(partsOf(C::purl)[2].paint, Paint::wool);
    // rubbie is all glove, and its crease runs round the cuff.
    EXPECT_FALSE(has(C::rubbie, Paint::skin));
    EXPECT_EQ(partsOf(C::rubbie)[3].facing, Facing::either);
    // capper's hat is its own paint; the skin and the hat are the only parts the palette colours.
    EXPECT_TRUE(has(C::capper, Paint::hat));
}

TEST(FigureGeometry, TheSparkleIsAFivePointedStar)
{
    const QPainterPath star = MascotFigure::sparkle({31, 72}, 4);
    ASSERT_EQ(subpaths(star), 1);
    ASSERT_GE(star.elementCount(), 10);
    EXPECT_NEAR(point(star, 0).x(), 31, 1e-9);
    EXPECT_NEAR(point(star, 0).y(), 68, 1e-9);
    EXPECT_NEAR(point(star, 1).x(), 31 + 1.8 * 0.587785, 1e-5);
    EXPECT_NEAR(point(star, 1).y(), 72 - 1.8 * 0.809017, 1e-5);
    EXPECT_NEAR(point(star, 2).x(), 31 + 4 * 0.951057, 1e-5);
    EXPECT_NEAR(point(star, 2).y(), 72 - 4 * 0.309017, 1e-5);
    // inky wears exactly that star as a tattoo on its front.
    const auto inky = partsOf(C::inky);
    EXPECT_EQ(inky[4].path, star);
    EXPECT_EQ(inky[4].paint, Paint::tattoo);
    EXPECT_EQ(inky[4].facing, Facing::front);
}

TEST(FigureGeometry, TheHeartIsCentredWithItsTipDown)
{
    const QRectF bounds = MascotFigure::heart(10).boundingRect();
    EXPECT_NEAR(bounds.bottom(), 3.2, 1e-9);  // the tip
    EXPECT_NEAR(bounds.center().x(), 0, 1e-9);
    EXPECT_NEAR(bounds.width(), 10, 1e-9);
    EXPECT_LT(bounds.top(), -2);
}

TEST(FigureGeometry, WhorlsRidgesArchOverThePad)
{
    const auto parts = partsOf(C::whorl);
    const qreal radii[] = {16, 23, 30, 36.5};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(parts[i].paint, Paint::ridge);
        EXPECT_EQ(parts[i].line, 2.2);
        EXPECT_EQ(parts[i].facing, Facing::front);
        EXPECT_EQ(parts[i].path.elementCount(), 25);
        // The top of each arch lies over (50, 62), flattened by 0.92.
        EXPECT_NEAR(parts[i].path.boundingRect().top(), 62 - 0.92 * radii[i - 1], 0.05);
    }
    const QPainterPath outer = parts[4].path;
    const QPointF first = point(outer, 0), last = point(outer, 24);
    EXPECT_NEAR(first.x(), 14.3, 0.05);
    EXPECT_NEAR(first.y(), 55.0, 0.05);
    EXPECT_NEAR(first.x(), 50 + 36.5 * std::cos(qDegreesToRadians(192.0)), 1e-9);
    EXPECT_NEAR(last.x(), 100 - first.x(), 1e-9);  // its mirror image
    EXPECT_NEAR(last.y(), first.y(), 1e-9);
}

TEST(FigureGeometry, IndysPlasterIsTiltedOnTheFront)
{
    const auto parts = partsOf(C::indy);
    for (int i = 6; i <= 8; ++i)
        EXPECT_EQ(parts[i].facing, Facing::front);
    EXPECT_EQ(parts[6].paint, Paint::bandage);
    // Centred on (63, 54) and turned, so it is taller than its 6 points.
    const QRectF plaster = parts[6].path.boundingRect();
    EXPECT_NEAR(plaster.center().x(), 63, 1e-6);
    EXPECT_NEAR(plaster.center().y(), 54, 1e-6);
    EXPECT_GT(plaster.height(), 8);
}

TEST(FigureGeometry, MaterialCharactersShowTheirSides)
{
    const auto robo = partsOf(C::robo);
    EXPECT_EQ(robo[3].facing, Facing::front);  // face plate
    EXPECT_EQ(robo[4].facing, Facing::front);  // its shine
    EXPECT_EQ(robo[5].facing, Facing::back);   // the vent
    EXPECT_EQ(subpaths(robo[5].path), 3);
    EXPECT_EQ(subpaths(robo[7].path), 4);      // rivets

    // crumb's spots: 19 dark and 8 light at the edge, 12 and 6 in the middle, seen from behind.
    const auto crumb = partsOf(C::crumb);
    const struct {
        int part, spots;
        Paint paint;
        Facing facing;
    } spots[] = {{2, 19, Paint::crumbDark, Facing::either}, {3, 8, Paint::crumbLight, Facing::either},
                 {4, 12, Paint::crumbDark, Facing::back},   {5, 6, Paint::crumbLight, Facing::back}};
    for (const auto& s : spots) {
        EXPECT_EQ(subpaths(crumb[s.part].path), s.spots) << s.part;
        EXPECT_EQ(crumb[s.part].paint, s.paint);
        EXPECT_EQ(crumb[s.part].facing, s.facing);
    }
}

TEST(FigureGeometry, PurlsRibbingHasElevenStrokesFrom26To74)
{
    const auto purl = partsOf(C::purl);
    const QPainterPath ribbing = purl[5].path;
    ASSERT_EQ(subpaths(ribbing), 11);
    EXPECT_NEAR(point(ribbing, 0).x(), 26, 1e-9);
    EXPECT_NEAR(point(ribbing, 2 * 10).x(), 74, 1e-9);
    EXPECT_NEAR(ribbing.boundingRect().right(), 74, 1e-9);
    EXPECT_EQ(subpaths(purl[3].path), 5 + 6 + 7);  // knit stitches in three rows
    EXPECT_EQ(subpaths(purl[0].path), 12);         // the pompom's fuzz
}

TEST(FigureGeometry, ClosedOutlinesAreStrokedPartsOfTheirOwn)
{
    // boo's outline and marble's body, nail and plinth: filled, then the same shape outlined.
    const struct {
        C character;
        int fill, outline;
        qreal line;
    } rows[] = {{C::boo, 0, 1, 1.3}, {C::marble, 0, 1, 1}, {C::marble, 3, 4, 0.8}, {C::marble, 7, 8, 1}};
    for (const auto& row : rows) {
        const auto parts = partsOf(row.character);
        EXPECT_FALSE(parts[row.fill].line.has_value());
        EXPECT_EQ(parts[row.outline].line, row.line);
        EXPECT_EQ(parts[row.outline].path, parts[row.fill].path);
    }
}

TEST(FigureGeometry, PixelIsMadeOfStraightEdgesOnly)
{
    for (const MascotFigure::Part& part : partsOf(C::pixel))
        for (int i = 0; i < part.path.elementCount(); ++i)
            EXPECT_FALSE(part.path.elementAt(i).isCurveTo());
}
