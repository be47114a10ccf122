#include "FigureTestSupport.h"

#include "ui/Palette.h"

#include <QTransform>

using namespace figuretest;
using Paint = MascotFigure::Paint;
using C = MascotCharacter;

namespace {

const MascotFigure razare(C::razare);

// The start, control and end of a quadratic curve starting at element `start`. A path keeps a
// quadratic as the cubic with the first control two thirds of the way to the quadratic's one.
struct Curve {
    QPointF from, control, to;
};
Curve curve(const QPainterPath& path, int start = 0)
{
    const QPointF from = path.elementAt(start), first = path.elementAt(start + 1);
    return {from, from + 1.5 * (first - from), path.elementAt(start + 3)};
}

::testing::AssertionResult samePoint(QPointF actual, QPointF expected)
{
    if (near(actual.x(), expected.x(), 1e-9) && near(actual.y(), expected.y(), 1e-9))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x() << ", " << actual.y() << ") is not (" << expected.x()
                                         << ", " << expected.y() << ")";
}

} // namespace

// Each row is the character's face geometry; every feature must be placed from it.
TEST(FigureFeatures, EveryFeatureFollowsTheFaceTable)
{
    const struct {
        C character;
        qreal d, w, h, cy, mw, my, bY, cB, L, W, Y;
    } rows[] = {
        {C::razare, 11, 13, 15, 56, 8.5, 71, 65, 22, 11, 13, 87},   {C::indy, 8.5, 11, 13, 45, 6.5, 58, 52, 16, 10, 9, 88},
        {C::whorl, 11, 13, 15, 61, 8.5, 76, 70, 24, 12, 14, 86},    {C::capper, 9, 11, 13, 58, 7, 71, 65, 16, 10, 10, 88},
        {C::pinky, 7.5, 10, 12, 58, 6, 70, 64, 32, 5.5, 7, 90.5},   {C::polly, 9.5, 12, 14, 55, 7.5, 69, 63, 14, 11, 11, 87},
        {C::knox, 12, 13, 14, 61, 10, 76, 70, 32, 12, 15, 87},      {C::rubbie, 10, 12, 14, 50, 8, 64, 58, 20, 11, 12, 77},
        {C::tiny, 9, 12, 14, 63, 5.5, 77, 71, 44, 9, 9, 88.5},      {C::gramps, 10, 12, 12, 58, 8, 74, 68, 26, 11, 12, 87},
        {C::inky, 10, 12, 14, 52, 8, 67, 61, 20, 10, 11, 80},       {C::robo, 11, 13, 13, 52, 9, 68, 62, 24, 10, 12, 89},
        {C::goldie, 10.5, 13, 15, 54, 8.5, 69, 63, 22, 11, 12, 87}, {C::gummy, 11, 13, 15, 54, 8.5, 70, 64, 26, 11, 12, 87},
        {C::purl, 10.5, 12, 14, 55, 8, 70, 64, 18, 9, 11, 79.5},    {C::crumb, 11, 13, 14, 55, 8.5, 70, 64, 30, 11, 13, 88},
        {C::pixel, 10.5, 12, 14, 54, 8, 70, 64, 20, 10, 11, 88},    {C::boo, 10.5, 12, 15, 50, 7.5, 65, 59, 20, 10, 12, 84},
        {C::marble, 11, 13, 15, 54, 8.5, 70, 64, 18, 10, 12, 80},
    };
    ASSERT_EQ(std::size(rows), size_t(Mascot::characterCount));
    for (const auto& r : rows) {
        SCOPED_TRACE(Mascot::rawValue(r.character).toStdString());
        const MascotFigure f(r.character);
        EXPECT_EQ(f.eyeXs()[0], 50 - r.d);
        EXPECT_EQ(f.eyeXs()[1], 50 + r.d);
        EXPECT_TRUE(sameRect(f.eyeWhite(50 - r.d, 0), {50 - r.d - r.w / 2, r.cy - r.h / 2, r.w, r.h}));
        const Curve mouth = curve(f.mouthLine(0));
        EXPECT_TRUE(samePoint(mouth.from, QPointF(50 - r.mw, r.my)));
        EXPECT_TRUE(samePoint(mouth.to, QPointF(50 + r.mw, r.my)));
        EXPECT_EQ(f.blush(-1).top(), r.bY);
        EXPECT_EQ(f.blush(1), QRectF(50 + r.d + 4 - 5, r.bY, 10, 5));
        EXPECT_EQ(f.crown().boundingRect(), QRectF(36, r.cB - 16, 28, 16));
        EXPECT_EQ(f.backCrease().elementAt(0), QPointF(50, r.Y - r.L));  // the crease starts L above Y
        EXPECT_NEAR(f.backCrease().boundingRect().width(), 2 * r.W, 1e-9);
        EXPECT_EQ(f.droolStart(), QPointF(50 + 0.55 * r.mw, r.my + 3));
    }
}

TEST(FigureFeatures, EyeWhitesCloseFromTheTopDown)
{
    EXPECT_TRUE(sameRect(razare.eyeWhite(39, 1), {32.5, 63.5, 13, 0.6}));
    EXPECT_TRUE(sameRect(razare.eyeWhite(39, 0), {32.5, 48.5, 13, 15}));
    EXPECT_TRUE(sameRect(razare.eyeWhite(39, 0.5), {32.5, 56, 13, 7.5}));
}

TEST(FigureFeatures, PupilsFollowTheGazeAndStayInTheWhite)
{
    const QRectF open = razare.eyeWhite(39, 0);
    EXPECT_TRUE(sameRect(razare.pupil(open, 39, {0, 0}, 0), {35.1, 52.1, 7.8, 7.8}));
    // Looking right reaches w/2 − r − 0.15 to the side.
    EXPECT_NEAR(razare.pupil(open, 39, {1, 0}, 0).center().x(), 39 + 6.5 - 3.9 - 0.15, 1e-9);
    // A dull stare drifts both pupils toward the centre line, and sinks.
    EXPECT_GT(razare.pupil(open, 39, {0, 0}, 1).center().x(), 39);
    EXPECT_LT(razare.pupil(open, 61, {0, 0}, 1).center().x(), 61);
    EXPECT_GT(razare.pupil(open, 39, {0, 0}, 1).center().y(), 56);
    // A nearly shut eye pins a tiny pupil to its sliver, whatever the gaze.
    const QRectF shut = razare.eyeWhite(39, 1);
    for (const QPointF look : {QPointF(0, -1), QPointF(0, 1), QPointF(1, 1)}) {
        const QRectF pupil = razare.pupil(shut, 39, look, 0);
        EXPECT_NEAR(pupil.width(), 0.6, 1e-9);
        EXPECT_GE(pupil.top(), shut.top() - 1e-9);
        EXPECT_LE(pupil.bottom(), shut.bottom() + 1e-9);
    }
}

TEST(FigureFeatures, ClosedEyesBagsAndBrows)
{
    const Curve happy = curve(razare.shutEye(39, true)), sagging = curve(razare.shutEye(39, false));
    EXPECT_TRUE(samePoint(happy.from, QPointF(39 - 13 / 2.4, 58)));
    EXPECT_TRUE(samePoint(happy.control, QPointF(39, 50)));
    EXPECT_TRUE(samePoint(sagging.control, QPointF(39, 62.5)));
    const Curve bag = curve(razare.bag(39));
    EXPECT_TRUE(samePoint(bag.from, QPointF(39 - 0.38 * 13, 65)));
    EXPECT_TRUE(samePoint(bag.control, QPointF(39, 68.5)));

    // The base line is cy − h/2 − 3.5 = 45 for razare; the brow runs from the outer end inward.
    const qreal base = 45;
    const Curve flat = curve(razare.brow(-1, 0));
    EXPECT_TRUE(samePoint(flat.from, QPointF(34, base)));
    EXPECT_TRUE(samePoint(flat.to, QPointF(44, base)));
    EXPECT_TRUE(samePoint(flat.control, QPointF(39, base)));
    const Curve raised = curve(razare.brow(-1, 1));
    EXPECT_NEAR(raised.from.y(), base - 3, 1e-9);
    EXPECT_NEAR(raised.to.y(), base - 3, 1e-9);
    EXPECT_NEAR(raised.control.y(), base - 5, 1e-9);
    const Curve knitted = curve(razare.brow(1, -1));
    EXPECT_TRUE(samePoint(knitted.from, QPointF(66, base + 1.5)));  // outer end down
    EXPECT_TRUE(samePoint(knitted.to, QPointF(56, base - 3)));      // inner end up
    EXPECT_TRUE(samePoint(knitted.control, QPointF(61, base - 3)));
}

TEST(FigureFeatures, Mouths)
{
    EXPECT_TRUE(samePoint(curve(razare.mouthLine(1)).control, QPointF(50, 78)));
    EXPECT_TRUE(samePoint(curve(razare.mouthLine(-1)).control, QPointF(50, 64)));
    // Open 0, smile 0: a lens 0.7 mw wide each side, upper control 1 above, lower 2 below.
    const QPainterPath lens = razare.mouthOpen(0, 0);
    const qreal q = 0.7 * 8.5;
    const Curve upper = curve(lens, 0), lower = curve(lens, 3);
    EXPECT_TRUE(samePoint(upper.from, QPointF(50 - q, 71)));
    EXPECT_TRUE(samePoint(upper.control, QPointF(50, 70)));
    EXPECT_TRUE(samePoint(upper.to, QPointF(50 + q, 71)));
    EXPECT_TRUE(samePoint(lower.control, QPointF(50, 73)));
    EXPECT_TRUE(samePoint(lower.to, QPointF(50 - q, 71)));
}

TEST(FigureFeatures, TheTapeIsNeverShorterThan19)
{
    const struct {
        C character;
        qreal length;
    } rows[] = {{C::indy, 19}, {C::pinky, 19}, {C::tiny, 19}, {C::knox, 29}, {C::razare, 2.9 * 8.5}};
    for (const auto& row : rows) {
        const MascotFigure f(row.character);
        const QList<QPolygonF> strips = f.tape().toSubpathPolygons();
        ASSERT_EQ(strips.size(), 2);
        const QPointF centre(50, f.mouthLine(0).elementAt(0).y + 0.5);
        for (int i = 0; i < 2; ++i) {
            // Turned back level, each strip is the length long and 6.8 high.
            QTransform back;
            back.translate(centre.x(), centre.y());
            back.rotateRadians(i == 0 ? 0.2 : -0.2);
            back.translate(-centre.x(), -centre.y());
            const QRectF level = back.map(strips[i]).boundingRect();
            EXPECT_NEAR(level.width(), row.length, 1e-6) << Mascot::rawValue(row.character).toStdString();
            EXPECT_NEAR(level.height(), 6.8, 1e-6);
        }
    }
}

TEST(FigureFeatures, PixelsBackCreaseIsStepped)
{
    const QPainterPath crease = MascotFigure(C::pixel).backCrease();
    EXPECT_EQ(subpaths(crease), 3);
    for (int i = 0; i < crease.elementCount(); ++i)
        EXPECT_FALSE(crease.elementAt(i).isCurveTo());
    EXPECT_EQ(subpaths(razare.backCrease()), 3);
}

TEST(FigureFeatures, PaintColours)
{
    const QColor pupil = MascotFigure::pupilColor();
    EXPECT_NEAR(pupil.redF(), 0.1, 1e-4);
    EXPECT_EQ(pupil.red(), pupil.blue());
    EXPECT_EQ(pupil.alphaF(), 1);
    EXPECT_EQ(MascotFigure::ink(), QColor::fromRgbF(0, 0, 0, 0.6f));
    EXPECT_EQ(MascotFigure::blushColor(), QColor::fromRgbF(1, 0.55f, 0.62f, 0.5f));
    EXPECT_EQ(MascotFigure::gold(), QColor::fromRgbF(0.96f, 0.76f, 0.29f));
    const Palette& mint = Palette::mint();
    EXPECT_EQ(MascotFigure::color(Paint::ring, mint, Shade::light), MascotFigure::gold());
    EXPECT_EQ(MascotFigure::color(Paint::glove, mint, Shade::light), QColor(0xF2, 0xC2, 0x30));
    EXPECT_EQ(MascotFigure::color(Paint::glove, mint, Shade::dark), QColor(0xE6, 0xB4, 0x27));
    EXPECT_EQ(MascotFigure::color(Paint::sheet, mint, Shade::dark), QColor(0xE9, 0xE9, 0xF1));
    EXPECT_EQ(MascotFigure::color(Paint::nail, mint, Shade::dark), QColor::fromRgbF(1, 1, 1, 0.72f));

    // Only skin and hat follow the palette: every other paint is the same in any two.
    const Palette& other = Palette::grape();
    ASSERT_NE(mint.accent, other.accent);
    ASSERT_NE(mint.highlight, other.highlight);
    for (int i = 0; i < MascotFigure::paintCount; ++i) {
        const auto paint = Paint(i);
        if (paint == Paint::skin || paint == Paint::hat)
            continue;
        for (const Shade shade : {Shade::light, Shade::dark})
            EXPECT_EQ(MascotFigure::color(paint, mint, shade), MascotFigure::color(paint, other, shade)) << i;
    }
    EXPECT_EQ(MascotFigure::color(Paint::skin, other, Shade::dark), other.accent.resolve(Shade::dark));
    EXPECT_EQ(MascotFigure::color(Paint::hat, other, Shade::light), other.highlight.resolve(Shade::light));
    EXPECT_EQ(MascotFigure::color(Paint::skin, mint, Shade::light), mint.accent.resolve(Shade::light));
    EXPECT_EQ(MascotFigure::color(Paint::hat, mint, Shade::dark), mint.highlight.resolve(Shade::dark));
}
