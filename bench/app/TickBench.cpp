#include "support/ModelRig.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// One heartbeat while the user is away from the computer: what the app costs all day long.
void idleTick(benchmark::State& state)
{
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    ModelRig rig;
    auto& clock = rig.clock;
    auto& input = rig.input;
    ModelParts parts(rig.services());
    AppModel& model = parts.model;
    input.setSecondsSinceInput(600);
    model.start();
    clock.advance(std::chrono::minutes(10));
    for (auto _ : state) {
        clock.advance(std::chrono::seconds(1));
        input.setSecondsSinceInput(input.secondsSinceInput() + 1);
        model.tick();
    }
}
BENCHMARK(idleTick);

} // namespace
