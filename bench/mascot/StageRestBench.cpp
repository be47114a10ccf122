// Resting frames of the live mascots that stand on a card, as the window system repaints them on
// an offscreen screen of device pixel ratio 1 and one of 2: the your-mascot card's stage (the
// mascot under its lamp on the card's gradients) and the friend panel's stage (a friend's mascot
// under a lamp on the panel's floor). Each frame is the figure's view marked dirty and repainted
// through the widget stack, then flushed to the backing store, at rest (breathing). Goal: a resting
// screen costs what a still page does, under 2 % of a core and 100 wake-ups a second with the
// header's mascot: a frame wakes no pooled thread (waitsPerFrame near 1, the frame's own) and
// repaints only the figure's square (repaintedShare: the part of the stage's area a frame paints;
// widgetPaintsPerFrame: how many widgets paint in it). Every frame is held to a third of a
// millisecond, what the acting frames with the user present may cost (targetMs, withinTarget).
// The restingTransparent variants are the stage as it stood before its ground was kept: the figure's
// view see-through, so that every frame fills the card's gradients beneath it anew. The acting
// variant is the card's mascot through an act, as it moves for a few seconds after every pause: at
// ratio 1 its body comes from its pictures and its frames are drawn where they are asked for, with
// no hand-off (waitsPerFrame near 0); at ratio 2 they go to the drawing pool, one hand-off each (the
// pool's thread woken once and the caller once at most). The variants "updated" ask for each frame
// as the view's own timers do, with update(), where the others repaint at once: a repaint is always drawn
// from the window down, an update of a view that nothing lies over repaints the view alone (with
// the lamp's light standing still over the figure: widgetPaintsPerFrame 1).
// headerUnderCard is the dashboard header's figure under the your-mascot card: a strip of it shows
// above the standing card, under the layer's dimming, the window's content several widgets deep.
// Covered, the figure lays the dimming and the card's shadow over itself and a frame repaints it
// alone; laidOver has a see-through widget over the figure, so that the layer stays over it and
// each frame is drawn from the window down through the layer, as every frame was before the figure
// covered itself (widgetPaintsPerFrame counts them). Its processor time counts every thread: the
// strip is drawn in low bands on the view's own thread, where a taller part goes to the pool.
// The Apart variants draw the acting frames 33 ms apart, as the app draws an act, and leave the
// machine to its other work in between (the wait is not timed). Each frame then starts as the
// app's do, with the figure's pictures and layers and the drawing code out of the processor's
// caches: on a virtual machine shared with others it costs several times what a frame drawn right
// after another does (threadMsMedian). In the app the face also glides with the pose at every tick,
// which these frames leave out. actingTallApart adds to the act a tall outline that changes at every
// frame, drawn live throughout: at ratio 1 it is laid down in bands on the view's own thread, and
// a frame wakes no pool (waitsPerFrame near 0); at ratio 2 the frame goes to the drawing pool.
// The present variants leave the figure to the app's own pace with the user present: it picks its
// idle acts itself, every 0.6 to 2.8 s, and between them breathes; each step is 33 ms of the clock
// and of the machine's own time, in which the view's and the host's timers fire as they do in the
// app (the ticks, the face's glide with the pose, the frames of an act at 30 a second, beneath a
// card at 15). What a second of that costs the process, every thread counted (msPerSecond), is held
// to the share of a core the screen's drawing may take with the user present (targetMsPerSecond:
// the card's figure 10 ms, the header's strip under the card 5 ms, together 1.5 % of a core);
// framesPerSecond counts the frames drawn and poolWaitsPerSecond what was handed to a pool.
// meterUnderCard is the header's tiredness meter under the card, its top rows above the card's edge,
// through the frames of its moves: on its ground, dimmed by itself, a frame repaints the meter
// alone (widgetPaintsPerFrame 1), where see-through each was drawn from the window down through the
// card's layer; its frames are held to the same third of a millisecond.
#include "Counts.h"
#include "FrameMeter.h"
#include "OffscreenApp.h"

#include "dashboard/TirednessMeter.h"
#include "economy-screen/CardServices.h"
#include "economy-screen/MascotStage.h"
#include "friends-screen/FriendsScreenStage.h"
#include "mascot/LampStage.h"
#include "mascot/MascotLayerView.h"
#include "mascot/MascotOnStage.h"
#include "mascot/MascotView.h"
#include "motion/Layer.h"
#include "text/InterfaceText.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/ContinuousCorners.h"
#include "ui/ModalHost.h"
#include "ui/ModalPresenter.h"

#include "support/MascotFakes.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QThread>

#include <ctime>
#include <thread>

#include <benchmark/benchmark.h>

using namespace std::chrono_literals;

namespace {

// Counts what a frame paints: the widgets that get a paint event, and the area of the window
// they cover together, in device pixels.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& window) : m_window(window) {}
    qint64 paints = 0;
    qint64 pixels = 0;

    // Ends a frame: its area joins the count.
    void frameDone()
    {
        const qreal ratio = m_window.devicePixelRatioF();
        for (const QRect& r : m_frame)
            pixels += qint64(std::lround(r.width() * ratio)) * qint64(std::lround(r.height() * ratio));
        m_frame = {};
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const auto* widget = static_cast<QWidget*>(watched);
            ++paints;
            m_frame += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(&m_window, QPoint(0, 0)));
        }
        return false;
    }

private:
    QWidget& m_window;
    QRegion m_frame;
};

void watchAll(QWidget& root, PaintCount& count)
{
    root.installEventFilter(&count);
    for (QWidget* child : root.findChildren<QWidget*>())
        child->installEventFilter(&count);
}

// A frame of a figure with the user present is drawn in under this (targetMs, with withinTarget 1
// when the drawing thread's median frame is under it): the card's figure acting at 30 frames a
// second and the header's strip beneath it at 15 then cost 1.5 % of a core together, which leaves
// the ticks and the event loop room under 2 %.
constexpr double presentTargetMs = 1.0 / 3;

// Frames of one figure, as its host asks for them, reported with the pool's wake-ups: resting, or
// acting (a cartwheel, begun again when it ends, 30 frames and 12 ticks a second, as the gentle acts
// the mascot picks itself are drawn).
void stageFrames(benchmark::State& state, testsupport::MascotFakes& fakes, QWidget& window, MascotLayerView& layer,
                 qreal stageArea, bool acting = false, bool updated = false, bool apart = false)
{
    MascotHost& host = layer.host();
    PaintCount count(window);
    watchAll(window, count);
    int frame = 0;
    bench::FrameMeter meter;
    const double waits = bench::waits();
    for (auto _ : state) {
        if (acting && !host.brain().act())
            host.request(QStringLiteral("cartwheel"), true, std::nullopt);
        fakes.clock.advance(acting ? 33ms : 50ms);
        host.brain().setNextAct(1e12);
        if (++frame % (acting ? 2 : 3) == 0)
            host.tick();
        if (apart) {
            // The machine goes on with other work until the next frame is due, as it does between
            // the app's frames.
            state.PauseTiming();
            std::this_thread::sleep_for(33ms);
            state.ResumeTiming();
        }
        meter.start();
        if (updated) {
            layer.update();
            QCoreApplication::processEvents();
        } else {
            layer.repaint();
        }
        meter.stop();
        count.frameDone();
    }
    meter.report(state);
    const double frames = double(state.iterations());
    state.counters["ratio"] = window.devicePixelRatioF();
    // A sleep between frames is a wait of its own.
    state.counters["waitsPerFrame"] = (bench::waits() - waits) / frames - (apart ? 1 : 0);
    state.counters["repaintedShare"] = double(count.pixels) / frames / stageArea;
    state.counters["widgetPaintsPerFrame"] = double(count.paints) / frames;
    state.counters["targetMs"] = presentTargetMs;
    if (const auto median = state.counters.find("threadMsMedian"); median != state.counters.end())
        state.counters["withinTarget"] = median->second.value < presentTargetMs ? 1 : 0;
}

// Seconds of a figure left to its own pace, the user present: every step lets 33 ms of the clock and
// of the machine go by, then runs what the app's event loop would in them.
void presentSeconds(benchmark::State& state, testsupport::MascotFakes& fakes, MascotLayerView& layer,
                    double targetMsPerSecond)
{
    MascotHost& host = layer.host();
    // From a rested figure: its next idle act comes at its own time.
    host.brain().setNextAct(host.mediaNow() + 0.6);
    const quint64 framesBefore = layer.framesPainted();
    const double waits = bench::waits();
    timespec startCpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &startCpu);
    double spentMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fakes.clock.advance(33ms);
        std::this_thread::sleep_for(33ms);
        timespec before{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &before);
        state.ResumeTiming();
        QCoreApplication::processEvents();
        timespec after{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &after);
        spentMs += double(after.tv_sec - before.tv_sec) * 1e3 + double(after.tv_nsec - before.tv_nsec) / 1e6;
    }
    const double seconds = double(state.iterations()) * 0.033;
    state.counters["ratio"] = layer.devicePixelRatioF();
    state.counters["msPerSecond"] = spentMs / seconds;
    state.counters["framesPerSecond"] = double(layer.framesPainted() - framesBefore) / seconds;
    // Each step's sleep is a wait of its own.
    state.counters["poolWaitsPerSecond"] =
        std::max(0.0, (bench::waits() - waits - double(state.iterations())) / seconds);
    state.counters["targetMsPerSecond"] = targetMsPerSecond;
    state.counters["withinTarget"] = spentMs / seconds < targetMsPerSecond ? 1 : 0;
}

// Shows a window on the offscreen screen of that ratio, as its own window.
void showOn(QWidget& top, qreal ratio)
{
    QScreen* screen = bench::screen(ratio);
    top.setScreen(screen);
    top.move(screen->geometry().topLeft() + QPoint(40, 40));
    top.show();
    QCoreApplication::processEvents();
}

// The your-mascot card's stage column, the live mascot made as the dashboard makes it.
struct CardStage : testsupport::MascotFakes {
    QTemporaryDir dir;
    Translations translations{dir.path()};
    Words words;
    CardServices card{theme, InterfaceText(defaults, translations, words), inventory, defaults, clock, random, {},
                      [](std::chrono::milliseconds, std::function<void()>) {}, {}};
    QWidget top;
    MascotView* view = nullptr;

    CardStage(qreal ratio, bool transparent)
    {
        card.makeMascot = [this](QWidget* parent) {
            view = new MascotView(services(),
                                  MascotView::Sources{.state = [](const QDateTime&) { return MascotState{}; },
                                                      .describe = [](const MascotState&) { return QString(); },
                                                      .defaults = defaults, .inventory = inventory, .clock = clock,
                                                      .brightness = [] { return std::optional<double>(0.6); }},
                                  136, true, parent);
            return view;
        };
        top.setAutoFillBackground(true);
        top.resize(340, 600);
        auto* stage = new MascotStage(card, false, &top);
        stage->setGeometry(10, 10, 320, 580);
        if (transparent)
            view->setGround(std::function<QColor()>());
        showOn(top, ratio);
        window.set(true, true, true, top.devicePixelRatioF());
        view->layerView().host().setEntersOnFocus(false);
        settle(clock, view->layerView());
    }

    static void settle(platform::fake::FakeClock& clock, MascotLayerView& layer)
    {
        // Past the first showing off, into the breath.
        for (int i = 0; i < 600; ++i) {
            clock.advance(100ms);
            layer.host().brain().setNextAct(1e12);
            layer.host().tick();
        }
        layer.repaint();
        QCoreApplication::processEvents();
    }
};

void cardStage(benchmark::State& state, bool transparent, bool acting, bool updated = false, bool apart = false,
               bool tall = false)
{
    bench::ensureOffscreenWidgets();
    CardStage stage(qreal(state.range(0)), transparent);
    if (tall) {
        // A tall outline that changes at every frame, drawn live throughout, as a body whose shape
        // an act bends is.
        auto shape = std::make_shared<motion::ShapeLayer>();
        shape->setFrame(QRectF(0, 0, 136, 136));
        QPainterPath outline;
        outline.addEllipse(QRectF(40, 20, 56, 96));
        shape->setPath(outline);
        shape->setFill(QColor(60, 150, 90));
        motion::Animation sway = motion::Animation::basic(QStringLiteral("path"), outline.translated(-8, 0), outline, 0.4);
        sway.repeatCount = motion::Animation::always;
        sway.autoreverses = true;
        shape->add(QStringLiteral("sway"), sway);
        stage.view->layerView().host().scene().addSublayer(shape);
    }
    stageFrames(state, stage, stage.top, stage.view->layerView(), 320.0 * 300 * std::pow(state.range(0), 2), acting,
                updated, apart);
}

void cardStagePresent(benchmark::State& state)
{
    bench::ensureOffscreenWidgets();
    CardStage stage(qreal(state.range(0)), false);
    presentSeconds(state, stage, stage.view->layerView(), 10);
}

BENCHMARK(cardStagePresent)->Iterations(300)->Apply(bench::countable)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(cardStage, resting, false, false)->Apply(bench::countable)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cardStage, restingTransparent, true, false)->Apply(bench::countable)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cardStage, acting, false, true)->Apply(bench::countable)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cardStage, restingUpdated, false, false, true)
    ->Apply(bench::countable)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cardStage, actingUpdated, false, true, true)
    ->Apply(bench::countable)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cardStage, actingApart, false, true, true, true)
    ->Iterations(90)->Apply(bench::countable)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cardStage, actingTallApart, false, true, true, true, true)
    ->Iterations(90)->Apply(bench::countable)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

struct HeaderUnderCard : testsupport::MascotFakes {
    QTemporaryDir dir;
    Translations translations{dir.path()};
    Words words;
    ModalPresenter presenter{clock};
    QWidget top;
    MascotView* view = nullptr;
    QRect card;  // the card's frame, in the window

    HeaderUnderCard(qreal ratio, bool laidOver)
    {
        defaults.set(QStringLiteral("language"), QStringLiteral("en"));
        top.setAutoFillBackground(true);
        top.resize(900, 640);
        // As deep as the dashboard's header lies: view, scroll area, viewport, content, tab, header.
        QWidget* inside = &top;
        for (int depth = 0; depth < 6; ++depth) {
            auto* level = new QWidget(inside);
            level->setGeometry(inside->rect());
            inside = level;
        }
        view = new MascotView(services(),
                              MascotView::Sources{.state = [](const QDateTime&) { return MascotState{}; },
                                                  .describe = [](const MascotState&) { return QString(); },
                                                  .defaults = defaults, .inventory = inventory, .clock = clock,
                                                  .brightness = [] { return std::optional<double>(); }},
                              88, true, inside);
        view->setGround([this] { return theme.color(theme.palette().background); });
        auto* host = new ModalHost(presenter, theme, {}, defaults, translations, words, &top);
        showOn(top, ratio);
        window.set(true, true, true, top.devicePixelRatioF());
        presenter.setModal(ModalPresenter::Modal{QStringLiteral("your vantel"), 800,
                                                 [] {
                                                     auto* body = new QWidget;
                                                     body->setMinimumHeight(420);
                                                     return body;
                                                 },
                                                 false, {}});
        QElapsedTimer waited;
        waited.start();
        while (!host->isSettled() && waited.elapsed() < 5000) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        QCoreApplication::processEvents();
        // The figure's square 31 points above the card's top edge, as the header's stands.
        card = host->cardFrame().toRect();
        view->move(card.left() + 40, card.top() - 31 - (view->height() - 88));
        if (laidOver) {
            auto* over = new QWidget(inside);
            over->setGeometry(view->geometry());
            over->show();
        }
        QCoreApplication::processEvents();
        view->layerView().host().setEntersOnFocus(false);
        CardStage::settle(clock, view->layerView());
    }
};

void headerUnderCard(benchmark::State& state, bool laidOver, bool acting, bool apart = false)
{
    bench::ensureOffscreenWidgets();
    HeaderUnderCard header(qreal(state.range(0)), laidOver);
    stageFrames(state, header, header.top, header.view->layerView(), 88.0 * 31 * std::pow(state.range(0), 2), acting,
                true, apart);
}

BENCHMARK_CAPTURE(headerUnderCard, covered, false, false)
    ->Apply(bench::countable)->MeasureProcessCPUTime()->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(headerUnderCard, laidOver, true, false)
    ->Apply(bench::countable)->MeasureProcessCPUTime()->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(headerUnderCard, coveredActing, false, true)
    ->Apply(bench::countable)->MeasureProcessCPUTime()->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(headerUnderCard, laidOverActing, true, true)
    ->Apply(bench::countable)->MeasureProcessCPUTime()->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(headerUnderCard, coveredActingApart, false, true, true)
    ->Iterations(90)->Apply(bench::countable)->MeasureProcessCPUTime()->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void headerUnderCardPresent(benchmark::State& state)
{
    bench::ensureOffscreenWidgets();
    HeaderUnderCard header(qreal(state.range(0)), false);
    presentSeconds(state, header, header.view->layerView(), 5);
}

BENCHMARK(headerUnderCardPresent)->Iterations(300)->Apply(bench::countable)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The header's tiredness meter under the card, its top rows showing above the card's edge, through
// the frames of a move of its level and its dress (a rest beginning or ending, every few seconds with
// the user present). On the dashboard's colour it draws its own ground and lays the card's dimming
// over itself, and a frame repaints the meter alone (widgetPaintsPerFrame 1); seeThrough is the meter
// without a ground, as it stood before, each frame drawn from the window down through the layer.
void meterUnderCard(benchmark::State& state, bool ground)
{
    bench::ensureOffscreenWidgets();
    HeaderUnderCard header(qreal(state.range(0)), false);
    InterfaceText texts(header.defaults, header.translations, header.words);
    auto* meter = new TirednessMeter(header.theme, {[] { return 0.4; }, [] { return false; }, [] { return 0.0; }}, 50,
                                     texts, header.view->parentWidget());
    if (ground)
        meter->setGround([&theme = header.theme] { return theme.color(theme.palette().background); });
    meter->resize(meter->sizeHint());
    meter->move(header.view->geometry().right() + 60, header.card.top() - meter->height() / 2);
    meter->setVisible(true);
    QCoreApplication::processEvents();
    PaintCount count(header.top);
    watchAll(header.top, count);
    bench::FrameMeter frames;
    for (auto _ : state) {
        frames.start();
        meter->repaint();
        frames.stop();
        count.frameDone();
    }
    frames.report(state);
    state.counters["ratio"] = header.top.devicePixelRatioF();
    state.counters["widgetPaintsPerFrame"] = double(count.paints) / double(state.iterations());
    state.counters["targetMs"] = presentTargetMs;
    if (const auto median = state.counters.find("threadMsMedian"); median != state.counters.end())
        state.counters["withinTarget"] = median->second.value < presentTargetMs ? 1 : 0;
}

BENCHMARK_CAPTURE(meterUnderCard, covered, true)->Apply(bench::countable)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(meterUnderCard, seeThrough, false)->Apply(bench::countable)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The friend panel's stage: its colour in a rounded clip and the floor under the figure, a
// friend's mascot under the lamp over them, placed as the panel places it.
class Panel : public QWidget {
public:
    static constexpr QSize box{172, 150};
    static constexpr qreal figure = 92;

    Panel(testsupport::MascotFakes& fakes, bool transparent) : m_theme(fakes.theme)
    {
        setFixedSize(box);
        lamp = new LampStage(fakes.services(), figure, this);
        lamp->set(MascotCharacter::razare, {}, std::nullopt, MascotState{}, std::nullopt);
        const QRect square = lamp->mascotRect();
        lamp->move(int(feet().x() - figure / 2) - square.x(), int(feet().y() - figure) - square.y());
        lamp->lower();
        if (!transparent)
            lamp->setGround([this](QPainter& painter) {
                painter.translate(-QPointF(lamp->pos()));
                paintPanel(painter);
            });
    }
    LampStage* lamp = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintPanel(painter);
    }

private:
    QPointF feet() const { return {box.width() / 2.0 + 14, box.height() / 2.0 + 16 + 60}; }
    void paintPanel(QPainter& painter) const
    {
        painter.setRenderHint(QPainter::Antialiasing);
        const QPainterPath panel = ContinuousCorners::rect(rect(), 14);
        painter.setClipPath(panel, Qt::IntersectClip);
        painter.fillPath(panel, m_theme.color(m_theme.palette().background));
        paintStageGround(painter, m_theme, feet(), figure);
    }
    const Theme& m_theme;
};

struct FriendPanel : testsupport::MascotFakes {
    QWidget top;
    Panel* panel = nullptr;

    FriendPanel(qreal ratio, bool transparent)
    {
        top.setAutoFillBackground(true);
        top.resize(200, 180);
        panel = new Panel(*this, transparent);
        panel->setParent(&top);
        panel->move(14, 14);
        showOn(top, ratio);
        window.set(true, true, true, top.devicePixelRatioF());
        CardStage::settle(clock, panel->lamp->mascot().layerView());
    }
};

void friendStage(benchmark::State& state, bool transparent)
{
    bench::ensureOffscreenWidgets();
    FriendPanel panel(qreal(state.range(0)), transparent);
    stageFrames(state, panel, panel.top, panel.panel->lamp->mascot().layerView(),
                172.0 * 150 * std::pow(state.range(0), 2));
}

BENCHMARK_CAPTURE(friendStage, resting, false)->Apply(bench::countable)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(friendStage, restingTransparent, true)->Apply(bench::countable)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
