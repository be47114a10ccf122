// One still portrait as the export writes it: 640 × 640 pixels. Every avatar, notification
// picture and card of the day is drawn the same way, so this is the cost of a still mascot.
#include "OffscreenApp.h"
#include "mascot/Portraits.h"
#include "ui/Palette.h"

#include <benchmark/benchmark.h>

namespace {

void portrait(benchmark::State& state, MascotCharacter character, QList<Costume> costumes, MascotState::Mood mood)
{
    bench::ensureOffscreenApplication();
    for (auto _ : state)
        benchmark::DoNotOptimize(Portraits::picture(character, costumes, mood, Palette::mint()));
}

BENCHMARK_CAPTURE(portrait, razarePlain, MascotCharacter::razare, QList<Costume>{}, MascotState::Mood::calm)
    ->Unit(benchmark::kMillisecond);
// The busiest figures: crumb's 45 spots, and gramps dressed in three costumes.
BENCHMARK_CAPTURE(portrait, crumbPlain, MascotCharacter::crumb, QList<Costume>{}, MascotState::Mood::calm)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(portrait, grampsDressed, MascotCharacter::gramps,
                  (QList<Costume>{Costume::topHat, Costume::monocle, Costume::mustache}), MascotState::Mood::calm)
    ->Unit(benchmark::kMillisecond);
// Capper's letter and a sleeper's snores are text.
BENCHMARK_CAPTURE(portrait, capperPlain, MascotCharacter::capper, QList<Costume>{}, MascotState::Mood::calm)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(portrait, rubbieAsleep, MascotCharacter::rubbie, QList<Costume>{Costume::sleepMask},
                  MascotState::Mood::sleeping)
    ->Unit(benchmark::kMillisecond);

} // namespace
