#include "economy/Inventory.h"
#include "mascot/MascotActBus.h"
#include "mascot/MascotHost.h"
#include "mascot/SeenActs.h"
#include "platform/Defaults.h"
#include "platform/ReferenceDate.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeColorScheme.h"
#include "platform/fake/FakeMotion.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeWindowState.h"
#include "ui/Theme.h"

#include "support/MascotFakes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace std::chrono_literals;
using Mood = MascotState::Mood;

namespace {

// A host on fakes: a window that is key and visible once shown, full motion, a scripted chance for
// the host and another for the behaviour model.
struct HostBench : ::testing::Test, testsupport::MascotFakes {
    MascotState state;
    MascotHost host{services()};

    HostBench()
    {
        clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc()));
        host.setSize(QSizeF(88, 88));
        host.update(MascotCharacter::indy, {}, state, [this](const QDateTime&) { return state; });
    }
    void show() { window.set(true, true, true, 2); }
    double seconds() const { return ReferenceDate::seconds(clock.now()); }
    // Runs an act from outside, now, as every mascot would.
    void perform(MascotAct act, std::optional<QColor> glow = std::nullopt)
    {
        host.request(Mascot::rawValue(act), true, glow);
    }
};

} // namespace

TEST_F(HostBench, AnimatesOnlyWhileKeyVisibleAndMotionIsFull)
{
    EXPECT_FALSE(host.running());
    show();
    EXPECT_TRUE(host.running());
    window.setKey(false);
    EXPECT_FALSE(host.running());
    EXPECT_EQ(host.interval(), 0);
    window.setKey(true);
    EXPECT_TRUE(host.running());
    window.setVisible(false);
    EXPECT_FALSE(host.running());
    window.setVisible(true);
    motion.setReduced(true);
    EXPECT_FALSE(host.running());
    window.set(false, false, false);
    motion.setReduced(false);
    EXPECT_FALSE(host.running());
}

TEST_F(HostBench, EntersOnTheFirstStartAndAfterTwoMinutesAwayButAlwaysShowsOff)
{
    host.setEntersOnFocus(true);
    show();
    EXPECT_EQ(host.entrancesAsked(), 1);
    EXPECT_DOUBLE_EQ(host.brain().showcaseUntil(), seconds() + 40);

    window.setKey(false);
    clock.advance(119s);
    window.setKey(true);
    EXPECT_EQ(host.entrancesAsked(), 1);
    EXPECT_DOUBLE_EQ(host.brain().showcaseUntil(), seconds() + 40);

    window.setKey(false);
    clock.advance(120s);
    window.setKey(true);
    EXPECT_EQ(host.entrancesAsked(), 2);
}

TEST_F(HostBench, AMascotThatDoesNotEnterOnFocusNeverAsks)
{
    show();
    EXPECT_EQ(host.entrancesAsked(), 0);
}

TEST_F(HostBench, TheTimerStartsFastAndSlowsWhenTheBrainIsIdle)
{
    QList<double> periods;
    QObject::connect(&host, &MascotHost::intervalChanged, [&periods](double seconds) { periods.append(seconds); });
    show();
    ASSERT_GE(periods.size(), 1);
    EXPECT_DOUBLE_EQ(periods.front(), 1.0 / 12);
    EXPECT_DOUBLE_EQ(host.interval(), host.brain().isBusy() ? 1.0 / 12 : 0.25);
    // An act keeps it fast; idle again, it slows to four a second.
    perform(MascotAct::hop);
    EXPECT_TRUE(host.brain().isBusy());
    EXPECT_DOUBLE_EQ(host.interval(), 1.0 / 12);
    host.brain().stop();
    host.brain().setNextAct(seconds() + 1000);
    for (int i = 0; i < 40 && host.brain().isBusy(); ++i) {
        clock.advance(250ms);
        host.tick();
    }
    EXPECT_FALSE(host.brain().isBusy());
    EXPECT_DOUBLE_EQ(host.interval(), 0.25);
}

TEST_F(HostBench, ReducedMotionMidActReturnsToRestOverAThirdOfASecond)
{
    state.mood = Mood::typing;
    show();
    perform(MascotAct::yawn);
    clock.advance(700ms);
    host.tick();
    ASSERT_TRUE(host.brain().act());
    host.rig()->jiggle(true);
    clock.advance(10ms);
    motion.setReduced(true);
    EXPECT_FALSE(host.running());
    EXPECT_EQ(host.rig()->lastPose, MascotPose::resting(state));
    EXPECT_FALSE(host.rig()->jiggleLayer->has(QStringLiteral("giggle")));
    EXPECT_FALSE(host.rig()->breathing->has(QStringLiteral("breath")));
    EXPECT_FALSE(host.clips());
    // Every change of that last pose moves over 0.3 s.
    int moving = 0;
    const double stop = host.mediaNow();
    for (const auto& part : host.rig()->allShapes())
        for (const QString& name : part->animationNames())
            if ((name == QLatin1String("path") || name == QLatin1String("opacity"))
                && part->animation(name)->beginTime == stop) {
                EXPECT_DOUBLE_EQ(part->animation(name)->duration, 0.3);
                ++moving;
            }
    EXPECT_GT(moving, 0);
    EXPECT_TRUE(host.stoppedAt().has_value());
}

TEST_F(HostBench, CuesPlayOncePerTakeAndNeverWhilePaused)
{
    host.cue(MascotAct::twirl, 0);  // a new view's take is 0: nothing to play
    EXPECT_EQ(host.take(), 0);
    host.cue(MascotAct::twirl, 1);  // paused: recorded, not performed
    EXPECT_EQ(host.take(), 1);
    show();
    host.cue(MascotAct::twirl, 1);  // the same take again, now running: still never performed
    EXPECT_FALSE(host.brain().act() && host.brain().act()->kind == MascotAct::twirl);
    host.cue(MascotAct::twirl, 2);
    ASSERT_TRUE(host.brain().act());
    EXPECT_EQ(host.brain().act()->kind, MascotAct::twirl);
    const double started = host.brain().act()->start;
    clock.advance(300ms);
    host.cue(MascotAct::twirl, 3);  // the act in progress is not restarted
    EXPECT_EQ(host.brain().act()->start, started);
    host.cue(MascotAct::hop, 4);
    EXPECT_EQ(host.brain().act()->kind, MascotAct::hop);
}

TEST_F(HostBench, RequestsWithNowDropAnotherActButKeepTheSame)
{
    show();
    perform(MascotAct::bounce);
    ASSERT_TRUE(host.brain().act());
    const double started = host.brain().act()->start;
    clock.advance(200ms);
    perform(MascotAct::bounce);
    EXPECT_EQ(host.brain().act()->start, started);
    perform(MascotAct::nod);
    EXPECT_EQ(host.brain().act()->kind, MascotAct::nod);
    // Not an act, paused, or on a stage: ignored.
    host.request(QStringLiteral("Nod"), true, std::nullopt);
    host.request(QStringLiteral("moonwalkk"), true, std::nullopt);
    EXPECT_EQ(host.brain().act()->kind, MascotAct::nod);
    host.setOnStage(true);
    perform(MascotAct::hop);
    EXPECT_EQ(host.brain().act()->kind, MascotAct::nod);
}

TEST_F(HostBench, AGlowOutlastsItsActByAFifteenth)
{
    show();
    const QColor pink(255, 80, 160);
    perform(MascotAct::roll, pink);  // 4 s
    int lit = 0;
    for (const auto& part : host.rig()->parts)
        if (const motion::Animation* glow = part.layer->animation(QStringLiteral("glow"))) {
            EXPECT_NEAR(glow->duration, 4.6, 1e-12);
            ++lit;
        }
    EXPECT_GT(lit, 0);
}

TEST_F(HostBench, ClipsExactlyDuringTheActsThatLeaveTheBox)
{
    const QSet<MascotAct> clipped{MascotAct::sneakIn, MascotAct::pace,  MascotAct::smooch,    MascotAct::peekaboo,
                                  MascotAct::zoomies, MascotAct::dropIn, MascotAct::popUp,    MascotAct::skidIn,
                                  MascotAct::rollIn,  MascotAct::cannonball, MascotAct::peekIn, MascotAct::backIn,
                                  MascotAct::fallIn};
    for (const MascotAct act : Mascot::allActs())
        EXPECT_EQ(MascotHost::clipsDuring(act), clipped.contains(act)) << Mascot::rawValue(act).toStdString();
    show();
    perform(MascotAct::zoomies);
    EXPECT_TRUE(host.clips());
    EXPECT_TRUE(host.scene().clips());
    perform(MascotAct::fromAfar);
    EXPECT_FALSE(host.clips());
    perform(MascotAct::dropIn);
    window.setKey(false);
    EXPECT_FALSE(host.clips());
}

TEST_F(HostBench, BlinksByChanceSlowerWhenTired)
{
    struct Row {
        double fatigue, twiceDraw, waitDraw;
        bool twice;
        double wait, duration;
    };
    const Row rows[] = {
        {0.2, 0.21, 0.0, true, 2.6, 0.36}, {0.2, 0.22, 1.0, false, 5.8, 0.15},
        {0.8, 0.9, 0.0, false, 2.0, 0.34}, {0.8, 0.0, 1.0, true, 4.2, 0.74},
    };
    for (const Row& row : rows) {
        state = MascotState{};
        state.fatigue = row.fatigue;
        show();
        host.brain().stop();
        host.brain().setNextAct(seconds() + 1000);
        clock.advance(10s);
        random.push(row.twiceDraw);
        random.push(row.waitDraw);
        host.tick();
        const MascotPose pose = *host.rig()->lastPose;
        ASSERT_EQ(pose.eyes, MascotPose::Eyes::open);
        ASSERT_LT(pose.lids, 0.85);
        EXPECT_EQ(host.nextBlink(), clock.now().addMSecs(qint64(row.wait * 1000)));
        const motion::Animation* blink = host.rig()->eyes[0].group->animation(QStringLiteral("blink"));
        ASSERT_NE(blink, nullptr);
        EXPECT_NEAR(blink->duration, row.duration, 1e-12);
        EXPECT_EQ(blink->values.size(), row.twice ? 5 : 3);
        window.setKey(false);
    }
}

// A mood's loops at rest: the slow ones (snores, sweat) come a frame a tick, the quick sparkles at
// the glide's pace.
TEST_F(HostBench, AMoodsLoopsAtRestAreDrawnAsFastAsTheyMove)
{
    const struct {
        Mood mood;
        MascotHost::Pace pace;
    } rows[] = {{Mood::sleeping, MascotHost::Pace::drift},
                {Mood::tired, MascotHost::Pace::drift},
                {Mood::celebrating, MascotHost::Pace::glide}};
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.mood));
        state.mood = row.mood;
        host.brain().setNextAct(seconds() + 1000);
        show();
        host.tick();
        clock.advance(2s);  // the first tick's glide and blink are over
        EXPECT_EQ(host.pace(), row.pace);
        window.setKey(false);
        clock.advance(1s);
    }
}

TEST_F(HostBench, NoBlinkWhileTheEyesAreClosed)
{
    state.mood = Mood::sleeping;
    show();
    host.brain().stop();
    clock.advance(10s);
    host.tick();
    if (host.rig()->lastPose->eyes != MascotPose::Eyes::open) {
        EXPECT_FALSE(host.rig()->eyes[0].group->has(QStringLiteral("blink")));
    }
}

TEST_F(HostBench, ASmoochBringsAPartnerWhoseHeartsRiseEveryTwelfthOfTheAct)
{
    show();
    perform(MascotAct::smooch);
    ASSERT_TRUE(host.brain().act());
    ASSERT_EQ(host.brain().act()->kind, MascotAct::smooch);
    ASSERT_NE(host.partner(), nullptr);
    // Owning no other character, indy's partner is razare, drawn behind the mascot.
    EXPECT_EQ(host.partner()->figure.character(), MascotCharacter::razare);
    EXPECT_EQ(host.scene().sublayers().front().get(), host.partner()->root.get());
    ASSERT_EQ(host.partner()->hearts.size(), 3);
    // One every 0.12 of the act's length: 0, 0.96 and 1.92 s for eight seconds.
    const double length = host.brain().act()->length;
    const double t0 = host.partner()->hearts[0]->animation(QStringLiteral("float"))->beginTime;
    EXPECT_NEAR(host.partner()->hearts[1]->animation(QStringLiteral("float"))->beginTime - t0, 0.12 * length, 1e-9);
    EXPECT_NEAR(host.partner()->hearts[2]->animation(QStringLiteral("float"))->beginTime - t0, 0.24 * length, 1e-9);
    // Kissing with eyes shut, then caught with eyes open; gone when the act is.
    clock.advance(1s);
    host.tick();
    EXPECT_EQ(host.partner()->lastPose->eyes, MascotPose::Eyes::closed);
    clock.advance(3s);
    host.tick();
    EXPECT_EQ(host.partner()->lastPose->eyes, MascotPose::Eyes::open);
    EXPECT_EQ(host.partner()->lastPose->mouthOpen, 0.35);
    perform(MascotAct::hop);
    EXPECT_EQ(host.partner(), nullptr);
}

TEST_F(HostBench, APartnerIsRazareOrAnOwnedCharacterNeverTheMascotItself)
{
    struct Row {
        MascotCharacter mascot;
        QSet<QString> owned;
        double draw;
        MascotCharacter partner;
    };
    const Row rows[] = {
        {MascotCharacter::razare, {}, 0.5, MascotCharacter::razare},
        {MascotCharacter::indy, {}, 0.9, MascotCharacter::razare},
        {MascotCharacter::razare, {QStringLiteral("character.boo")}, 0.9, MascotCharacter::boo},
        {MascotCharacter::indy, {QStringLiteral("character.boo"), QStringLiteral("character.indy")}, 0.0,
         MascotCharacter::razare},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Mascot::rawValue(row.partner).toStdString() + " for " + Mascot::rawValue(row.mascot).toStdString());
        inventory.setOwned(row.owned);
        host.update(row.mascot, {}, state, [this](const QDateTime&) { return state; });
        show();
        random.push(row.draw);
        perform(MascotAct::smooch);
        ASSERT_TRUE(host.brain().act());
        EXPECT_EQ(host.brain().act()->kind, MascotAct::smooch);
        ASSERT_NE(host.partner(), nullptr);
        EXPECT_EQ(host.partner()->figure.character(), row.partner);
        window.setKey(false);
        EXPECT_EQ(host.partner(), nullptr);
        clock.advance(10s);  // past the smooch, which would otherwise go on without a partner
    }
}

TEST_F(HostBench, ThePointerOffsetRunsRightAndDown)
{
    const QRectF view(100, 200, 88, 88);
    EXPECT_EQ(MascotHost::pointerOffset(view.center() + QPointF(30, -20), view), QPointF(30, -20));
}

TEST_F(HostBench, CostumesRedressAndACharacterRebuilds)
{
    MascotRig* first = host.rig();
    const Costume hat = *std::find_if(Costume::allCases().begin(), Costume::allCases().end(),
                                      [](Costume c) { return c.slot() == Costume::Slot::head; });
    host.update(MascotCharacter::indy, {hat}, state, [this](const QDateTime&) { return state; });
    EXPECT_EQ(host.rig(), first);
    EXPECT_TRUE(host.rig()->wearsHat);
    host.update(MascotCharacter::gramps, {hat}, state, [this](const QDateTime&) { return state; });
    EXPECT_NE(host.rig()->figure.character(), MascotCharacter::indy);
    EXPECT_TRUE(host.rig()->wearsHat);
    EXPECT_EQ(host.brain().lyingDrop(), Mascot::lyingDrop(MascotCharacter::gramps));
    EXPECT_EQ(host.scene().sublayers().size(), 1u);
}

TEST_F(HostBench, APausedMascotAsksForNoFrames)
{
    EXPECT_EQ(host.pace(), MascotHost::Pace::none);
    show();
    perform(MascotAct::hop);
    EXPECT_EQ(host.pace(), MascotHost::Pace::display);
    window.setKey(false);
    clock.advance(1s);
    EXPECT_EQ(host.pace(), MascotHost::Pace::none);
}

TEST_F(HostBench, FramesComeOnlyAsFastAsWhatMovesNeeds)
{
    host.brain().setNextAct(seconds() + 1000);  // no act of its own for now
    show();
    host.tick();
    EXPECT_EQ(host.pace(), MascotHost::Pace::idle);  // the first tick's blink, in a few frames
    clock.advance(2s);  // the first tick's glide and blink are over: only the breath moves
    EXPECT_EQ(host.pace(), MascotHost::Pace::breath);

    // The pointer moves off to one side: the eyes glide after it.
    host.setPointer([] { return std::optional<QPointF>(QPointF(120, -40)); });
    host.tick();
    EXPECT_EQ(host.pace(), MascotHost::Pace::glide);

    // An act asked for moves at the display's rate; one the mascot picks by itself at rest at 30 a
    // second.
    perform(MascotAct::hop);
    EXPECT_EQ(host.pace(), MascotHost::Pace::display);
    clock.advance(5s);
    host.tick();
    ASSERT_FALSE(host.brain().act().has_value());
    host.brain().setNextAct(0);
    host.tick();
    ASSERT_TRUE(host.brain().act().has_value());
    EXPECT_TRUE(host.brain().actIsIdle());
    clock.advance(200ms);  // past the blink that came with the tick
    EXPECT_EQ(host.pace(), MascotHost::Pace::idle);
    window.setKey(false);
    clock.advance(1s);
    EXPECT_EQ(host.pace(), MascotHost::Pace::none);
}

TEST_F(HostBench, ATickWhosePoseLooksTheSameAddsNoGlide)
{
    host.brain().setNextAct(seconds() + 1000);
    show();
    host.tick();
    clock.advance(2s);
    ASSERT_EQ(host.pace(), MascotHost::Pace::breath);
    // The gaze's last thousandths as it settles: nothing to see, so nothing to draw.
    MascotPose nearly = *host.rig()->lastPose;
    nearly.look.x += 0.004;
    nearly.lean += 0.02;
    host.rig()->apply(nearly, 0.3);
    EXPECT_EQ(host.pace(), MascotHost::Pace::breath);
    // A little more is drawn, a frame a tick; a glance well aside at the faster glide.
    nearly.look.x += 0.02;
    host.rig()->apply(nearly, 0.3);
    EXPECT_EQ(host.pace(), MascotHost::Pace::drift);
    nearly.look.x += 0.5;
    nearly.lean += 4;
    host.rig()->apply(nearly, 0.3);
    EXPECT_EQ(host.pace(), MascotHost::Pace::glide);
}

TEST_F(HostBench, TheGazeGlidesAfterThePointerAndDriftsAsItSettles)
{
    host.brain().setNextAct(seconds() + 1000);
    host.brain().setNextWander(seconds() + 1000);
    show();
    host.tick();
    clock.advance(2s);
    ASSERT_EQ(host.pace(), MascotHost::Pace::breath);

    // The eyes and the lean ease after the pointer tick by tick: fast at first, then by less and
    // less; each tick's glide is drawn at the pace its travel needs, never slower than a point a tick.
    host.setPointer([] { return std::optional<QPointF>(QPointF(150, 20)); });
    std::vector<MascotHost::Pace> paces;
    for (int i = 0; i < 24; ++i) {
        clock.advance(std::chrono::milliseconds(qint64(std::lround(host.interval() * 1000))));
        host.tick();
        const MascotHost::Pace pace = host.pace();
        paces.push_back(pace);
        if (pace == MascotHost::Pace::drift) {
            EXPECT_LE(host.rig()->lastTravel * 88 / 100, MascotHost::driftAtMost) << "tick " << i;
        }
    }
    EXPECT_EQ(paces.front(), MascotHost::Pace::glide);
    const auto drifting = std::find(paces.begin(), paces.end(), MascotHost::Pace::drift);
    ASSERT_NE(drifting, paces.end());
    // Once it drifts it never speeds up again while the pointer rests.
    EXPECT_EQ(std::find(drifting, paces.end(), MascotHost::Pace::glide), paces.end());
    EXPECT_EQ(paces.back(), MascotHost::Pace::breath);
}

TEST(MascotHostGrid, TheNextTickFallsOnTheNextWholeStepAtLeastHalfAStepAway)
{
    struct Case {
        qint64 now;
        int step;
        int due;
    };
    for (const Case& c : {Case{1'000'000, 250, 250}, Case{1'000'010, 250, 240}, Case{1'000'124, 250, 126},
                          Case{1'000'126, 250, 374}, Case{1'000'249, 250, 251}, Case{83 * 1000 + 5, 83, 78},
                          Case{83 * 1000 + 60, 83, 106}, Case{-10, 250, 260}})
        EXPECT_EQ(MascotHost::onGrid(c.now, c.step), c.due) << c.now << " " << c.step;
}

// The header's mascot and a card's are on screen together: started at different moments, they tick
// at the same instants, so their frames are drawn in one pass instead of each waking the program.
TEST(MascotHostGrid, TwoMascotsStartedApartTickTogether)
{
    testsupport::MascotFakes fakes;
    fakes.clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc()));
    platform::fake::FakeWindowState otherWindow;  // the card's, opened later
    MascotHost::Services services = fakes.services();
    MascotHost first(services);
    MascotHost second({.clock = fakes.clock, .random = fakes.random, .window = otherWindow, .motion = fakes.motion,
                       .inventory = fakes.inventory, .theme = fakes.theme, .brain = services.brain});
    MascotState state;
    for (MascotHost* host : {&first, &second}) {
        host->setSize(QSizeF(88, 88));
        host->update(MascotCharacter::indy, {}, state, [&state](const QDateTime&) { return state; });
    }
    // The timers are the real ones and the fake clock stands still between the steps, so a next
    // tick falls where the clock says, within the moments the test itself takes.
    const auto due = [&](const MascotHost& host) { return fakes.clock.monotonicMs() + host.nextTickIn(); };
    fakes.clock.advance(37ms);
    fakes.window.set(true, true, true, 2);
    ASSERT_TRUE(first.running());
    const qint64 firstDue = due(first);
    fakes.clock.advance(21ms);
    otherWindow.set(true, true, true, 2);
    ASSERT_TRUE(second.running());
    ASSERT_EQ(first.interval(), second.interval());
    const qint64 secondDue = due(second);
    // The same instant, or a whole step apart.
    const int step = int(std::lround(first.interval() * 1000));
    const qint64 apart = ((secondDue - firstDue) % step + step) % step;
    EXPECT_LE(std::min<qint64>(apart, step - apart), 10) << firstDue << " " << secondDue << " of " << step;
}
