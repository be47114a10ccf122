#include "text/Words.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>
#include <vector>

// Every mascot line comes through the deck, from any thread: a look-up must stay a short map
// look-up under a short lock even while other threads look up too, and storing a whole general
// deal must not hold the main thread long.
namespace {

Words::Dealt fullGeneralDeal()
{
    Words::Dealt dealt;
    dealt.version = QStringLiteral("v2");
    dealt.appsVersion = QStringLiteral("a1");
    dealt.general = true;
    QHash<QString, QString> said;
    QHash<QString, QString> phrases;
    for (int i = 0; i < 4000; ++i) {
        said.insert(Words::phraseKey(QString::number(i)), QStringLiteral("line number %1 with {0} in it").arg(i));
        phrases.insert(Words::phraseKey(QStringLiteral("p%1").arg(i)), QStringLiteral("Satz %1").arg(i));
    }
    for (int i = 0; i < 400; ++i) {
        Words::Pool pool;
        for (int j = 0; j < 8; ++j) {
            pool.en.append(QStringLiteral("pool %1 line %2").arg(i).arg(j));
            pool.tr.append(QStringLiteral("havuz %1 satır %2").arg(i).arg(j));
        }
        dealt.pools.insert(QStringLiteral("talk.pool%1").arg(i), pool);
    }
    dealt.said = said;
    dealt.saidIn = QStringLiteral("en");
    dealt.language = QStringLiteral("de");
    dealt.phrases = phrases;
    return dealt;
}

Words& sharedDeck()
{
    static Words words;
    static const bool ready = [] {
        Words::Deck deck;
        Words::merge(deck, fullGeneralDeal(), std::nullopt, QDateTime::currentDateTimeUtc());
        words.install(deck);
        return true;
    }();
    (void)ready;
    return words;
}

// One said() while three other threads look up without pause.
void lookUpWithFourReaders(benchmark::State& state)
{
    Words& words = sharedDeck();
    const QString key = Words::phraseKey(QStringLiteral("1234"));
    std::atomic<bool> stop{false};
    std::vector<std::thread> others;
    for (int t = 0; t < 3; ++t)
        others.emplace_back([&] {
            while (!stop.load(std::memory_order_relaxed))
                benchmark::DoNotOptimize(words.said(key));
        });
    for (auto _ : state)
        benchmark::DoNotOptimize(words.said(key));
    stop = true;
    for (auto& thread : others)
        thread.join();
}
BENCHMARK(lookUpWithFourReaders)->UseRealTime();

void poolLinesWithFourReaders(benchmark::State& state)
{
    Words& words = sharedDeck();
    const QString name = QStringLiteral("talk.pool17");
    std::atomic<bool> stop{false};
    std::vector<std::thread> others;
    for (int t = 0; t < 3; ++t)
        others.emplace_back([&] {
            while (!stop.load(std::memory_order_relaxed))
                benchmark::DoNotOptimize(words.lines(name, Language::german));
        });
    for (auto _ : state)
        benchmark::DoNotOptimize(words.lines(name, Language::german));
    stop = true;
    for (auto& thread : others)
        thread.join();
}
BENCHMARK(poolLinesWithFourReaders)->UseRealTime();

// take(): the kept deck copied, the deal merged in, the result installed.
void takeFullGeneralDeal(benchmark::State& state)
{
    Words words;
    const Words::Dealt dealt = fullGeneralDeal();
    Words::Deck kept;
    Words::merge(kept, dealt, std::nullopt, QDateTime::currentDateTimeUtc());
    words.install(kept);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (auto _ : state) {
        Words::Deck deck = *words.deck();
        benchmark::DoNotOptimize(Words::merge(deck, dealt, QSet<int>(), now));
        words.install(std::move(deck));
    }
}
BENCHMARK(takeFullGeneralDeal)->Unit(benchmark::kMillisecond);

} // namespace
