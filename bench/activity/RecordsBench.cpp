// The day store's hot paths: committing presses, loading ten years of history, and every history
// query over those ten years.
#include "TenYears.h"
#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "platform/Files.h"
#include "platform/fake/FakeClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <mutex>
#include <random>

namespace {

const QDateTime start(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc());

// What the capture thread hands over: a lock-guarded list the heartbeat swaps out.
struct CaptureList {
    std::mutex lock;
    std::vector<KeyMonitor::Press> presses;
    std::vector<KeyMonitor::Press> drain()
    {
        std::vector<KeyMonitor::Press> taken;
        taken.reserve(64);
        std::lock_guard guard(lock);
        taken.swap(presses);
        return taken;
    }
};

// A million presses about 100 ms apart (a fast typist, 28 hours on end, so midnight is crossed),
// mostly letters and space, some shortcuts, an occasional pause; drained and committed once a
// second as the heartbeat does.
void BM_CommitMillionPresses(benchmark::State& state)
{
    constexpr int total = 1'000'000;
    std::mt19937 random(7);
    std::vector<KeyMonitor::Press> stream;
    stream.reserve(total);
    qint64 at = start.toMSecsSinceEpoch();
    for (int i = 0; i < total; ++i) {
        at += 60 + qint64(random() % 90) + (random() % 200 == 0 ? 3000 : 0);
        const qint64 code = random() % 10 == 0 ? 49 : qint64(random() % 48);
        const int modifiers = random() % 40 == 0 ? 8 : 0;
        stream.push_back({at, code, modifiers, random() % 500 == 0});
    }
    QTemporaryDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        platform::fake::FakeClock clock(start);
        auto store = std::make_unique<KeyStore>(QDir(dir.path()).filePath(QStringLiteral("days.json")), clock);
        CaptureList capture;
        state.ResumeTiming();
        qint64 tick = start.toMSecsSinceEpoch() + 1000;
        size_t next = 0;
        while (next < stream.size()) {
            {
                std::lock_guard guard(capture.lock);
                for (; next < stream.size() && stream[next].date < tick; ++next)
                    capture.presses.push_back(stream[next]);
            }
            const std::vector<KeyMonitor::Press> batch = capture.drain();
            store->record(batch, QDateTime::fromMSecsSinceEpoch(tick, QTimeZone::utc()));
            tick += 1000;
        }
        benchmark::DoNotOptimize(store->today().total());
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.counters["per press"] = benchmark::Counter(double(total), benchmark::Counter::kIsIterationInvariantRate
                                                                        | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CommitMillionPresses)->Unit(benchmark::kMillisecond)->Iterations(3);

// Ten years of day files, made once per run.
struct TenYears {
    QTemporaryDir dir;
    QString file;
    TenYears()
    {
        file = QDir(dir.path()).filePath(QStringLiteral("days.json"));
        std::mt19937 random(11);
        DayMap days;
        const QDate today = start.date();
        QDir().mkpath(dir.path() + QStringLiteral("/hours"));
        for (int d = 3650; d >= 1; --d) {
            const QString key = DayKey::format(today.addDays(-d));
            days[key] = std::make_shared<DayRecord>(bench::busyDay(random));
            KeyHours hours;
            for (int h = 8; h < 19; ++h)
                for (qint64 k = 0; k < 50; ++k)
                    hours[h].insert(k, random() % 100);
            QString error;
            platform::Files::save(dir.path() + QStringLiteral("/hours/") + key + QStringLiteral(".json"),
                            DayFiles::encodeHours(hours), &error);
        }
        QString error;
        platform::Files::save(file, DayFiles::encode(days), &error);
        DayMap today_;
        today_[DayKey::format(today)] = std::make_shared<DayRecord>(bench::busyDay(random));
        platform::Files::save(QDir(dir.path()).filePath(QStringLiteral("today.json")), DayFiles::encode(today_), &error);
    }
    static TenYears& shared()
    {
        static TenYears years;
        return years;
    }
};

void BM_LoadTenYears(benchmark::State& state)
{
    TenYears& years = TenYears::shared();
    platform::fake::FakeClock clock(start);
    for (auto _ : state) {
        KeyStore store(years.file, clock);
        benchmark::DoNotOptimize(store.days().size());
    }
    state.counters["days.json MB"] = double(QFileInfo(years.file).size()) / 1e6;
}
BENCHMARK(BM_LoadTenYears)->Unit(benchmark::kMillisecond)->Iterations(20);

// The start's part of it when the history is read behind: the store made and today's count for
// the tray (today.json holds today), while days.json is still being read.
void BM_TodayWhileTenYearsAreReadBehind(benchmark::State& state)
{
    TenYears& years = TenYears::shared();
    platform::fake::FakeClock clock(start);
    for (auto _ : state) {
        auto store = std::make_unique<KeyStore>(years.file, clock, KeyStore::Reading::behind);
        benchmark::DoNotOptimize(store->todayTotal());
        state.PauseTiming();
        benchmark::DoNotOptimize(store->days().size());   // the read done, out of the figure
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TodayWhileTenYearsAreReadBehind)->Unit(benchmark::kMillisecond)->Iterations(20);

// The heap ten years of history hold once loaded, as the running app keeps them (target: 20 MiB).
void BM_TenYearsHeld(benchmark::State& state)
{
    TenYears& years = TenYears::shared();
    platform::fake::FakeClock clock(start);
    double held = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const std::size_t before = mallinfo2().uordblks;
        auto store = std::make_unique<KeyStore>(years.file, clock);
        malloc_trim(0);
        held = double(mallinfo2().uordblks - before);
        benchmark::DoNotOptimize(store->days().size());
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.counters["held MiB"] = held / (1024.0 * 1024.0);
    state.counters["per day B"] = held / 3651.0;
}
BENCHMARK(BM_TenYearsHeld)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveTenYearsWhole(benchmark::State& state)
{
    TenYears& years = TenYears::shared();
    platform::fake::FakeClock clock(start);
    KeyStore store(years.file, clock);
    for (auto _ : state) {
        store.recordPointer(1, 0, 0, start.addDays(-1 - int(state.iterations() % 30)));
        store.save();
    }
}
BENCHMARK(BM_SaveTenYearsWhole)->Unit(benchmark::kMillisecond)->Iterations(5);

// The presses of every day summed one by one, as the total was before it was kept running.
qint64 walkedTotal(const KeyStore& store)
{
    qint64 total = 0;
    for (const auto& entry : store.days())
        total = addCapped(total, entry.second->total());
    return total;
}

// Every history query over the ten years, and the store's own reads of its records.
template <typename Query>
void query(benchmark::State& state, Query run)
{
    TenYears& years = TenYears::shared();
    static platform::fake::FakeClock clock(start);
    static KeyStore store(years.file, clock);
    static KeyHistory history(store);
    for (auto _ : state)
        benchmark::DoNotOptimize(run(history));
}

#define QUERY(name, expr) \
    BENCHMARK_CAPTURE(query, name, [](const KeyHistory& s) { return expr; })->Unit(benchmark::kMicrosecond)

QUERY(today, s.store().today().total());
QUERY(todayTotal, s.store().todayTotal());
QUERY(lastDays30, s.lastDays(30).size());
QUERY(lastDays3650, s.lastDays(3650).size());
QUERY(todayDate, s.todayDate());
QUERY(yesterdayKey, s.yesterdayKey());
QUERY(yesterday, s.yesterday().total());
QUERY(history, s.history().size());
QUERY(pointsAll, s.points(0).size());
QUERY(pointsYesterday, s.points(-1).size());
QUERY(points30, s.points(30).size());
QUERY(yearByMonth, s.yearByMonth(start).size());
QUERY(streak, s.streak());
QUERY(bestDay, s.bestDay()->key);
QUERY(weekTotal, s.weekTotal());
QUERY(allTimeTotal, s.allTimeTotal());
QUERY(allTimeTotalWalked, walkedTotal(s.store()));
QUERY(dailyAverage, s.dailyAverage());
QUERY(yesterdayUntilNow, s.yesterdayUntilNow(start));
QUERY(keysCountedSince, s.keysCountedSince());
QUERY(weekdayIndex, s.weekdayIndex());
QUERY(secondOfDay, s.secondOfDay(start));
QUERY(weeklyRhythm28, s.weeklyRhythm(28).days[0]);
QUERY(weeklyRhythm3650, s.weeklyRhythm(3650).days[0]);
QUERY(appTotalsAll, s.appTotals(0).presses.size());
QUERY(keyCountsAll, s.keyCounts(0).size());
QUERY(shortcutCountsAll, s.shortcutCounts(0).size());
// The same sums walked over every day, as any list of days is summed.
QUERY(appTotalsAllWalked, KeyHistory::appTotals(s.points(0)).presses.size());
QUERY(keyCountsAllWalked, KeyHistory::keyCounts(s.points(0)).size());
QUERY(shortcutCountsAllWalked, KeyHistory::shortcutCounts(s.points(0)).size());
QUERY(usageSummaryAll, UsageSummary(s.points(0)).averageDay()->start);
QUERY(keyHoursCached, s.store().keyHours(QStringLiteral("2026-03-01"))->size());
QUERY(usualWPM, s.usualWPM());
QUERY(usualFixes, s.usualFixes());
QUERY(wpmAll, KeyHistory::wpm(s.points(0)));
QUERY(fastestEver, s.fastestEver()->wpm);

// The first read of a day's hours file (each run asks for a day not read before).
void BM_keyHoursFromDisk(benchmark::State& state)
{
    TenYears& years = TenYears::shared();
    platform::fake::FakeClock clock(start);
    KeyStore store(years.file, clock);
    int d = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.keyHours(DayKey::format(start.date().addDays(-(d++ % 3650) - 1))));
}
BENCHMARK(BM_keyHoursFromDisk)->Unit(benchmark::kMicrosecond)->Iterations(3000);

} // namespace
