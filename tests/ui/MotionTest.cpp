// How changes of look move: the curves, a value moving to its targets, a press, a switch and a
// symbol swap, driven by setting the animations' time.
#include "HoldMotion.h"
#include "ThemeFixture.h"

#include "ui/MotionViews.h"
#include "ui/SpringAnimation.h"

#include <QAbstractButton>
#include <QPainter>

namespace {

class Plain final : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent*) override {}
};

} // namespace

TEST(Motion, EachCurveLastsItsTimeAndEndsOnOne)
{
    struct Case {
        Motion motion;
        int ms;
    };
    const Case cases[] = {
        {Motion::instant(), 0},
        {Motion::easeOut(0.2), 200},
        {Motion::easeInOut(0.4), 400},
        {Motion::spring(0.18, 0.5), SpringAnimation::settleMs(0.18, 0.5)},
        {Motion::spring(0.35, 1), SpringAnimation::settleMs(0.35, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.motion.durationMs(), c.ms);
        EXPECT_EQ(c.motion.progress(c.ms / 1000.0), 1);
        EXPECT_EQ(c.motion.progress(10), 1);
    }
    // An ease-out is ahead of an even pace half-way; an ease-in-out is at half.
    EXPECT_GT(Motion::easeOut(0.2).progress(0.1), 0.6);
    EXPECT_NEAR(Motion::easeInOut(0.4).progress(0.2), 0.5, 0.01);
    // A lively spring passes its end on the way; a critically damped one never does.
    qreal lively = 0, firm = 0;
    for (int ms = 0; ms < 600; ms += 5) {
        lively = std::max(lively, Motion::spring(0.18, 0.5).progress(ms / 1000.0));
        firm = std::max(firm, Motion::spring(0.35, 1).progress(ms / 1000.0));
    }
    EXPECT_GT(lively, 1.1);
    EXPECT_LE(firm, 1);
}

TEST(Motion, AValueMovesFromWhereItStandsAndEndsOnItsTarget)
{
    int steps = 0;
    MovingValue value(0, [&] { ++steps; }, nullptr);
    value.moveTo(10, Motion::instant());
    EXPECT_EQ(value.value(), 10);
    EXPECT_EQ(value.state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(steps, 1);

    value.moveTo(20, Motion::easeOut(0.2));
    EXPECT_EQ(value.target(), 20);
    EXPECT_EQ(value.motion(), Motion::easeOut(0.2));
    EXPECT_EQ(value.duration(), 200);
    holdMotion(&value, 0.5);
    const qreal halfway = value.value();
    EXPECT_GT(halfway, 15);
    EXPECT_LT(halfway, 20);
    // Turned back half-way, it starts from there, not from either end.
    value.moveTo(0, Motion::spring(0.3, 1));
    EXPECT_EQ(value.value(), halfway);
    holdMotion(&value, 1);
    EXPECT_EQ(value.value(), 0);
    // Moving to where it stands runs nothing.
    value.moveTo(0, Motion::easeOut(0.2));
    EXPECT_EQ(value.state(), QAbstractAnimation::Stopped);
}

TEST(Motion, APressSinksWithALivelySpringAndComesBack)
{
    ThemeWorld world;
    Plain button;
    button.resize(40, 20);
    button.show();
    PressMotion press(&button);
    EXPECT_EQ(press.scale(), 1);
    emit button.pressed();
    EXPECT_EQ(press.value()->target(), 1);
    EXPECT_EQ(press.value()->motion(), Motion::spring(0.18, 0.5));
    holdMotion(press.value(), 1);
    EXPECT_NEAR(press.scale(), 0.93, 1e-9);
    EXPECT_EQ(press.darkened(QColor(200, 100, 50)), QColor::fromRgbF(200 / 255.f - 0.05f, 100 / 255.f - 0.05f, 50 / 255.f - 0.05f));
    emit button.released();
    EXPECT_EQ(press.value()->target(), 0);
    holdMotion(press.value(), 1);
    EXPECT_EQ(press.scale(), 1);
}

TEST(Motion, ASwitchSpringsOnScreenAndJumpsOffIt)
{
    ThemeWorld world;
    Plain button;
    button.setCheckable(true);
    SwitchLook look(&button);
    button.setChecked(true);  // not on screen yet
    EXPECT_EQ(look.knob()->value(), 1);
    button.resize(SwitchLook::size.toSize());
    button.show();
    button.setChecked(false);
    EXPECT_EQ(look.knob()->motion(), Motion::spring(0.18, 0.85));
    EXPECT_EQ(look.knob()->value(), 1);
    holdMotion(look.knob(), 1);
    EXPECT_EQ(look.knob()->value(), 0);

    // Half-way, the knob stands between its ends and the colours are mixed.
    button.setChecked(true);
    holdMotion(look.knob(), 0.15);
    const qreal knob = look.knob()->value();
    EXPECT_GT(knob, 0.1);
    EXPECT_LT(knob, 0.9);
    QImage image(72, 42, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        look.paint(painter, QRectF(QPointF(), SwitchLook::size), Qt::blue, Qt::gray, Qt::black);
    }
    const QColor fill = pixelAt(image, {3, 10.5});
    EXPECT_GT(fill.blue(), QColor(Qt::gray).blue());
    EXPECT_LT(fill.red(), QColor(Qt::gray).red());
}

TEST(Motion, ASymbolGivesWayToTheNextOne)
{
    int updates = 0;
    SymbolSwap swap(QStringLiteral("doc.on.doc"), [&] { ++updates; }, nullptr);
    swap.setSymbol(QStringLiteral("doc.on.doc"), Motion::spring(0.3, 1));
    EXPECT_EQ(swap.progress()->value(), 1);  // the same symbol: nothing moves
    swap.setSymbol(QStringLiteral("checkmark.circle.fill"), Motion::spring(0.3, 1));
    EXPECT_EQ(swap.symbol(), QStringLiteral("checkmark.circle.fill"));
    EXPECT_EQ(swap.progress()->value(), 0);
    EXPECT_EQ(swap.progress()->motion(), Motion::spring(0.3, 1));
    holdMotion(swap.progress(), 1);
    EXPECT_EQ(swap.progress()->value(), 1);
    EXPECT_GT(updates, 0);
}
