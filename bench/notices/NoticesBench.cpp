// What one notice costs on the main thread when it is delivered: its wording from the deck and
// its picture, 256 × 256 pixels of the mascot in costume.
#include "OffscreenApp.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "sound/Nudge.h"
#include "support/NudgeDeck.h"
#include "text/Words.h"
#include "ui/Palette.h"

#include <benchmark/benchmark.h>

namespace {

void picture(benchmark::State& state)
{
    bench::ensureOffscreenApplication();
    const QList<Costume> costumes{Costume::goldChain, Costume::mustache, Costume::monocle, Costume::topHat};
    MascotState celebrating;
    celebrating.mood = MascotState::Mood::celebrating;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Nudge::picture(MascotCharacter::gramps, celebrating, Palette::mint(), Shade::dark, costumes));
}
BENCHMARK(picture)->Unit(benchmark::kMillisecond);

// The voice over a deck that holds every line of every table.
struct Speaking {
    Speaking() { words.install(testsupport::nudgeDeck()); }
    platform::fake::FakeClock clock;
    platform::fake::FakeRandom random{{}, 0.3};
    platform::Defaults defaults;
    Words words;
    const Lines::WorkdayOnly workdayOnly;
    Nudge::Voice voice{{words, defaults, clock, random, workdayOnly}};
};

void wording(benchmark::State& state, Nudge nudge)
{
    Speaking speaking;
    for (auto _ : state)
        benchmark::DoNotOptimize(nudge.message(QStringLiteral("razare"), speaking.voice));
}
BENCHMARK_CAPTURE(wording, breakOf42Lines, Nudge(Nudge::BreakDue{1.2, 60}))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(wording, payoutWithKeys, Nudge(Nudge::Points{150, 12345, false, 0, 0, 1}))->Unit(benchmark::kMicrosecond);

void status(benchmark::State& state)
{
    Speaking speaking;
    MascotState typing;
    typing.mood = MascotState::Mood::typing;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Nudge::status(typing, QStringLiteral("razare"), speaking.clock.now(), 1350, speaking.voice));
}
BENCHMARK(status)->Unit(benchmark::kMicrosecond);

} // namespace
