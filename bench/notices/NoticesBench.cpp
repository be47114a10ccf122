// What one notice costs on the main thread when it is delivered: its wording from the deck and
// its picture, 256 × 256 pixels of the mascot in costume.
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "sound/Nudge.h"
#include "text/Words.h"
#include "ui/Fonts.h"
#include "ui/Palette.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_notices";
    static char* argv[] = {name, nullptr};
    static const QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* created = new QGuiApplication(argc, argv);
        Fonts::registerAll();
        return created;
    }();
    benchmark::DoNotOptimize(app);
}

// A deck holding a text for every line of every table.
Words::Deck fullDeck()
{
    Words::Deck deck;
    deck.build = QStringLiteral("bench");
    deck.saidIn = QStringLiteral("en");
    QHash<QString, QString> said;
    for (int t = 0; t < Nudge::tableCount; ++t) {
        const Nudge::Keys keys = Nudge::keys(Nudge::Table(t));
        for (std::size_t i = 0; i < keys.en.size(); ++i)
            said.insert(QString::fromLatin1(keys.en[i]), QStringLiteral("{n} has a line %1 with {p}% and {k} keys").arg(i));
    }
    deck.said = said;
    return deck;
}

void picture(benchmark::State& state)
{
    ensureApplication();
    const QList<Costume> costumes{Costume::goldChain, Costume::mustache, Costume::monocle, Costume::topHat};
    MascotState celebrating;
    celebrating.mood = MascotState::Mood::celebrating;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Nudge::picture(MascotCharacter::gramps, celebrating, Palette::mint(), Shade::dark, costumes));
}
BENCHMARK(picture)->Unit(benchmark::kMillisecond);

void wording(benchmark::State& state, Nudge nudge)
{
    platform::fake::FakeClock clock;
    platform::fake::FakeRandom random({}, 0.3);
    platform::Defaults defaults;
    Words words;
    words.install(fullDeck());
    const Lines::WorkdayOnly workdayOnly;
    Nudge::Voice voice({words, defaults, clock, random, workdayOnly});
    for (auto _ : state)
        benchmark::DoNotOptimize(nudge.message(QStringLiteral("razare"), voice));
}
BENCHMARK_CAPTURE(wording, breakOf42Lines, Nudge(Nudge::BreakDue{1.2, 60}))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(wording, payoutWithKeys, Nudge(Nudge::Points{150, 12345, false, 0, 0, 1}))->Unit(benchmark::kMicrosecond);

void status(benchmark::State& state)
{
    platform::fake::FakeClock clock;
    platform::fake::FakeRandom random({}, 0.3);
    platform::Defaults defaults;
    Words words;
    words.install(fullDeck());
    const Lines::WorkdayOnly workdayOnly;
    Nudge::Voice voice({words, defaults, clock, random, workdayOnly});
    MascotState typing;
    typing.mood = MascotState::Mood::typing;
    for (auto _ : state)
        benchmark::DoNotOptimize(Nudge::status(typing, QStringLiteral("razare"), clock.now(), 1350, voice));
}
BENCHMARK(status)->Unit(benchmark::kMicrosecond);

} // namespace
