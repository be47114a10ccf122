#include "platform/Defaults.h"
#include "text/Fmt.h"
#include "text/Rendering.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <benchmark/benchmark.h>

// Every text the user sees is rendered through these, from any thread, many times a second while a
// window is open: a phrase with values must render in well under a microsecond or two.
namespace {

Translations& tables()
{
    static Translations shipped(QStringLiteral(VANTEL_SOURCE_DIR "/resources/Strings"));
    return shipped;
}

void renderTwoValues(benchmark::State& state, Language language)
{
    Words words;
    qint64 minutes = 125;
    for (auto _ : state) {
        // Built and rendered as a view does it: the phrase is made at the call.
        const Phrase phrase = Phrase::of(minutes / 60, "h ", minutes % 60, "m");
        benchmark::DoNotOptimize(translated(phrase, language, tables(), words));
        minutes = minutes == 1000 ? 125 : minutes + 1;
    }
}

void BM_RenderTwoValuesEnglish(benchmark::State& state) { renderTwoValues(state, Language::english); }
void BM_RenderTwoValuesGerman(benchmark::State& state) { renderTwoValues(state, Language::german); }

void BM_SayPrebuiltGerman(benchmark::State& state)
{
    Words words;
    const Phrase phrase = Phrase::of(2, "h ", 5, "m");
    for (auto _ : state)
        benchmark::DoNotOptimize(translated(phrase, Language::german, tables(), words));
}

void BM_PhraseKey(benchmark::State& state)
{
    const QString templ = QStringLiteral("{0} keys today, {1} more than yesterday. your fingers are busy");
    for (auto _ : state)
        benchmark::DoNotOptimize(Words::phraseKey(templ));
}

void BM_Fill(benchmark::State& state)
{
    const QString templ = QStringLiteral("{1} Tasten heute, davon {0} mit links");
    const QStringList values{QStringLiteral("1234"), QStringLiteral("5678")};
    for (auto _ : state)
        benchmark::DoNotOptimize(Translations::fill(templ, values));
}

// The formatter reads the language setting at every call.
void BM_FmtDurationFromSettings(benchmark::State& state)
{
    platform::Defaults defaults;
    defaults.set(QStringLiteral("language"), QStringLiteral("de"));
    Words words;
    const Fmt fmt(defaults, tables(), words);
    for (auto _ : state)
        benchmark::DoNotOptimize(fmt.duration(125));
}

void BM_FmtCompact(benchmark::State& state)
{
    Words words;
    const Fmt fmt(Language::english, tables(), words);
    for (auto _ : state)
        benchmark::DoNotOptimize(fmt.compact(1234567));
}

void BM_FmtDay(benchmark::State& state)
{
    Words words;
    const Fmt fmt(Language::german, tables(), words);
    const QDateTime date = QDateTime::currentDateTime();
    for (auto _ : state)
        benchmark::DoNotOptimize(fmt.day(date));
}

} // namespace

BENCHMARK(BM_RenderTwoValuesEnglish);
BENCHMARK(BM_RenderTwoValuesGerman);
BENCHMARK(BM_SayPrebuiltGerman);
BENCHMARK(BM_PhraseKey);
BENCHMARK(BM_Fill);
BENCHMARK(BM_FmtDurationFromSettings);
BENCHMARK(BM_FmtCompact);
BENCHMARK(BM_FmtDay);
