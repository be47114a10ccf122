#include "mascot/LampBeam.h"
#include "mascot/LampStage.h"
#include "mascot/MascotLayerView.h"
#include "mascot/MascotOnStage.h"
#include "mascot/StreetLamp.h"
#include "ui/Fonts.h"

#include "support/FigurePaints.h"
#include "support/ImageDifference.h"
#include "support/MascotFakes.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The fakes a stage needs: a window that is not key until a test makes it so, full motion.
struct StageBench : ::testing::Test, testsupport::MascotFakes {
    std::unique_ptr<LampStage> stage(std::optional<Costume> lamp, const MascotState& state = {})
    {
        Fonts::registerAll();
        auto made = std::make_unique<LampStage>(services(), 88);
        made->set(MascotCharacter::razare, {}, lamp, state, std::nullopt);
        return made;
    }
    static QImage region(const QImage& image, const QRect& area) { return image.copy(area); }
};

// A card for a stage to stand on: a gradient, so that no two of its rows are alike.
class GroundCard : public QWidget {
public:
    QColor top = QColor(0x40, 0x90, 0xC0);
    int paints = 0;

    void paintCard(QPainter& painter) const
    {
        QLinearGradient fill(0, 0, 0, height());
        fill.setColorAt(0, top);
        fill.setColorAt(1, Qt::white);
        painter.fillRect(rect(), fill);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter painter(this);
        paintCard(painter);
    }
};

MascotState sleepy()
{
    MascotState state;
    state.mood = MascotState::Mood::sleeping;
    state.fatigue = 1.2;
    return state;
}

} // namespace

TEST_F(StageBench, TheStageIsTheMascotsSquareWithTheLampBesideAndAboveIt)
{
    const auto made = stage(std::nullopt);
    EXPECT_EQ(made->size(), QSize(132, 106));
    EXPECT_EQ(made->mascotRect(), QRect(44, 18, 88, 88));
    EXPECT_EQ(made->mascot().geometry(), made->mascotRect());
    made->grab();  // a hidden widget lays out its children when it is first drawn
    EXPECT_EQ(made->mascot().layerView().geometry(), QRect(0, 0, 88, 88));
    made->setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(made->mascot().geometry(), QRect(0, 18, 88, 88));
}

TEST_F(StageBench, NoLampAndAHatBothShowThePlainLampAndALanternDiffers)
{
    const QImage none = stage(std::nullopt)->grab().toImage();
    const QImage hat = stage(Costume::topHat)->grab().toImage();
    const QImage lantern = stage(Costume::lantern)->grab().toImage();
    EXPECT_EQ(none, hat);
    EXPECT_NE(none, lantern);
    // The plain lamp is lit: its warm light shows over the empty stage where a bare post would not.
    const QString folder = testsupport::TestEnvironment::galleryFolder();
    EXPECT_TRUE(none.save(folder + QStringLiteral("/lamp-stage-plain.png")));
    EXPECT_TRUE(lantern.save(folder + QStringLiteral("/lamp-stage-lantern.png")));
}

TEST_F(StageBench, TheLightLetsThePointerThroughToTheMascot)
{
    const auto made = stage(Costume::spotlight);
    // The light's spot falls on the mascot's square; there, the mascot is what the pointer finds.
    const QPoint lit = made->mascotRect().center();
    QWidget* hit = made->childAt(lit);
    EXPECT_EQ(hit, &made->mascot());
    for (QWidget* child : made->findChildren<QWidget*>()) {
        if (child != &made->mascot()) {
            EXPECT_TRUE(child->testAttribute(Qt::WA_TransparentForMouseEvents)) << child->metaObject()->className();
        }
    }
}

TEST_F(StageBench, ADiscoBallOnAStageStandsStill)
{
    const auto made = stage(Costume::discoBall);
    window.set(true, true, true, 1);
    // Left of the mascot's square only the lamp is drawn; a second later it is the same picture.
    const QRect lampOnly(0, 0, made->mascotRect().left(), made->height());
    const QImage before = region(made->grab().toImage(), lampOnly);
    clock.advance(1000ms);
    const QImage after = region(made->grab().toImage(), lampOnly);
    EXPECT_EQ(before, after);
}

TEST_F(StageBench, TheMascotKeepsTheStateItWasGivenAndActsOnlyOnItsCue)
{
    MascotHost host(services());
    host.setSize(QSizeF(88, 88));
    const MascotState given = sleepy();
    host.showOnStage(MascotCharacter::razare, {}, given, std::nullopt);
    window.set(true, true, true, 1);
    ASSERT_TRUE(host.running());
    EXPECT_EQ(host.entrancesAsked(), 0);  // no entrance on a stage
    clock.advance(3600s);
    host.tick();
    ASSERT_TRUE(host.brain().lastState().has_value());
    EXPECT_EQ(*host.brain().lastState(), given);  // an hour on, the same state

    // Acts asked of every mascot pass a stage by; its cue plays once per take.
    host.request(Mascot::rawValue(MascotAct::twirl), true, std::nullopt);
    EXPECT_FALSE(host.brain().act() && host.brain().act()->kind == MascotAct::twirl);
    const MascotState awake;
    host.showOnStage(MascotCharacter::razare, {}, awake, MascotHost::Cue{MascotAct::hop, 7});
    ASSERT_TRUE(host.brain().act().has_value());
    EXPECT_EQ(host.brain().act()->kind, MascotAct::hop);
    EXPECT_EQ(*host.brain().lastState(), awake);  // a new state from the caller shows at once
    clock.advance(10s);
    host.tick();
    host.showOnStage(MascotCharacter::razare, {}, awake, MascotHost::Cue{MascotAct::hop, 7});
    EXPECT_FALSE(host.brain().act().has_value());  // the same take is not played again
}

TEST_F(StageBench, TheBeamGlidesToANewLevelAndGoesDarkAtOnce)
{
    Fonts::registerAll();
    LampBeam beam(theme, clock);
    beam.resize(132, 106);
    beam.set(0.2, std::nullopt);
    clock.advance(1000ms);
    const QImage dim = beam.grab().toImage();
    beam.set(0.9, std::nullopt);
    EXPECT_TRUE(beam.gliding());
    EXPECT_NEAR(*beam.shownLevel(), 0.2, 1e-9);
    EXPECT_EQ(beam.grab().toImage(), dim);
    clock.advance(175ms);
    EXPECT_NEAR(*beam.shownLevel(), 0.55, 1e-6);
    clock.advance(175ms);
    EXPECT_FALSE(beam.gliding());
    const QImage bright = beam.grab().toImage();
    EXPECT_NE(bright, dim);
    // Dark at once, with the faintest light, the light of level 0.
    beam.set(std::nullopt, std::nullopt);
    EXPECT_FALSE(beam.gliding());
    const QImage dark = beam.grab().toImage();
    beam.set(0.0, std::nullopt);
    EXPECT_EQ(beam.grab().toImage(), dark);
    const QString folder = testsupport::TestEnvironment::galleryFolder();
    EXPECT_TRUE(dim.save(folder + QStringLiteral("/lamp-beam-0.2.png")));
    EXPECT_TRUE(bright.save(folder + QStringLiteral("/lamp-beam-0.9.png")));
}

TEST_F(StageBench, OnItsCardsGroundTheStageLooksAsOverTheCardAndItsFramesRepaintNoneOfIt)
{
    GroundCard card;
    card.resize(200, 160);
    LampStage* lamp = stage(Costume::lantern).release();
    lamp->setParent(&card);
    lamp->move(30, 40);
    card.show();
    window.set(true, true, true, 1);
    QCoreApplication::processEvents();
    const auto ground = [&](QPainter& painter) {
        painter.translate(-QPointF(lamp->pos()));
        card.paintCard(painter);
    };

    const QImage seeThrough = card.grab().toImage();
    card.paints = 0;
    lamp->mascot().layerView().repaint();
    EXPECT_GT(card.paints, 0);  // see-through, each frame fills the card beneath it anew

    lamp->setGround(ground);
    EXPECT_LE(testsupport::largestChannelDifference(card.grab().toImage(), seeThrough), 3);
    QCoreApplication::processEvents();
    card.paints = 0;
    lamp->mascot().layerView().repaint();
    EXPECT_EQ(card.paints, 0);
    // Nor the light over it: a frame asked for as the figure's timers ask repaints the figure alone,
    // laying the light down over itself.
    {
        testsupport::FigurePaints paints(card, lamp->mascot().layerView());
        for (int frame = 0; frame < 3; ++frame) {
            lamp->mascot().layerView().update();
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(paints.figures, 3);
        EXPECT_EQ(paints.others, 0);
    }

    // A changed ground shows once its owner says so; a move shows by itself.
    card.top = QColor(0xC0, 0x40, 0x40);
    lamp->groundChanged();
    const QImage red = card.grab().toImage();
    lamp->setGround({});
    EXPECT_LE(testsupport::largestChannelDifference(red, card.grab().toImage()), 3);
    const QImage movedSeeThrough = (lamp->move(30, 10), card.grab().toImage());
    lamp->setGround(ground);
    lamp->move(30, 40);
    card.grab();
    lamp->move(30, 10);
    EXPECT_LE(testsupport::largestChannelDifference(card.grab().toImage(), movedSeeThrough), 3);
}
