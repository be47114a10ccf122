// One frame of the live 88-point mascot as its window paints it: the host's layers walked at the
// engine's time into the view's pixels. At rest only the breath and the glide between two ticks'
// poses move; acting, the whole figure does.
#include "OffscreenApp.h"
#include "motion/LayerPainter.h"
#include "support/MascotFakes.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace std::chrono_literals;

namespace {

struct LiveFrame : testsupport::MascotFakes {
    MascotHost host{services()};
    QImage pixels{QSize(88, 88), QImage::Format_ARGB32_Premultiplied};

    LiveFrame()
    {
        host.setSize(QSizeF(88, 88));
        host.update(MascotCharacter::razare, {}, MascotState{}, [](const QDateTime&) { return MascotState{}; });
        window.set(true, true, true, 1);
    }
    void paint()
    {
        pixels.fill(Qt::transparent);
        QPainter painter(&pixels);
        const double t = host.mediaNow();
        motion::paint(painter, host.scene(), t);
        host.scene().prune(t);
    }
};

// At rest: no act, 30 frames a second, a tick every 0.25 s.
void frameAtRest(benchmark::State& state)
{
    bench::ensureOffscreenApplication();
    LiveFrame live;
    int frame = 0;
    for (auto _ : state) {
        live.host.brain().setNextAct(1e12);
        live.host.brain().stop();
        live.clock.advance(33ms);
        if (++frame % 8 == 0)
            live.host.tick();
        live.paint();
    }
}
BENCHMARK(frameAtRest)->Unit(benchmark::kMicrosecond);

// Acting: an act at 60 frames a second, ticked 12 times a second, started again when it ends.
void frameActing(benchmark::State& state)
{
    bench::ensureOffscreenApplication();
    LiveFrame live;
    int frame = 0;
    for (auto _ : state) {
        if (!live.host.brain().act())
            live.host.request(QStringLiteral("bounce"), true, std::nullopt);
        live.clock.advance(16ms);
        if (++frame % 5 == 0)
            live.host.tick();
        live.paint();
    }
}
BENCHMARK(frameActing)->Unit(benchmark::kMicrosecond);

} // namespace
