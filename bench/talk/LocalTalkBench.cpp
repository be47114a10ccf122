// The calendar talk for a Korean mascot, whose named days follow the lunar calendar through ICU:
// the named days of the moment and the everyday moments, each read from a dealt Korean deck
// (target: under 1 ms a call).
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeClock.h"
#include "platform/linux/IcuLunarCalendar.h"
#include "talk/LocalTalk.h"
#include "talk/WeekdayWords.h"
#include "text/Words.h"

#include <QTimeZone>

#include <benchmark/benchmark.h>

namespace {

struct KoreanCalendar {
    KoreanCalendar()
    {
        defaults.set(platform::keys::mascotLanguage, QStringLiteral("ko"));
        Words::Deck deck;
        deck.build = QStringLiteral("bench");
        deck.language = QStringLiteral("ko");
        // Every pool the Korean talk may name, with a few lines each.
        QStringList names;
        for (const LocalTalk::Day& day : LocalTalk::days(Language::korean))
            names.append(QStringLiteral("local.ko.day.") + day.name);
        for (const char* moment : {"any", "morning", "lunch", "afternoon", "evening", "late", "weekend", "monday",
                                   "friday", "summer", "winter"})
            names.append(QStringLiteral("local.ko.") + QString::fromLatin1(moment));
        for (const QString& name : names) {
            Words::Pool pool;
            for (int i = 0; i < 8; ++i) {
                pool.en.append(name + QStringLiteral(" line %1").arg(i));
                pool.tr.append(name + QStringLiteral(" satır %1").arg(i));
            }
            pool.more = pool.en;
            deck.pools.insert(name, pool);
        }
        words.install(deck);
    }

    // A Saturday, so that the workday filter runs too.
    platform::fake::FakeClock clock{QDateTime(QDate(2026, 2, 14), QTime(12, 30), QTimeZone::utc())};
    platform::Defaults defaults;
    Words words;
    platform::native::IcuLunarCalendar lunar;
    LocalTalk::Services services{words, clock, defaults, WeekdayWords::workdayOnly(), lunar,
                                 [] { return QStringLiteral("KR"); }};
};

void BM_KoreanOccasions(benchmark::State& state)
{
    KoreanCalendar korean;
    QDateTime at = korean.clock.now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(LocalTalk::occasions(at, korean.services));
        at = at.addDays(1);  // a new day each call: no calendar answer is reused
    }
}
BENCHMARK(BM_KoreanOccasions);

void BM_KoreanEveryday(benchmark::State& state)
{
    KoreanCalendar korean;
    QDateTime at = korean.clock.now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(LocalTalk::everyday(at, korean.services));
        at = at.addSecs(3 * 3600 + 17 * 60);
    }
}
BENCHMARK(BM_KoreanEveryday);

} // namespace
