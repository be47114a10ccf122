// The talk's noticed lines about the computer over ten years of history: the facts of the moment
// from the store (the typing split reads the last two weeks) and every noticed display and update
// line, two of each offered (target: under 1 ms a call).
#include "TenYears.h"
#include "mascot/MascotMemory.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeAppCategories.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeDisplays.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeSystemFacts.h"
#include "platform/fake/FakeSystemUpdates.h"
#include "platform/fake/FakeUserAccount.h"
#include "platform/fake/FakeWorkspace.h"
#include "support/HeldWallet.h"
#include "talk/ComputerNews.h"
#include "talk/ComputerTalk.h"
#include "talk/KeyedLines.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/Settings.h"
#include "watchers/DisplayWatch.h"
#include "watchers/SystemUpdateWatch.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

// A Tuesday afternoon, with the big screen on since the morning.
const QDateTime macNow(QDate(2026, 3, 10), QTime(15, 30), QTimeZone::utc());

DayRecord typedDay(std::mt19937& random)
{
    DayRecord r;
    for (int h = 8; h < 19; ++h) {
        r.hours[h] = 800 + random() % 1500;
        r.typedChars.set(h, 2000 + random() % 3000);
        r.typedMillis.set(h, 1'200'000 + random() % 600'000);
    }
    return r;
}

struct MacYears {
    QTemporaryDir dir;
    platform::fake::FakeClock clock{macNow};
    std::unique_ptr<KeyStore> store;
    std::unique_ptr<KeyHistory> history;
    platform::fake::FakeRandom random;
    platform::Defaults defaults;
    platform::fake::FakeUserAccount account{QStringLiteral("Ada"), QStringLiteral("ada")};
    testsupport::HeldWallet heldWallet;
    Inventory& inventory = *heldWallet;
    Settings settings{defaults, account, inventory};
    Words words;
    Translations translations;
    MascotMemory memory{clock, defaults};
    ComputerNews news{{.clock = clock}};
    platform::fake::FakeDisplays screens;
    std::unique_ptr<DisplayWatch> displays;
    platform::fake::FakeSystemUpdates systemUpdates;
    SystemUpdateWatch updates{SystemUpdateWatch::Services{.clock = clock, .defaults = nullptr, .updates = systemUpdates}};
    platform::fake::FakeWorkspace workspace;
    platform::fake::FakeAppCategories categories;
    platform::fake::FakeSystemFacts system;
    std::unique_ptr<ComputerTalk> talk;

    MacYears()
    {
        store = bench::tenYearStore(dir.path(), macNow.date(), clock, 7, typedDay);
        history = std::make_unique<KeyHistory>(*store);

        // Every line of the news tables, in English and Turkish, echoing its key and values.
        Words::Deck deck;
        deck.build = QStringLiteral("bench");
        deck.saidIn = QStringLiteral("en");
        QHash<QString, QString> said;
        for (const char* table : {"mac-displays", "mac-noticedDisplays", "mac-personas", "mac-updates", "mac-noticedUpdates"})
            for (const KeyedLines::Keys& keys : KeyedLines::table(QString::fromLatin1(table)).lines())
                for (const QString& key : {keys.english, keys.turkish})
                    if (!key.isEmpty())
                        said.insert(key, key + QStringLiteral(" {0} {1} {2} {3}"));
        deck.said = said;
        words.install(deck);
        for (int i = 0; i < MascotMemory::saidKept; ++i)
            memory.said(QStringLiteral("a line said lately %1").arg(i));

        // Two weeks of desk days, a fast monitor on the desk now and a built-in panel.
        DisplayLog::Saved log;
        log.today.day = QStringLiteral("2026-03-10");
        log.today.connects = 3;
        for (int d = 14; d >= 1; --d)
            log.days.append({DayKey::format(macNow.date().addDays(-d)), 1, {{32400, 45000}}, 2, {}, false, false});
        defaults.set(platform::keys::displayDays, log.encode());
        defaults.set(platform::keys::displayHasBuiltIn, true);
        platform::Displays::Reading panel;
        panel.id = 1;
        panel.builtIn = true;
        panel.current = platform::Displays::Mode{1920, 1200, 60, true};
        platform::Displays::Reading desk;
        desk.id = 2;
        desk.name = QStringLiteral("DELL S2721DGF");
        desk.current = platform::Displays::Mode{2560, 1440, 144, true};
        desk.modes = {*desk.current};
        screens.readings = {panel, desk};
        clock.setNow(macNow.addSecs(-7 * 3600));
        displays = std::make_unique<DisplayWatch>(
            DisplayWatch::Services{.clock = clock, .defaults = &defaults, .displays = screens, .sound = nullptr});
        displays->start();
        clock.setNow(macNow);

        UpdateState state;
        state.installed = QStringLiteral("12.4");
        state.installedOn = macNow.addDays(-90);
        state.putOffEver = 12;
        state.putOffSince = macNow.addDays(-200);
        state.lastTook = 9;
        PendingUpdate pending;
        pending.version = QStringLiteral("12.5");
        pending.name = QStringLiteral("Debian 12.5");
        pending.offered = macNow.addDays(-6);
        pending.putOff = 6;
        state.pending = pending;
        updates.setState(state);
        system.boot = macNow.toSecsSinceEpoch() - 9 * 86400;

        talk = std::make_unique<ComputerTalk>(ComputerTalk::Services{
            .news = news, .clock = clock, .random = random, .defaults = defaults, .settings = settings,
            .words = words, .translations = translations, .memory = memory, .displays = displays.get(),
            .updates = &updates, .workspace = &workspace, .categories = &categories, .system = &system,
            .osId = QStringLiteral("debian")});
    }
};

void BM_MacNoticed(benchmark::State& state)
{
    static MacYears years;
    years.defaults.set(platform::keys::mascotLanguage, state.range(0) ? QStringLiteral("tr") : QStringLiteral("en"));
    qint64 lines = 0;
    for (auto _ : state) {
        const ComputerTalk::Facts facts = years.talk->gather(*years.history, macNow);
        const QStringList said = years.talk->noticed(facts, {15, 30, 3}, macNow);
        lines = said.size();
        benchmark::DoNotOptimize(said);
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_MacNoticed)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
