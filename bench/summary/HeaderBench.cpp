// What the cards above the tabs and the time tab work out at every change of the day records,
// over ten years of days: they run while the dashboard is open, once per heartbeat that counts.
#include "TenYears.h"

#include "dashboard/HeaderFigures.h"
#include "dashboard/TimeFigures.h"
#include "platform/fake/FakeClock.h"
#include "text/Fmt.h"
#include "text/Phrase.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct World {
    QTemporaryDir dir;
    platform::fake::FakeClock clock{QDateTime(QDate(2026, 12, 15), QTime(15, 30), QTimeZone::utc())};
    std::unique_ptr<KeyStore> store;
    std::unique_ptr<KeyHistory> history;
    Translations translations;
    Words words;
    Fmt fmt{Language::english, translations, words};
    HeaderFigures::Say say = [](const Phrase& p) { return p.written(); };

    World()
    {
        store = bench::tenYearStore(dir.path(), clock.now().date(), clock, 28, bench::officeDay);
        history = std::make_unique<KeyHistory>(*store);
    }
};

World& world()
{
    static World w;
    return w;
}

// The summary, goal and all-time cards, as one change of the store redraws them.
void HeaderCards(benchmark::State& state)
{
    World& w = world();
    for (auto _ : state) {
        const DayRecord today = w.store->today();
        auto summary = HeaderFigures::summary(today, w.history->yesterdayUntilNow(w.clock.now()),
                                              w.history->yesterday().total(), w.store->keysPerMinute(), w.fmt, w.say);
        auto goal = HeaderFigures::goal(today.total(), w.history->weekTotal(), HeaderFigures::dailyGoal, w.fmt, w.say);
        auto allTime = HeaderFigures::allTime(w.history->lastDays(14), w.history->bestDay(), w.history->streak(),
                                              w.history->allTimeTotal(), w.clock.now().date().year(), w.fmt, w.say);
        benchmark::DoNotOptimize(summary);
        benchmark::DoNotOptimize(goal);
        benchmark::DoNotOptimize(allTime);
    }
}
BENCHMARK(HeaderCards)->Unit(benchmark::kMicrosecond);

// The best days card as it opens over ten years of history.
void BestDaysCard(benchmark::State& state)
{
    World& w = world();
    for (auto _ : state) {
        auto best = HeaderFigures::bestDays(w.history->history(), w.store->todayKey(), w.clock.now().date().year(), true,
                                            QStringLiteral("wpm"), w.fmt, w.say);
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BestDaysCard)->Unit(benchmark::kMicrosecond);

// The time tab's daily totals over 90 days and its weekly rhythm.
void TimeTabFigures(benchmark::State& state)
{
    World& w = world();
    for (auto _ : state) {
        const auto points = w.history->lastDays(90);
        auto cells = TimeFigures::cells(TimeFigures::totals(points), 90, w.clock.now().date().year(), w.fmt, w.say);
        auto rhythm = w.history->weeklyRhythm(28);
        benchmark::DoNotOptimize(cells);
        benchmark::DoNotOptimize(rhythm);
    }
}
BENCHMARK(TimeTabFigures)->Unit(benchmark::kMicrosecond);

} // namespace
