// The live mascot's tick: up to 12 times a second for every visible mascot, all day. A tick without
// a new act must be fixed arithmetic that allocates nothing; starting an act computes its whole body.
#include "Allocations.h"
#include "mascot/MascotBrain.h"
#include "mascot/SeenActs.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeRandom.h"
#include "support/HeldWallet.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

struct LiveMascot {
    platform::fake::FakeRandom random{{}, 0.999};  // the longest lengths
    platform::Defaults defaults;
    testsupport::HeldWallet heldWallet;
    Inventory& inventory = *heldWallet;
    SeenActs seen{defaults};
    MascotBrain brain{{.random = random, .defaults = defaults, .inventory = inventory, .seen = seen}};
};

MascotState calm()
{
    MascotState state;
    state.fatigue = 0.3;
    state.hurt = 0.05;
    return state;
}

// An act runs (one that turns and changes the face all along) while the pointer circles near the
// figure: gaze, startle, face and pointer reaction all do their work. Shortly before the act would
// end it starts again, untimed and uncounted: starting an act is the next bench's.
void poseWithoutANewAct(benchmark::State& state)
{
    LiveMascot mascot;
    MascotBrain& brain = mascot.brain;
    const MascotState now = calm();
    double t = 800'000'000;
    const auto restart = [&] {
        brain.start(MascotAct::booty, t, false);
        brain.takeStartedBody();
        return t + 0.9 * brain.act()->length;
    };
    double restartAt = restart();
    brain.pose(now, t, MascotPoint{40, 0}, 200);
    long allocations = 0;
    long ticks = 0;
    for (auto _ : state) {
        t += 1.0 / 12;
        if (t >= restartAt) {
            state.PauseTiming();
            restartAt = restart();
            state.ResumeTiming();
        }
        const double a = double(ticks++) * 0.3;
        const long before = bench::allocationsOnThisThread();
        benchmark::DoNotOptimize(brain.pose(now, t, MascotPoint{60 * std::cos(a), 60 * std::sin(a)}, 200));
        allocations += bench::allocationsOnThisThread() - before;
    }
    state.counters["allocations per tick"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(ticks));
}
BENCHMARK(poseWithoutANewAct);

// The longest act there is: a sulk at nearly 1.25 times its 14 seconds, about 525 body frames.
void startingTheLongestAct(benchmark::State& state)
{
    LiveMascot mascot;
    double t = 800'000'000;
    for (auto _ : state) {
        mascot.brain.start(MascotAct::sulk, t, false);
        t += 20;
        benchmark::DoNotOptimize(mascot.brain.startedBody()->frames.data());
    }
    state.counters["frames"] = double(mascot.brain.startedBody()->frames.size());
}
BENCHMARK(startingTheLongestAct)->Unit(benchmark::kMicrosecond);

} // namespace
