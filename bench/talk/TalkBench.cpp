// The talk engine's rule tables over ten years of history: every remark on the day so far, and
// every occasion of the moment (target: under 1 ms a call); the insight pick and every sound
// line (target: under 2 ms a call).
#include "TenYears.h"
#include "activity/DayFiles.h"
#include "activity/KeyHistory.h"
#include "activity/KeyNames.h"
#include "activity/KeyStore.h"
#include "mascot/MascotState.h"
#include "platform/Files.h"
#include "platform/fake/FakeAppCategories.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeDisplays.h"
#include "platform/fake/FakeKeyLayout.h"
#include "platform/fake/FakeRandom.h"
#include "talk/Calendar.h"
#include "talk/Insights.h"
#include "talk/SoundTalk.h"
#include "talk/Today.h"
#include "text/Fmt.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "watchers/SoundWatch.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

// A busy Friday the 13th at 11:11 in Berlin, a fortnight before the clocks change.
const QTimeZone berlin("Europe/Berlin");
const QDateTime now(QDate(2026, 3, 13), QTime(11, 11), berlin);

// A busy day as ten years of use would leave it.
DayRecord busyDay(std::mt19937& random)
{
    DayRecord r;
    for (int h = 8; h < 19; ++h) {
        r.hours[h] = 800 + random() % 1500;
        r.leftClicks[h] = random() % 300;
        r.rightClicks[h] = random() % 30;
        r.pointerSeconds[h] = random() % 900;
    }
    for (qint64 k = 0; k < 70; ++k)
        r.keys.insert(k, random() % 2000);
    for (qint64 k : {2056, 2057, 2061, 2054, 3093, 2099, 2083, 2060, 2048, 2065})
        r.shortcuts.insert(k, random() % 100);
    for (int s = 0; s < 6; ++s)
        r.usage.append({28800 + s * 5400, 28800 + s * 5400 + 4000});
    for (const char* app : {"org.mozilla.firefox", "code", "org.gnome.Ptyxis", "org.telegram.desktop", "slack",
                            "org.gnome.Nautilus", "vantel"})
        r.appSeconds.insert(QString::fromLatin1(app), 600 + random() % 4000);
    return r;
}

// Ten years of days up to and with today, a clock standing at `now`, and a deck with a text for
// every line in English and Turkish.
struct TenYears {
    QTemporaryDir dir;
    platform::fake::FakeClock clock{now};
    std::unique_ptr<KeyStore> store;
    std::unique_ptr<KeyHistory> history;
    platform::fake::FakeKeyLayout layout;
    KeyNames names{layout};
    platform::fake::FakeAppCategories categories;
    platform::fake::FakeDisplays displays{2};
    Talk::Senses senses{names, categories, displays, QStringLiteral("vantel")};
    Words words;
    Translations translations;
    Fmt fmt{Language::english, translations, words};

    TenYears()
    {
        clock.setTimeZone(berlin);
        store = bench::tenYearStore(dir.path(), now.date(), clock, 11, busyDay);
        history = std::make_unique<KeyHistory>(*store);

        QHash<int, QString> letters;
        for (int code = 0; code < 50; ++code)
            letters.insert(code, QString(QChar(u'a' + code % 26)));
        layout.setLayout(letters);
        categories.apps.insert("org.gnome.Ptyxis", {"System", "TerminalEmulator"});

        Words::Deck deck;
        deck.build = QStringLiteral("bench");
        deck.saidIn = QStringLiteral("en");
        QHash<QString, QString> said;
        for (const auto table : {Talk::situationLines(), Talk::occasionLines(), Talk::soundLines(),
                                 Insights::insightLines()})
            for (const Talk::LinePair& pair : table) {
                said.insert(QString::fromLatin1(pair.key), QStringLiteral("A line with {0} and {1}."));
                said.insert(QString::fromLatin1(pair.turkish), QStringLiteral("{0} ve {1} ile bir satır."));
            }
        deck.said = said;
        words.install(deck);
    }
    Talk::Voice voice(Language language) { return Talk::Voice{language, words, fmt}; }
    static TenYears& shared()
    {
        static TenYears years;
        return years;
    }
};

void BM_Situations(benchmark::State& state)
{
    TenYears& years = TenYears::shared();
    Talk::Facts facts;
    facts.hour = 11, facts.minute = 11, facts.weekday = 6;
    facts.battery = Talk::Facts::Battery{30, false};
    facts.macName = QStringLiteral("ana's laptop pro");
    const Talk::Voice voice = years.voice(Language(Language::Value(state.range(0))));
    qint64 lines = 0;
    for (auto _ : state) {
        const QStringList said = Talk::situations(*years.history, now, years.senses, facts, voice);
        lines = said.size();
        benchmark::DoNotOptimize(said);
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_Situations)->Arg(Language::english)->Arg(Language::turkish)->Unit(benchmark::kMicrosecond);

void BM_Occasions(benchmark::State& state)
{
    TenYears& years = TenYears::shared();
    const Talk::Voice voice = years.voice(Language(Language::Value(state.range(0))));
    qint64 lines = 0;
    for (auto _ : state) {
        const QStringList said = Talk::occasions(*years.history, now, QStringLiteral("US"), voice);
        lines = said.size();
        benchmark::DoNotOptimize(said);
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_Occasions)->Arg(Language::english)->Arg(Language::turkish)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// What a situation call spends on the day records: the facts, and the history's queries in them.
void BM_TodayFacts(benchmark::State& state)
{
    TenYears& years = TenYears::shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(Talk::Today::gather(*years.history, now, years.senses));
}
BENCHMARK(BM_TodayFacts)->Unit(benchmark::kMicrosecond);

void BM_Streak(benchmark::State& state)
{
    TenYears& years = TenYears::shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(years.history->streak());
}
BENCHMARK(BM_Streak)->Unit(benchmark::kMicrosecond);

void BM_AllTimeTotal(benchmark::State& state)
{
    TenYears& years = TenYears::shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(years.history->allTimeTotal());
}
BENCHMARK(BM_AllTimeTotal)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// A day of calls and loud listening, a week of kept logs, AirPods someone lent at full volume.
void fillSoundWatch(SoundWatch& watch, const KeyStore& store)
{
    const auto call = [](const QDateTime& start, int minutes, bool recording) {
        return SoundWatch::Call{start, recording, start.addSecs(minutes * 60), minutes / 2};
    };
    SoundWatch::Day today;
    today.day = store.todayKey();
    today.playingMinutes = 240;
    today.earMinutes = 200;
    today.loudEarMinutes = 45;
    today.switches = 7;
    today.volumeMinutes = {{40, 60}, {70, 120}};
    const QDateTime morning(now.date(), QTime(8, 0), now.timeZone());
    today.calls = {call(morning, 30, false), call(morning.addSecs(1920), 100, false), call(morning.addSecs(9000), 5, true)};
    watch.setToday(today);
    QList<SoundWatch::Day> kept;
    for (int d = 7; d >= 1; --d) {
        SoundWatch::Day day = today;
        day.day = DayKey::format(now.date().addDays(-d));
        day.volumeMinutes = {{20 + 10 * d, 90}};
        kept.append(day);
    }
    watch.setDays(kept);
    watch.setOutput(SoundOutput{QStringLiteral("Ayşe's AirPods Pro"), SoundOutput::Kind::airpods, 1.0, false, true});
    watch.setPlayingSince(now.addSecs(-3000));
    watch.setLoudNow(SoundWatch::Hearing{35, 100});
}

void BM_Sounds(benchmark::State& state)
{
    TenYears& years = TenYears::shared();
    SoundWatch watch;
    fillSoundWatch(watch, *years.store);
    MascotState mascot;
    mascot.mood = MascotState::Mood::typing;
    mascot.fatigue = 1.1;
    const Talk::Hearing hearing{watch, QStringLiteral("Mehmet Can"), true, 0.25, QStringLiteral("code"), years.categories};
    const Talk::Voice voice = years.voice(Language(Language::Value(state.range(0))));
    qint64 lines = 0;
    for (auto _ : state) {
        const QStringList said = Talk::sounds(*years.history, mascot, now, hearing, voice);
        lines = said.size();
        benchmark::DoNotOptimize(said);
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_Sounds)->Arg(Language::english)->Arg(Language::turkish)->Unit(benchmark::kMicrosecond);

// The whole insight pick: the habits of 28 days, every rule, the said lines left out, one drawn.
void BM_InsightLine(benchmark::State& state)
{
    TenYears& years = TenYears::shared();
    platform::fake::FakeRandom random({}, 0.2);
    Insights insights(random);
    const Insights::Apps apps{years.categories, QStringLiteral("vantel")};
    MascotState mascot;
    mascot.mood = MascotState::Mood::tired;
    mascot.minutes = 70;
    const Talk::Voice voice = years.voice(Language(Language::Value(state.range(0))));
    const QStringList said(90, QStringLiteral("A line said lately."));
    qint64 good = 0, ideas = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(insights.line(*years.history, mascot, now, said, apps, voice));
    const Insights::Found found = Insights::lines(*years.history, mascot, now, apps, voice);
    good = found.good.size();
    ideas = found.ideas.size();
    state.counters["good"] = double(good);
    state.counters["ideas"] = double(ideas);
}
BENCHMARK(BM_InsightLine)->Arg(Language::english)->Arg(Language::turkish)->Unit(benchmark::kMicrosecond);

void BM_InsightHabits(benchmark::State& state)
{
    TenYears& years = TenYears::shared();
    const Insights::Apps apps{years.categories, QStringLiteral("vantel")};
    for (auto _ : state)
        benchmark::DoNotOptimize(Insights::habits(*years.history, apps));
}
BENCHMARK(BM_InsightHabits)->Unit(benchmark::kMicrosecond);

} // namespace
