// The activity tab at every redraw: the year range's bars over ten years of history (target: well
// under 5 ms an evaluation), and a thirty-day range's bars and figures.
#include "TenYears.h"
#include "dashboard/ActivityBucket.h"
#include "dashboard/ActivityTabLook.h"
#include "platform/fake/FakeClock.h"
#include "text/Fmt.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

const QDate today(2026, 3, 2);

DayRecord busyDay(std::mt19937& random)
{
    DayRecord day;
    const char* apps[] = {"org.mozilla.firefox", "code", "org.gnome.Terminal", "slack", "org.gnome.Nautilus",
                          "thunderbird"};
    for (int h = 8; h < 19; ++h) {
        day.hours[h] = 200 + qint64(random() % 900);
        day.leftClicks[h] = qint64(random() % 90);
        day.rightClicks[h] = qint64(random() % 9);
        day.pointerSeconds[h] = qint64(random() % 600);
        day.brightness[h] = 60 * 3000;
        day.brightnessSeconds[h] = 3000;
        for (const char* app : apps)
            if (random() % 2)
                day.appHours[QString::fromLatin1(app)].presses[h] = qint64(random() % 300);
    }
    for (const char* app : apps) {
        day.appPresses[QString::fromLatin1(app)] = qint64(random() % 3000);
        day.appSeconds[QString::fromLatin1(app)] = qint64(random() % 7200);
    }
    day.usage = {{8 * 3600, 12 * 3600}, {13 * 3600, 19 * 3600}};
    return day;
}

struct World {
    QTemporaryDir dir;
    platform::fake::FakeClock clock{QDateTime(today, QTime(15, 0), QTimeZone::utc())};
    std::unique_ptr<KeyStore> store = bench::tenYearStore(dir.path(), today, clock, 11, busyDay);
    std::unique_ptr<KeyHistory> history = std::make_unique<KeyHistory>(*store);
    Translations translations{dir.path()};
    Words words;
    Fmt fmt{Language::english, translations, words};
    std::function<QString(const Phrase&)> say = [](const Phrase& p) { return p.written(); };
};

World& world()
{
    static World shared;
    return shared;
}

// What the year range reads at each evaluation: the twelve months' days and their bars.
void BM_YearBuckets(benchmark::State& state)
{
    World& w = world();
    for (auto _ : state) {
        const QList<DayPoint> days = w.history->yearByMonth(w.clock.now());
        const auto chart = ActivityTabLook::chart(365, days, DayRecord(), 15, w.fmt, w.say);
        benchmark::DoNotOptimize(chart.buckets.data());
    }
}
BENCHMARK(BM_YearBuckets)->Unit(benchmark::kMillisecond);

// The thirty-day range: bars, scale and the statistic row.
void BM_ThirtyDays(benchmark::State& state)
{
    World& w = world();
    for (auto _ : state) {
        const QList<DayPoint> days = w.history->points(30);
        const auto chart = ActivityTabLook::chart(30, days, DayRecord(), 15, w.fmt, w.say);
        ActivityTabLook::StatsInput input;
        input.range = 30;
        input.days = &days;
        input.rangeWpm = KeyHistory::wpm(days);
        const auto cells = ActivityTabLook::pressStats(input, QStringLiteral("wpm"), w.fmt, w.say);
        benchmark::DoNotOptimize(cells.data());
    }
}
BENCHMARK(BM_ThirtyDays)->Unit(benchmark::kMillisecond);

// Today's 24 hour bars with their apps.
void BM_TodayHours(benchmark::State& state)
{
    World& w = world();
    for (auto _ : state) {
        const DayRecord day = w.store->today();
        const auto chart = ActivityTabLook::chart(1, w.history->points(1), day, 15, w.fmt, w.say);
        benchmark::DoNotOptimize(chart.buckets.data());
    }
}
BENCHMARK(BM_TodayHours)->Unit(benchmark::kMicrosecond);

} // namespace
