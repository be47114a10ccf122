#include "FigureTestSupport.h"
#include "RecordingDevice.h"

#include "mascot/CostumeParts.h"
#include "mascot/MascotCanvas.h"
#include "ui/Palette.h"

#include <QPainter>

using namespace figuretest;
using C = MascotCharacter;
using Mood = MascotState::Mood;
using Kind = Recorded::Kind;

namespace {

const Palette& palette = Palette::mint();
const QColor skin = palette.accent.resolve(Shade::light);

QList<Recorded> record(const MascotCanvas& canvas, QSizeF size = {100, 100})
{
    RecordingDevice device(size.toSize());
    QPainter painter(&device);
    canvas.paint(painter, size, palette, Shade::light);
    painter.end();
    EXPECT_EQ(device.texts(), 0);  // every text is drawn as a path, the same at any size
    return device.log();
}

QList<Recorded> record(const MascotDrawing& drawing)
{
    RecordingDevice device(QSize(100, 100));
    QPainter painter(&device);
    drawing.draw(painter);
    painter.end();
    return device.log();
}

MascotCanvas canvasOf(C character, MascotState state = {})
{
    MascotCanvas canvas;
    canvas.character = character;
    canvas.state = state;
    return canvas;
}

MascotState stateWith(Mood mood, double fatigue = 0, int streak = 0)
{
    MascotState state;
    state.mood = mood;
    state.fatigue = fatigue;
    state.streak = streak;
    return state;
}

// Where the first fill or stroke of exactly this path is, or -1.
qsizetype indexOf(const QList<Recorded>& log, const QPainterPath& path, std::optional<Kind> kind = {})
{
    for (qsizetype i = 0; i < log.size(); ++i)
        if (log[i].path == path && (!kind || log[i].kind == *kind))
            return i;
    return -1;
}
qsizetype indexOf(const QList<Recorded>& log, const QColor& colour, Kind kind)
{
    for (qsizetype i = 0; i < log.size(); ++i)
        if (log[i].colour == colour && log[i].kind == kind)
            return i;
    return -1;
}
qsizetype count(const QList<Recorded>& log, const QColor& colour, Kind kind)
{
    return std::count_if(log.begin(), log.end(), [&](const Recorded& r) { return r.colour == colour && r.kind == kind; });
}
bool sameDrawing(const QList<Recorded>& a, const QList<Recorded>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].path != b[i].path || a[i].colour != b[i].colour || a[i].transform != b[i].transform)
            return false;
    return true;
}

// A sulk turns the figure away for nearly its whole length; without its body the figure stays put.
MascotCanvas turnedAway(C character, QList<Costume> costumes = {}, MascotState state = {})
{
    MascotCanvas canvas = canvasOf(character, state);
    canvas.costumes = std::move(costumes);
    canvas.act = MascotAct::sulk;
    canvas.progress = 0.5;
    canvas.moves = false;
    return canvas;
}

} // namespace

TEST(MascotCanvas, PartsBehindTheBodyComeFirstFromTheFront)
{
    MascotCanvas canvas = canvasOf(C::razare);
    canvas.costumes = {Costume::cape};
    const auto log = record(canvas);
    const auto cape = Mascot::costumeParts(Costume::cape, C::razare);
    ASSERT_TRUE(cape[0].behind);
    ASSERT_TRUE(cape[1].front);
    const QPainterPath body = MascotFigure(C::razare).parts()[0].path;
    EXPECT_EQ(indexOf(log, cape[0].path), 0);
    EXPECT_EQ(indexOf(log, body, Kind::fill), 1);
    EXPECT_GT(indexOf(log, cape[1].path), indexOf(log, MascotFigure::pupilColor(), Kind::fill));  // over the face
    EXPECT_EQ(log[1].colour, skin);
}

TEST(MascotCanvas, TurnedAwayShowsTheBackAndWhatIsBehindOverIt)
{
    const QList<Costume> worn{Costume::cape, Costume::sunglasses, Costume::clownNose, Costume::topHat};
    const auto log = record(turnedAway(C::robo, worn));
    const MascotFigure robo(C::robo);

    // No face: no pupils or closed eyes, no mouth.
    EXPECT_EQ(indexOf(log, MascotFigure::pupilColor(), Kind::fill), -1);
    EXPECT_EQ(indexOf(log, MascotFigure::pupilColor(), Kind::stroke), -1);
    EXPECT_EQ(indexOf(log, MascotFigure::mouthColor(), Kind::fill), -1);
    // No eye or face costume, and no part on the front of what is worn.
    for (const Costume hidden : {Costume::sunglasses, Costume::clownNose})
        for (const CostumePart& part : Mascot::costumeParts(hidden, C::robo))
            EXPECT_EQ(indexOf(log, part.path), -1) << hidden.rawValue().toStdString();
    for (const Costume shown : {Costume::cape, Costume::topHat})
        for (const CostumePart& part : Mascot::costumeParts(shown, C::robo))
            EXPECT_EQ(indexOf(log, part.path) >= 0, !part.front) << shown.rawValue().toStdString();
    // The figure's front parts give way to its back ones.
    for (const MascotFigure::Part& part : robo.parts())
        EXPECT_EQ(indexOf(log, part.path) >= 0, part.facing != MascotFigure::Facing::front);
    // The back crease in ink, round joined; then the cloth that hangs behind, over the back.
    const qsizetype crease = indexOf(log, robo.backCrease(), Kind::stroke);
    ASSERT_GE(crease, 0);
    EXPECT_EQ(log[crease].colour, MascotFigure::ink());
    EXPECT_EQ(log[crease].pen.widthF(), 1.8);
    EXPECT_EQ(log[crease].pen.joinStyle(), Qt::RoundJoin);
    const auto cape = Mascot::costumeParts(Costume::cape, C::robo);
    EXPECT_GT(indexOf(log, cape[0].path), crease);
    EXPECT_GT(crease, indexOf(log, robo.parts()[2].path));  // the body
}

TEST(MascotCanvas, CrownForAStreakOfSevenUnlessAHatIsWorn)
{
    const QPainterPath crown = MascotFigure(C::pinky).crown();
    const auto crowned = [&](MascotCanvas canvas) {
        const auto log = record(canvas);
        const qsizetype at = indexOf(log, crown, Kind::fill);
        if (at >= 0) {
            EXPECT_EQ(log[at].colour, MascotFigure::gold());
        }
        return at >= 0;
    };
    EXPECT_TRUE(crowned(canvasOf(C::pinky, stateWith(Mood::calm, 0, 7))));
    EXPECT_FALSE(crowned(canvasOf(C::pinky, stateWith(Mood::calm, 0, 6))));
    MascotCanvas hatted = canvasOf(C::pinky, stateWith(Mood::calm, 0, 30));
    hatted.costumes = {Costume::scarf, Costume::beanie};
    EXPECT_FALSE(crowned(hatted));
    // Turned away, eyes and face costumes are hidden but the crown still yields to a hat; without
    // one, the crown shows on the back too.
    EXPECT_FALSE(crowned(turnedAway(C::pinky, {Costume::sunglasses, Costume::halo}, stateWith(Mood::calm, 0, 7))));
    EXPECT_TRUE(crowned(turnedAway(C::pinky, {Costume::sunglasses}, stateWith(Mood::calm, 0, 7))));
}

TEST(MascotCanvas, MarksOfTheMood)
{
    const QColor drool = MascotFigure::drool();
    const auto drools = [&](const QList<Recorded>& log) {
        return std::count_if(log.begin(), log.end(), [&](const Recorded& r) { return r.colour.rgb() == drool.rgb(); });
    };
    const QColor secondary = palette.secondary.resolve(Shade::light);

    // Asleep at fatigue 2: snores, no drool and no puddle.
    const auto asleep = record(canvasOf(C::gramps, stateWith(Mood::sleeping, 2)));
    EXPECT_EQ(drools(asleep), 0);
    ASSERT_EQ(count(asleep, secondary, Kind::fill), 2);
    const qsizetype z = indexOf(asleep, secondary, Kind::fill);
    EXPECT_NEAR(asleep[z].bounds.center().x(), 80, 1.5);
    EXPECT_NEAR(asleep[z + 1].bounds.center().x(), 89, 1.5);
    EXPECT_LT(asleep[z].bounds.height(), asleep[z + 1].bounds.height());

    // Fried: the puddle under everything, the strand and the falling drop.
    const auto fried = record(canvasOf(C::gramps, stateWith(Mood::exhausted, 2)));
    EXPECT_EQ(drools(fried), 3);
    EXPECT_EQ(fried[0].colour.rgb(), drool.rgb());
    EXPECT_NEAR(fried[0].colour.alphaF(), 0.85 * 0.45, 0.01);
    // ... and, exhausted, the sweat drop from the sweat point.
    const qsizetype sweat = indexOf(fried, [] {
        QColor water = MascotFigure::water();
        water.setAlphaF(0.9f);
        return water;
    }(), Kind::fill);
    ASSERT_GE(sweat, 0);
    EXPECT_EQ(fried[sweat].bounds.top(), MascotFigure(C::gramps).sweatPoint().y());

    // Turned away, the drop still falls but the strand from the mouth is hidden.
    EXPECT_EQ(drools(record(turnedAway(C::gramps, {}, stateWith(Mood::exhausted, 2)))), 2);

    // Sparkles for a celebration only when asked.
    MascotCanvas party = canvasOf(C::boo, stateWith(Mood::celebrating));
    EXPECT_EQ(count(record(party), MascotFigure::gold(), Kind::fill), 4);
    party.sparkles = false;
    EXPECT_EQ(count(record(party), MascotFigure::gold(), Kind::fill), 0);
}

TEST(MascotCanvas, AWinkShutsTheSecondEyeOnTopOfTheLids)
{
    MascotPose pose;
    pose.lids = 0.5;
    pose.wink = 0.5;
    const MascotDrawing drawing{C::razare, {}, pose, {}, {}, false, palette, Shade::light};
    const auto log = record(drawing);
    const MascotFigure razare(C::razare);
    const auto xs = razare.eyeXs();
    // The second eye is shut: its closed line in the pupil colour.
    const qsizetype shut = indexOf(log, razare.shutEye(xs[1], false), Kind::stroke);
    ASSERT_GE(shut, 0);
    EXPECT_EQ(log[shut].colour, MascotFigure::pupilColor());
    EXPECT_EQ(log[shut].pen.widthF(), 2.5);
    // The first is half closed: its white, and its lid in ink.
    QPainterPath white;
    white.addEllipse(razare.eyeWhite(xs[0], 0.5));
    EXPECT_GE(indexOf(log, white, Kind::fill), 0);
    EXPECT_EQ(indexOf(log, razare.shutEye(xs[0], false)), -1);
    const auto lids = std::count_if(log.begin(), log.end(), [](const Recorded& r) {
        return r.kind == Kind::stroke && r.colour == MascotFigure::ink() && r.pen.widthF() == 1.8;
    });
    EXPECT_EQ(lids, 1);
}

TEST(MascotCanvas, MarginKeepsSpaceAroundTheFigure)
{
    MascotCanvas canvas = canvasOf(C::razare);
    canvas.margin = 0.5;
    const auto log = record(canvas, {200, 200});
    // The body RR(17, 22, 66, 72) at half the canvas, centred.
    EXPECT_TRUE(sameRect(log[0].deviceBounds, {50 + 17, 50 + 22, 66, 72}, 1e-6));
    EXPECT_EQ(log[0].colour, skin);
    // Without a margin the box fills the canvas.
    canvas.margin = 0;
    EXPECT_TRUE(sameRect(record(canvas, {200, 200})[0].deviceBounds, {34, 44, 132, 144}, 1e-6));
}

TEST(MascotCanvas, ActsAreCaughtAtTheirPhotoMoment)
{
    const auto rest = record(canvasOf(C::indy));
    // An act without a good still draws the figure at rest.
    ASSERT_FALSE(Mascot::photoMoment(MascotAct::tilt));
    MascotCanvas canvas = canvasOf(C::indy);
    canvas.act = MascotAct::tilt;
    EXPECT_TRUE(sameDrawing(record(canvas), rest));
    // ... but the same act at a given moment is drawn.
    canvas.progress = 0.5;
    EXPECT_FALSE(sameDrawing(record(canvas), rest));

    // A hop in the air; without its movement the body stays upright and unstretched.
    canvas.act = MascotAct::hop;
    canvas.progress.reset();
    const auto hop = record(canvas);
    EXPECT_NE(hop[0].transform, rest[0].transform);
    canvas.moves = false;
    for (const Recorded& r : record(canvas))
        EXPECT_EQ(r.transform, rest[0].transform);
}

TEST(MascotCanvas, CappersLetterOnlyFromTheFront)
{
    const auto letter = [](const QList<Recorded>& log) {
        return std::count_if(log.begin(), log.end(), [](const Recorded& r) {
            return r.kind == Kind::fill && r.colour == QColor(Qt::white) && std::abs(r.bounds.center().x() - 50) < 1
                   && std::abs(r.bounds.center().y() - 27) < 3 && r.bounds.height() > 7;
        });
    };
    EXPECT_EQ(letter(record(canvasOf(C::capper))), 1);
    EXPECT_EQ(letter(record(turnedAway(C::capper))), 0);
    EXPECT_EQ(letter(record(canvasOf(C::razare))), 0);
}

TEST(MascotCanvas, StrokesAndFills)
{
    MascotCanvas canvas = canvasOf(C::boo);
    canvas.costumes = {Costume::scarf};
    const auto log = record(canvas);
    const auto parts = MascotFigure(C::boo).parts();
    // The closed outline is only stroked as its own part, after its fill.
    EXPECT_EQ(indexOf(log, parts[0].path, Kind::fill) + 1, indexOf(log, parts[1].path, Kind::stroke));
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [&](const Recorded& r) { return r.path == parts[0].path; }), 2);
    for (const Recorded& r : log) {
        if (r.kind != Kind::stroke)
            continue;
        EXPECT_EQ(r.pen.capStyle(), Qt::RoundCap);
        if (r.pen.joinStyle() == Qt::MiterJoin) {
            EXPECT_EQ(r.pen.miterLimit(), 10);
        }
    }
    // A costume's strokes join round.
    for (const CostumePart& part : Mascot::costumeParts(Costume::scarf, C::boo)) {
        if (!part.stroke)
            continue;
        const qsizetype at = indexOf(log, part.path, Kind::stroke);
        ASSERT_GE(at, 0);
        EXPECT_EQ(log[at].pen.joinStyle(), Qt::RoundJoin);
    }
}

TEST(MascotCanvas, TapeOverTheMouthWhileMuted)
{
    MascotState muted;
    muted.muted = true;
    const auto log = record(canvasOf(C::knox, muted));
    const QPainterPath tape = MascotFigure(C::knox).tape();
    const qsizetype fill = indexOf(log, tape, Kind::fill);
    ASSERT_GE(fill, 0);
    EXPECT_EQ(log[fill].colour, MascotFigure::tapeColor());
    EXPECT_EQ(log[fill + 1].colour, MascotFigure::tapeEdge());
    EXPECT_EQ(log[fill + 1].pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(indexOf(log, MascotFigure(C::knox).mouthLine(MascotPose::resting(muted).smile)), -1);
}
