// Frames of the prize wheel's column as the window system sees them, on an offscreen screen of
// device pixel ratio 2 (target: under 4 ms each, printed beside each frame's figures as targetMs
// and withinTarget): the wheel repainted from 0.6 s into its turn on (wheelFrame: until the turn
// ends, then at rest; wheelFrameTurning: always turning), and the legendary burst at its fullest
// repainted over the wheel it lies on (burstFrameOverStillWheel: at rest, as the card shows it,
// since a burst comes with the prize after the turn and none shows while the wheel spins;
// burstFrame: turning, a bound the card never reaches; burstFrameAfterFlash: the thin frames that
// follow once the flash is over), and the prize's card growing in over the wheel at rest
// (revealGrowing); all flushed to the window's backing store. The flash is also played whole, in
// real time through the event loop, with the burst fading in and the card growing in over it
// (flashPlayed: its processor time and the burst's paints a second). Beside them, the drawing of one
// face, which happens once for a layout, its colours and the pixel ratio, not per frame, and the
// burst's light alone as a frame writes it, doubles it and lays it down over what lies beneath. Besides the time a frame of the whole process, each
// reports the median drawing thread's processor time and instructions a frame, which hold on a
// busy machine.
#include "Counts.h"
#include "FrameMeter.h"
#include "CardWorld.h"
#include "OffscreenApp.h"

#include "economy-screen/BurstLight.h"
#include "economy-screen/BurstLook.h"
#include "economy-screen/PrizeReveal.h"
#include "economy-screen/VantelScreen.h"
#include "economy-screen/WheelDrawing.h"
#include "economy-screen/WheelTurn.h"
#include "economy-screen/WheelStage.h"
#include "economy-screen/WheelViews.h"
#include "ui/MotionViews.h"
#include "ui/Transition.h"


#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

#include <benchmark/benchmark.h>

using namespace std::chrono_literals;

namespace {

// The column's ground and the wheel in it, on the screen of ratio 2, as the card lays them out.
struct Column : bench::CardWorld {
    WheelStageModel model{{inventory, random, [](std::chrono::milliseconds, std::function<void()>) {}}};
    QWidget ground;
    WheelPlay* wheel = nullptr;

    Column()
    {
        ground.setAttribute(Qt::WA_StyledBackground);
        ground.setAutoFillBackground(true);
        ground.resize(460, 560);
        wheel = new WheelPlay(services, model, &ground);
        wheel->setGeometry(48, 60, 364, 386);
        QScreen* screen = bench::screen(2);
        ground.setScreen(screen);
        ground.move(screen->geometry().topLeft() + QPoint(40, 40));
        ground.show();
        QCoreApplication::processEvents();
        // Mid-turn towards a legendary slice.
        emit model.turned(0, 2385);
        clock.advance(600ms);
        // The faces and shadows are drawn once, before the frames are counted.
        wheel->repaint();
    }
};

// A frame of the wheel, turning or under the burst, is drawn in under this at ratio 2.
constexpr double targetMs = 4;

// The frames' figures, with the ratio they were drawn at, the waits each cost since `waitsBefore`,
// and the target beside them: withinTarget is 1 when the drawing thread's median frame is under it.
void reportFrames(benchmark::State& state, bench::FrameMeter& meter, const QWidget& drawn, double waitsBefore)
{
    meter.report(state);
    state.counters["ratio"] = drawn.devicePixelRatioF();
    state.counters["waitsPerFrame"] = (bench::waits() - waitsBefore) / double(state.iterations());
    state.counters["targetMs"] = targetMs;
    if (const auto median = state.counters.find("threadMsMedian"); median != state.counters.end())
        state.counters["withinTarget"] = median->second.value < targetMs ? 1 : 0;
}

void wheelFrame(benchmark::State& state)
{
    Column column;
    bench::FrameMeter meter;
    const double waits = bench::waits();
    for (auto _ : state) {
        column.clock.advance(16ms);
        meter.start();
        column.wheel->repaint();
        meter.stop();
    }
    reportFrames(state, meter, *column.wheel, waits);
}
BENCHMARK(wheelFrame)->Apply(bench::countable)->Unit(benchmark::kMillisecond);

// The burst lies over the whole play area, wider than the column that clips it; it is
// transparent, so each of its frames repaints the wheel beneath it too: mid-turn, or at rest once
// its turn has ended, as the card shows a prize's burst.
// A legendary burst over the column, placed as the card places it, come once the wheel is at rest
// or while it turns.
struct BurstOver {
    Column column;
    std::unique_ptr<PrizeBurst> made;
    explicit BurstOver(bool wheelAtRest)
    {
        if (wheelAtRest) {
            column.clock.advance(4s);
            column.wheel->repaint();
        }
        made = std::make_unique<PrizeBurst>(column.theme, column.clock, Rarity::legendary, &column.ground);
        made->setGeometry(QRect(QPoint(230, 261) - QPoint(390, 360), QSize(780, 720)));
        made->show();
        QCoreApplication::processEvents();
    }
    // Moves the clock on to `ms` milliseconds of the burst's time.
    void moveTo(qint64 ms)
    {
        column.clock.advance(std::chrono::milliseconds(ms - qint64(std::lround(made->elapsed() * 1000))));
    }
};

void burstFrames(benchmark::State& state, bool wheelAtRest)
{
    BurstOver over(wheelAtRest);
    PrizeBurst& burst = *over.made;
    qint64 since = 0;
    bench::FrameMeter meter;
    const double waits = bench::waits();
    for (auto _ : state) {
        // Round and round its fullest part: from 0.2 s to 0.6 s.
        since = since >= 400 ? 0 : since + 16;
        over.moveTo(200 + since);
        meter.start();
        burst.frame();
        burst.repaint();
        meter.stop();
    }
    reportFrames(state, meter, burst, waits);
}

void burstFrame(benchmark::State& state)
{
    burstFrames(state, false);
}
BENCHMARK(burstFrame)->Apply(bench::countable)->Unit(benchmark::kMillisecond);

// The wheel always mid-turn: round and round from 0.6 s to 1.0 s of the turn, where every frame
// turns the face anew and repaints what a frame of the turn asks for.
void wheelFrameTurning(benchmark::State& state)
{
    Column column;
    qint64 since = 0;
    bench::FrameMeter meter;
    const double waits = bench::waits();
    for (auto _ : state) {
        since = since >= 400 ? 0 : since + 16;
        column.clock.advance(std::chrono::milliseconds(16));
        if (since == 0) {
            emit column.model.turned(0, 2385);
            column.clock.advance(600ms);
        }
        meter.start();
        column.wheel->repaint(column.wheel->turning());
        meter.stop();
    }
    reportFrames(state, meter, *column.wheel, waits);
}
BENCHMARK(wheelFrameTurning)->Apply(bench::countable)->Unit(benchmark::kMillisecond);

void burstFrameOverStillWheel(benchmark::State& state)
{
    burstFrames(state, true);
}
BENCHMARK(burstFrameOverStillWheel)->Apply(bench::countable)->Unit(benchmark::kMillisecond);

// Once the flash is over, over the wheel at rest: each frame repaints only what the turning rays
// sweep and the confetti moves, round and round from 0.8 s to 2.8 s.
void burstFrameAfterFlash(benchmark::State& state)
{
    BurstOver over(true);
    PrizeBurst& burst = *over.made;
    qint64 since = 0;
    const auto moveTo = [&](qint64 ms) {
        over.moveTo(ms);
        burst.frame();
        QCoreApplication::sendPostedEvents(burst.window(), QEvent::UpdateRequest);
    };
    moveTo(800);
    bench::FrameMeter meter;
    const double waits = bench::waits();
    for (auto _ : state) {
        since = since >= 2000 ? 0 : since + 16;
        if (since == 0)
            moveTo(784);
        meter.start();
        moveTo(800 + since);
        meter.stop();
    }
    reportFrames(state, meter, burst, waits);
}
BENCHMARK(burstFrameAfterFlash)->Apply(bench::countable)->Unit(benchmark::kMillisecond);

// The legendary burst over the whole your-mascot card, as the window lays it over the card, told of
// the card's changes as the card's own burst is: each of its frames lays down, where it changes, its
// kept picture of every view of the card beneath it (the spin button, the badge, the switch, the
// meter, the stage with its live mascot at rest, and the collection panel), on a screen of ratio 1
// or 2 (the argument), through the flash (0.2 s to 0.6 s) and after it (0.8 s to 2.8 s).
struct BurstOverCard {
    Column column;  // its services; its own wheel stands aside
    bench::ShownCard shown;
    VantelScreen* card = shown.card.get();
    PrizeBurst* burst = nullptr;
    explicit BurstOverCard(qreal ratio) : shown(column.services, ratio)
    {
        column.ground.hide();
        const WheelPlay* wheel = card->wheel()->wheel();
        const QPoint centre = wheel->mapTo(card, wheel->turning().boundingRect().center());  // the face's
        burst = new PrizeBurst(column.theme, column.clock, Rarity::legendary, card, &card->changes());
        burst->setGeometry(QRect(centre - QPoint(WheelStage::burstSize.width() / 2, WheelStage::burstSize.height() / 2),
                                 WheelStage::burstSize));
        burst->show();
        shown.rest();
        card->repaint();
    }
    void frameAt(qint64 ms)
    {
        column.clock.advance(std::chrono::milliseconds(ms - qint64(std::lround(burst->elapsed() * 1000))));
        burst->frame();
        QCoreApplication::sendPostedEvents(card, QEvent::UpdateRequest);
    }
};

void burstOverCard(benchmark::State& state, qint64 from, qint64 to)
{
    BurstOverCard over(qreal(state.range(0)));
    over.frameAt(from - 16);
    qint64 at = from;
    bench::FrameMeter meter;
    const double waits = bench::waits();
    for (auto _ : state) {
        at = at >= to ? from : at + 16;
        if (at == from)
            over.frameAt(from - 16);  // round again, from just before the start
        meter.start();
        over.frameAt(at);
        meter.stop();
    }
    reportFrames(state, meter, *over.burst, waits);
}
BENCHMARK_CAPTURE(burstOverCard, flash, 200, 600)->Arg(1)->Arg(2)->Apply(bench::countable)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(burstOverCard, afterFlash, 800, 2800)->Arg(1)->Arg(2)->Apply(bench::countable)->Unit(benchmark::kMillisecond);

// A clock that goes on by itself, as the program's does.
class RunningClock final : public platform::Clock {
public:
    RunningClock() { m_since.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 monotonicMs() const override { return m_since.elapsed(); }
    QTimeZone timeZone() const override { return QTimeZone::systemTimeZone(); }

private:
    QElapsedTimer m_since;
};

// How many times a view was painted.
class PaintCount final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The flash as the window's event loop plays it, in real time: the legendary burst over the whole
// your-mascot card fading in with the prize's motion, and the prize's card growing in over it, from
// the prize's showing to the flash's end (0.7 s), at ratio 1 or 2, one flash an iteration. It
// reports the main thread's processor time over a flash (threadMsMedian) and how many times a
// second the window painted the burst (burstPaintsPerSecond, with its target): its animations
// tick every 16 ms, and a paint between two ticks shows nothing new.
void flashPlayed(benchmark::State& state)
{
    Column column;
    bench::ShownCard shown(column.services, qreal(state.range(0)));
    column.ground.hide();
    VantelScreen* card = shown.card.get();
    shown.rest();
    card->repaint();
    const WheelPlay* wheel = card->wheel()->wheel();
    const QPoint centre = wheel->mapTo(card, wheel->turning().boundingRect().center());
    const QSize revealSize(272, 348);  // as the card shows it
    RunningClock clock;
    PaintCount painted;
    bench::FrameMeter meter;
    for (auto _ : state) {
        auto burst = std::make_unique<PrizeBurst>(column.theme, clock, Rarity::legendary, card, &card->changes());
        burst->setGeometry(QRect(centre - QPoint(WheelStage::burstSize.width() / 2, WheelStage::burstSize.height() / 2),
                                 WheelStage::burstSize));
        burst->hide();
        burst->installEventFilter(&painted);
        auto reveal = std::make_unique<PrizeReveal>(column.services, *Collectible::find(u"costume.halo"),
                                                    std::function<void()>(), card);
        reveal->setGeometry(QRect(centre - QPoint(revealSize.width() / 2, revealSize.height() / 2), revealSize));
        reveal->hide();
        QEventLoop flash;
        QTimer::singleShot(std::chrono::milliseconds(std::lround(burst::flashEnds * 1000)), Qt::PreciseTimer, &flash,
                           &QEventLoop::quit);
        meter.start();
        burst->enter(WheelStageModel::prizeMotion());
        Transition::enter(reveal.get(), WheelStageModel::revealScale, WheelStageModel::prizeMotion(),
                          Transition::Look::still);
        reveal->raise();
        flash.exec();
        meter.stop();
        reveal.reset();
        burst.reset();
        QCoreApplication::processEvents();
    }
    meter.report(state);
    const double perSecond = painted.paints / (burst::flashEnds * double(state.iterations()));
    state.counters["burstPaintsPerSecond"] = perSecond;
    state.counters["ratio"] = state.range(0);
    // Target: a paint at each tick of the animations, every 16 ms, a few late ticks aside.
    state.counters["targetPaintsPerSecond"] = 1000.0 / 16;
    state.counters["withinTarget"] = perSecond <= 1.05 * 1000.0 / 16 ? 1 : 0;
}
BENCHMARK(flashPlayed)->Arg(1)->Arg(2)->Iterations(10)->Unit(benchmark::kMillisecond);

// One face drawn from nothing, lights and all, as the wheel does once for each of its two light
// phases when its layout, colours or pixel ratio change.
void faceDrawing(benchmark::State& state)
{
    bench::ensureOffscreenWidgets();
    const qreal ratio = 2;
    const QList<wheeldrawing::Slice> slices = WheelPlay::slices(wheel::regular(), Shade::light);
    QImage face(QSize(700, 700), QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(ratio);
    int frame = 0;
    bench::FrameMeter meter;
    for (auto _ : state) {
        meter.start();
        face.fill(Qt::transparent);
        QPainter painter(&face);
        wheeldrawing::face(painter, QRectF(0, 0, 350, 350), slices, frame++ % 2, ratio);
        painter.end();
        meter.stop();
    }
    meter.report(state);
}
BENCHMARK(faceDrawing)->Apply(bench::countable)->Unit(benchmark::kMillisecond);

// The light alone of one legendary burst frame in its fullest part, as a frame at ratio 2 writes it
// for the column: the half of its pixels the light is made at.
void burstLight(benchmark::State& state)
{
    QImage light(QSize(460, 560), QImage::Format_ARGB32_Premultiplied);
    qint64 since = 0;
    bench::FrameMeter meter;
    for (auto _ : state) {
        since = since >= 400 ? 0 : since + 16;
        meter.start();
        burst::writeLight(light, light.size(), QPointF(390 - 160, 360 - 99), 1, Rarity::legendary, (200 + since) / 1000.0,
                          qRgb(0xC9, 0x8F, 0x00));
        meter.stop();
        benchmark::DoNotOptimize(light.constBits());
    }
    meter.report(state);
}
BENCHMARK(burstLight)->Apply(bench::countable)->Unit(benchmark::kMillisecond);

// The light alone of a legendary burst's frames once the flash is over, from 0.8 s to 2.8 s, at one
// pixel a point as a frame writes it over its kept picture: only in the parts of the rows the frame
// repaints (the cells along the rays' turning edges and the confetti), the rest left as it was, and
// where a ray covers all the held light's mark.
void burstLightAfterFlash(benchmark::State& state)
{
    const QSize size = WheelStage::burstSize;
    QImage light(size, QImage::Format_ARGB32_Premultiplied);
    qint64 since = 0;
    bench::FrameMeter meter;
    for (auto _ : state) {
        since = since >= 2000 ? 0 : since + 16;
        const double t = (800 + since) / 1000.0;
        // The region's rows as the frame hands them over, a pixel more each way.
        burst::Rows wanted = wheeldrawing::rowParts(burst::changed(Rarity::legendary, size, t - 0.016, t),
                                                    QRect(QPoint(), size), 1);
        wanted.clearsRest = false;
        wanted.heldInside = true;
        meter.start();
        burst::writeLight(light, size, QPointF(size.width() / 2.0, size.height() / 2.0), 1, Rarity::legendary, t,
                          qRgb(0xC9, 0x8F, 0x00), wanted);
        meter.stop();
        benchmark::DoNotOptimize(light.constBits());
    }
    meter.report(state);
}
BENCHMARK(burstLightAfterFlash)->Apply(bench::countable)->Unit(benchmark::kMillisecond);

// The prize's card growing in over the wheel at rest, a frame of its spring from its start to 0.4 s
// repainting the card's area: its picture taken once for all the frames (revealGrowing/1, as the
// card comes in) or anew at each (revealGrowing/0, a view that goes on changing inside).
void revealGrowing(benchmark::State& state)
{
    Column column;
    column.clock.advance(4s);
    column.wheel->repaint();
    auto* reveal = new PrizeReveal(column.services, *Collectible::find(u"costume.beanie"), {}, &column.ground);
    reveal->setGeometry(QRect(QPoint(230, 254) - QPoint(182, 193), QSize(364, 386)));
    reveal->hide();
    Transition::enter(reveal, WheelStageModel::revealScale, WheelStageModel::prizeMotion(),
                      state.range(0) ? Transition::Look::still : Transition::Look::live);
    MovingValue* grow = Transition::of(reveal)->value();
    grow->pause();
    qint64 since = 0;
    bench::FrameMeter meter;
    const double waits = bench::waits();
    for (auto _ : state) {
        since = since >= 400 ? 16 : since + 16;
        grow->setCurrentTime(int(since));
        meter.start();
        column.ground.repaint(reveal->geometry().adjusted(-40, -40, 40, 40));
        meter.stop();
    }
    reportFrames(state, meter, *reveal, waits);
}
BENCHMARK(revealGrowing)->Arg(0)->Arg(1)->Apply(bench::countable)->Unit(benchmark::kMillisecond);

// That light doubled to the screen's pixels, as a frame at ratio 2 fading in or out does before
// painting it over what lies beneath.
void burstLightDoubled(benchmark::State& state)
{
    QImage light(QSize(460, 560), QImage::Format_ARGB32_Premultiplied);
    burst::writeLight(light, light.size(), QPointF(390 - 160, 360 - 99), 1, Rarity::legendary, 0.3, qRgb(0xC9, 0x8F, 0x00));
    QImage doubled(light.size() * 2, QImage::Format_ARGB32_Premultiplied);
    bench::FrameMeter meter;
    for (auto _ : state) {
        meter.start();
        burst::doubleSize(light, light.size(), doubled);
        meter.stop();
        benchmark::DoNotOptimize(doubled.constBits());
    }
    meter.report(state);
}
BENCHMARK(burstLightDoubled)->Apply(bench::countable)->Unit(benchmark::kMillisecond);

// That light doubled and blended over a kept picture of what lies beneath straight into a window's
// pixels in one pass, as every other frame at ratio 2 lays the two down together.
void burstLightOver(benchmark::State& state)
{
    QImage light(QSize(460, 560), QImage::Format_ARGB32_Premultiplied);
    burst::writeLight(light, light.size(), QPointF(390 - 160, 360 - 99), 1, Rarity::legendary, 0.3, qRgb(0xC9, 0x8F, 0x00));
    QImage beneath(light.size() * 2, QImage::Format_ARGB32_Premultiplied);
    beneath.fill(qRgb(0x2C, 0x2C, 0x2E));
    QImage window(QSize(2200, 1400), QImage::Format_RGB32);
    const QRegion whole(beneath.rect());
    bench::FrameMeter meter;
    for (auto _ : state) {
        meter.start();
        burst::lightOver(window, QPoint(300, 100), beneath, whole, light, light.size(), QPoint(), true);
        meter.stop();
        benchmark::DoNotOptimize(window.constBits());
    }
    meter.report(state);
}
BENCHMARK(burstLightOver)->Apply(bench::countable)->Unit(benchmark::kMillisecond);

} // namespace
