// A frame of the wheel's turn over the whole your-mascot card, as the window draws it and flushes
// it to its backing store, on a screen of ratio 1 or 2 (turnOverCard/1, turnOverCard/2; target:
// under 1 ms at ratio 1 and 4 ms at ratio 2, printed beside each as targetMs and withinTarget):
// round and round a whole turn of 3.6 s, a frame each sixtieth of a second, with the stage's mascot
// beside it at rest in its breath. Each reports the median drawing thread's processor time and
// instructions a frame, which hold on a busy machine. turnCrowded/1 and /2 (same targets) write
// 64 MB between frames, twice the processor's last cache: the face's picture, the window's pixels
// and all a frame reads then come from the memory, as they do in the program on a shared machine,
// where the turned face's draw takes as long as here and twice what it takes with them cached.
#include "Counts.h"
#include "FrameMeter.h"
#include "CardWorld.h"
#include "OffscreenApp.h"

#include "economy-screen/VantelScreen.h"
#include "economy-screen/WheelStage.h"
#include "economy-screen/WheelTurn.h"
#include "economy-screen/WheelViews.h"

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

using namespace std::chrono_literals;

namespace {

// The card on a screen of its ratio, its stage's mascot at rest.
struct TurningCard : bench::CardWorld {
    bench::ShownCard shown;
    VantelScreen* card = shown.card.get();
    WheelPlay* wheel = nullptr;
    double rotation = 0;
    qint64 since = 0;  // ms into the turn

    explicit TurningCard(qreal ratio) : shown(services, ratio)
    {
        shown.rest();
        wheel = card->wheel()->wheel();
        card->repaint();
        turnAgain();
    }
    // A new turn of six whole turns and a bit, from where the last one stopped.
    void turnAgain()
    {
        const double to = rotation + 2385;
        emit card->wheel()->model().turned(rotation, to);
        rotation = to;
        since = 0;
    }
    // The next frame of the turn, as its timer asks for it, drawn and flushed.
    void frame()
    {
        since += 16;
        if (since > qint64(wheel::turnSeconds * 1000))
            turnAgain();
        clock.advance(16ms);
        wheel->update(wheel->turning());
        QCoreApplication::sendPostedEvents(card, QEvent::UpdateRequest);
    }
};

// Writes a buffer of twice the processor's last cache, pushing out of its caches what the last frame
// read.
void crowdCaches()
{
    static std::vector<char> traffic(size_t(64) << 20);
    static char value = 0;
    ++value;
    for (size_t at = 0; at < traffic.size(); at += 64)
        traffic[at] = value;
    benchmark::ClobberMemory();
}

void turn(benchmark::State& state, bool crowded)
{
    const qreal ratio = qreal(state.range(0));
    TurningCard turning(ratio);
    // The faces, the shadows and the hub are made once, before the frames are counted.
    for (int i = 0; i < 4; ++i)
        turning.frame();
    bench::FrameMeter meter;
    const double waits = bench::waits();
    for (auto _ : state) {
        if (crowded) {
            state.PauseTiming();
            crowdCaches();
            state.ResumeTiming();
        }
        meter.start();
        turning.frame();
        meter.stop();
    }
    meter.report(state);
    const double target = ratio >= 2 ? 4 : 1;
    state.counters["ratio"] = turning.wheel->devicePixelRatioF();
    state.counters["waitsPerFrame"] = (bench::waits() - waits) / double(state.iterations());
    state.counters["targetMs"] = target;
    if (const auto median = state.counters.find("threadMsMedian"); median != state.counters.end())
        state.counters["withinTarget"] = median->second.value < target ? 1 : 0;
}

void turnOverCard(benchmark::State& state)
{
    turn(state, false);
}
BENCHMARK(turnOverCard)->Arg(1)->Arg(2)->Apply(bench::countable)->Unit(benchmark::kMillisecond);

void turnCrowded(benchmark::State& state)
{
    turn(state, true);
}
BENCHMARK(turnCrowded)->Arg(1)->Arg(2)->Apply(bench::countable)->Unit(benchmark::kMillisecond);

} // namespace
