// The wallet's file and its day points (target: under 2 ms each): reading and writing a full
// collection (every collectible owned, every costume worn or given, a year of breaks), and the
// points of each day of a year with the streak that ends on it.
#include "TenYears.h"
#include "catalog/Collectible.h"
#include "economy/DartsHand.h"
#include "economy/DayPoints.h"
#include "economy/Gift.h"
#include "economy/Inventory.h"
#include "platform/fake/FakeClock.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <limits>

namespace {

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// A collection that holds everything: all collectibles owned, a costume in every slot, every
// costume once received as a gift, four breaks on each day of a year.
QString fullCollection(const QTemporaryDir& dir, const platform::Clock& clock)
{
    const QString file = dir.filePath(QStringLiteral("collection.json"));
    Inventory wallet(file, clock);
    QSet<QString> owned;
    for (const Collectible& item : Collectible::all())
        owned.insert(item.id());
    wallet.setOwned(owned);
    for (const Costume costume : Costume::allCases()) {
        wallet.hold(costume);
        wallet.reveal(costume, Inventory::Giver{QStringLiteral("p1"), QStringLiteral("max"), QStringLiteral("razare"),
                                                {QStringLiteral("beanie")}});
    }
    for (const Costume::Slot slot : Costume::allSlots)
        for (const Costume costume : Costume::allCases())
            if (costume.slot() == slot) {
                wallet.wear(costume, slot);
                break;
            }
    const QDate today = clock.now().date();
    for (int d = 0; d < 365; ++d)
        for (int b = 0; b < 4; ++b)
            wallet.creditBreak(DayKey::format(today.addDays(-d)));
    wallet.save();
    return file;
}

void BM_CollectionLoad(benchmark::State& state)
{
    application();
    QTemporaryDir dir;
    platform::fake::FakeClock clock;
    const QString file = fullCollection(dir, clock);
    for (auto _ : state) {
        Inventory wallet(file, clock);
        benchmark::DoNotOptimize(wallet.owned().size());
    }
}
BENCHMARK(BM_CollectionLoad)->Unit(benchmark::kMillisecond);

void BM_CollectionSave(benchmark::State& state)
{
    application();
    QTemporaryDir dir;
    platform::fake::FakeClock clock;
    Inventory wallet(fullCollection(dir, clock), clock);
    for (auto _ : state)
        wallet.save();
}
BENCHMARK(BM_CollectionSave)->Unit(benchmark::kMillisecond);

DayMap aYearOfOfficeDays()
{
    std::mt19937 random(7);
    DayMap days;
    const QDate today(2026, 3, 10);
    for (int d = 364; d >= 0; --d)
        days[DayKey::format(today.addDays(-d))] = std::make_shared<DayRecord>(bench::officeDay(random));
    return days;
}

// Each day's points, its streak carried on from the day before.
void BM_DayPointsOfAYear(benchmark::State& state)
{
    application();
    const DayMap days = aYearOfOfficeDays();
    for (auto _ : state) {
        qint64 total = 0;
        qint64 streak = 0;
        for (const auto& [key, record] : days) {
            streak = record->total() > 0 ? streak + 1 : 0;
            total += DayPoints::of(*record, 10'000, streak, 2).total();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_DayPointsOfAYear)->Unit(benchmark::kMillisecond);

// The streak a payout sends, at its longest: a year without a day off.
void BM_StreakOfAYear(benchmark::State& state)
{
    application();
    const DayMap days = aYearOfOfficeDays();
    const QString last = days.rbegin()->first;
    for (auto _ : state)
        benchmark::DoNotOptimize(daypoints::streakEndingOn(days, last));
}
BENCHMARK(BM_StreakOfAYear)->Unit(benchmark::kMicrosecond);

// The darts in hand at the worst a wallet can hold (target: a few microseconds): the least count
// there is, its refill due since year 1, asked in year 9999.
void BM_HandAtTheEdges(benchmark::State& state)
{
    application();
    Inventory wallet;
    wallet.setDarts(std::numeric_limits<qint64>::min(), QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc()));
    const QDateTime asked(QDate(9999, 12, 31), QTime(23, 0), QTimeZone::utc());
    for (auto _ : state)
        benchmark::DoNotOptimize(wallet.hand(asked).darts);
}
BENCHMARK(BM_HandAtTheEdges)->Unit(benchmark::kMicrosecond);

} // namespace
