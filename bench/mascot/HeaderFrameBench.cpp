// One resting frame of the dashboard header's mascot, as the window system sees it: the figure's
// view marked dirty and repainted through the widget stack of a header-sized window, then flushed
// to its backing store; on an offscreen screen of device pixel ratio 1 and one of 2. Beside the
// cost of a frame stand the frames per second the view asks for while it rests (over two simulated
// minutes after its start's showing off) and the cost of a second at rest that follows from both.
#include "Counts.h"
#include "OffscreenApp.h"

#include "mascot/MascotLayerView.h"
#include "mascot/MascotView.h"
#include "ui/Fonts.h"
#include "ui/Theme.h"

#include "support/MascotFakes.h"

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <benchmark/benchmark.h>

using namespace std::chrono_literals;

namespace {

// The header's ground: the dashboard paints its whole face in the background colour.
class Ground : public QWidget {
public:
    explicit Ground(const Theme& theme) : m_theme(theme) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_theme.color(m_theme.palette().background));
    }

private:
    const Theme& m_theme;
};

struct Header : testsupport::MascotFakes {
    Ground ground{theme};
    QWidget* area = nullptr;
    MascotView* view = nullptr;

    explicit Header(qreal ratio)
    {
        ground.resize(760, 174);
        area = new QWidget(&ground);
        area->setGeometry(30, 40, 132, 106);
        view = new MascotView(services(),
                              MascotView::Sources{.state = [](const QDateTime&) { return MascotState{}; },
                                                  .describe = [](const MascotState&) { return QStringLiteral("calm"); },
                                                  .defaults = defaults, .inventory = inventory, .clock = clock,
                                                  .brightness = [] { return std::optional<double>(0.6); }},
                              88, true, area);
        view->setGround([this] { return theme.color(theme.palette().background); });
        QScreen* screen = bench::screen(ratio);
        ground.setScreen(screen);
        ground.move(screen->geometry().topLeft() + QPoint(40, 40));
        ground.show();
        QCoreApplication::processEvents();
        window.set(true, true, true, ground.devicePixelRatioF());
        view->layerView().host().setEntersOnFocus(false);
        rest(50s);  // past the start's showing off
        QCoreApplication::processEvents();
    }

    MascotHost& host() { return view->layerView().host(); }

    // Lets simulated time pass at rest, ticking as the host's timer would; returns the frames the
    // view asked for in that time.
    double rest(std::chrono::milliseconds span)
    {
        double frames = 0;
        const auto step = 5ms;
        double sinceTick = 0, sinceFrame = 1e9;
        for (auto passed = 0ms; passed < span; passed += step) {
            clock.advance(step);
            sinceTick += 0.005;
            sinceFrame += 0.005;
            host().brain().setNextAct(1e12);
            if (sinceTick >= std::max(host().interval(), 0.01)) {
                sinceTick = 0;
                host().tick();
            }
            const double every = pacedEvery(host().pace(), host().interval());
            if (every > 0 && sinceFrame >= every) {
                sinceFrame = 0;
                frames += 1;
                host().scene().prune(host().mediaNow());
            }
        }
        return frames;
    }

    static double pacedEvery(MascotHost::Pace pace, double interval)
    {
        if (pace == MascotHost::Pace::display)
            return 1.0 / 60;
        return MascotLayerView::every(pace, interval) / 1000.0;
    }
};

void restingFrame(benchmark::State& state)
{
    bench::ensureOffscreenWidgets();
    Header header(qreal(state.range(0)));
    int frame = 0;
    QElapsedTimer spent;
    spent.start();
    const double waits = bench::waits();
    for (auto _ : state) {
        header.clock.advance(100ms);
        header.host().brain().setNextAct(1e12);
        if (++frame % 3 == 0)
            header.host().tick();
        header.view->layerView().repaint();
    }
    const double frameUs = double(spent.nsecsElapsed()) / 1000.0 / double(state.iterations());
    const double waitsPerFrame = (bench::waits() - waits) / double(state.iterations());
    // What the view asks for at rest, as it would be counted over two minutes.
    const double asked = header.rest(120s) / 120.0;
    state.counters["ratio"] = header.ground.devicePixelRatioF();
    state.counters["storeWidth"] = header.ground.backingStore()->paintDevice()->width();
    state.counters["restingFps"] = asked;
    state.counters["breathFps"] = 1000.0 / MascotLayerView::breathEvery;
    state.counters["driftFps"] = 1000.0 / MascotLayerView::driftEvery;
    state.counters["restingDriftFps"] =
        1000.0 / MascotLayerView::every(MascotHost::Pace::drift, MascotHost::restingInterval);
    state.counters["glideFps"] = 1000.0 / MascotLayerView::glideEvery;
    state.counters["idleFps"] = 1000.0 / MascotLayerView::idleEvery;
    state.counters["displayFps"] = 60;
    // The process's waits (each ended by a wake-up) per frame, and per second at rest.
    state.counters["waitsPerFrame"] = waitsPerFrame;
    state.counters["restingWaitsPerSecond"] = waitsPerFrame * asked;
    // Microseconds of painting in each second at rest.
    state.counters["restingUsPerSecond"] = frameUs * asked;
}
BENCHMARK(restingFrame)->Apply(bench::countable)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A frame of the header's mascot while a card stands over the dashboard: the card covers all but
// the figure's top 32 points, and only that strip is repainted, resting or through an act (a
// cartwheel begun again when it ends), at ratio 1 and 2 (stripPoints 88: the whole figure, for
// comparison). What the card hides costs nothing to draw.
void frameUnderACard(benchmark::State& state)
{
    bench::ensureOffscreenWidgets();
    Header header(qreal(state.range(0)));
    const bool acting = state.range(1) != 0;
    const int strip = int(state.range(2));
    MascotLayerView& layer = header.view->layerView();
    int frame = 0;
    QElapsedTimer spent;
    spent.start();
    for (auto _ : state) {
        if (acting && !header.host().brain().act())
            header.host().request(QStringLiteral("cartwheel"), true, std::nullopt);
        header.clock.advance(acting ? 33ms : 100ms);
        header.host().brain().setNextAct(1e12);
        if (++frame % 3 == 0)
            header.host().tick();
        layer.repaint(QRect(0, 0, layer.width(), strip));
    }
    state.counters["ratio"] = header.ground.devicePixelRatioF();
    state.counters["acting"] = acting;
    state.counters["stripPoints"] = strip;
    state.counters["frameUs"] = double(spent.nsecsElapsed()) / 1000.0 / double(state.iterations());
}
BENCHMARK(frameUnderACard)
    ->Apply(bench::countable)
    ->ArgsProduct({{1, 2}, {0, 1}, {32, 88}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
