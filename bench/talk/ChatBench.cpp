// The chat line with a full deck and ten years of history, the noticed topic drawn, so that the
// day's facts are gathered over the whole store (target: under 2 ms a call).
#include "TenYears.h"
#include "activity/DayFiles.h"
#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "mascot/MascotMemory.h"
#include "mascot/MascotState.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakePowerSource.h"
#include "platform/fake/FakeSystemFacts.h"
#include "platform/fake/FakeUserAccount.h"
#include "support/HeldWallet.h"
#include "talk/ChatLine.h"
#include "talk/FactsSources.h"
#include "talk/GameLines.h"
#include "talk/Remembered.h"
#include "talk/TopicTables.h"
#include "text/Fmt.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/Settings.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

const QDateTime chatNow(QDate(2026, 3, 12), QTime(15, 20), QTimeZone::utc());

DayRecord chatDay(std::mt19937& random)
{
    DayRecord r;
    for (int h = 8; h < 19; ++h) {
        r.hours[h] = 800 + random() % 1500;
        r.leftClicks[h] = random() % 300;
    }
    for (qint64 k = 0; k < 70; ++k)
        r.keys.insert(k, random() % 2000);
    for (qint64 k : {2049, 2054, 2056, 2057, 2096})
        r.shortcuts.insert(k, random() % 100);
    for (int s = 0; s < 6; ++s)
        r.usage.append({28800 + s * 5400, 28800 + s * 5400 + 4000});
    for (const char* app : {"org.mozilla.firefox", "code", "org.gnome.Ptyxis", "vantel"})
        r.appSeconds.insert(QString::fromLatin1(app), 600 + random() % 4000);
    return r;
}

// The first number of each line draws the noticed topic; every other is the middle of the range.
class AimedRandom final : public platform::Random {
public:
    double aim = 0;
    bool aimNext = false;
    double unit() override { return std::exchange(aimNext, false) ? aim : 0.5; }
};

void addKeys(QHash<QString, QString>& said, std::span<const char* const> keys)
{
    for (const char* key : keys)
        if (key)
            said.insert(QString::fromLatin1(key), QStringLiteral("A line of the table, {n}."));
}

void addPairs(QHash<QString, QString>& said, std::span<const Talk::LinePair> table)
{
    for (const Talk::LinePair& pair : table) {
        if (pair.key)
            said.insert(QString::fromLatin1(pair.key), QStringLiteral("Noticed {0} and {1} (%1).").arg(pair.rule));
        said.insert(QString::fromLatin1(pair.turkish), QStringLiteral("{0} ve {1}."));
    }
}

struct ChatYears {
    QTemporaryDir dir;
    platform::fake::FakeClock clock{chatNow};
    std::unique_ptr<KeyStore> store;
    std::unique_ptr<KeyHistory> history;
    AimedRandom random;
    platform::Defaults defaults;
    platform::fake::FakeUserAccount account;
    testsupport::HeldWallet heldWallet;
    Inventory& inventory = *heldWallet;
    Settings settings{defaults, account, inventory};
    MascotMemory memory{clock, defaults};
    Words words;
    Translations translations;
    Fmt fmt{Language::english, translations, words};
    Lines::WorkdayOnly workdayOnly;
    ChatLine::Neighbours neighbours;
    SocialTalk social{{.clock = clock, .random = random, .defaults = defaults, .words = words, .memory = memory,
                       .settings = settings, .inventory = inventory,
                       .circle = [] { return SocialTalk::Circle{}; },
                       .versions = [] { return SocialTalk::Versions{}; }}};
    platform::fake::FakePowerSource power;
    platform::fake::FakeSystemFacts system;
    std::unique_ptr<ChatLine> chat;

    ChatYears()
    {
        defaults.set(platform::keys::mascotLanguage, QStringLiteral("en"));
        store = bench::tenYearStore(dir.path(), chatNow.date(), clock, 15, chatDay);
        history = std::make_unique<KeyHistory>(*store);

        Words::Deck deck;
        deck.build = QStringLiteral("bench");
        deck.saidIn = QStringLiteral("en");
        QHash<QString, QString> said;
        for (const Talk::Topic topic : TopicTables::tabled())
            for (int tone = 0; tone < Talk::toneCount; ++tone)
                for (const bool turkish : {false, true})
                    addKeys(said, TopicTables::keys(topic, Talk::Tone(tone), turkish));
        addKeys(said, TopicTables::triviaKeys(false));
        addKeys(said, TopicTables::triviaKeys(true));
        for (const auto table : {Talk::noticedLines(), Talk::gameLinesTable(), Talk::rememberedLines(), Talk::rhythmLines()})
            addPairs(said, table);
        deck.said = said;
        words.install(deck);

        power.setBattery(15, false);
        system.boot = chatNow.addDays(-9).toSecsSinceEpoch();
        system.free = qint64(12) * 1000 * 1000 * 1000;
        system.name = QStringLiteral("Ada's Laptop");
        system.apps = 17;
        chat = std::make_unique<ChatLine>(ChatLine::Services{this->random, clock, defaults, words, fmt, memory,
                                                             workdayOnly, settings, inventory, neighbours, social});
        // Where in the range the noticed topic lies for a fresh tone.
        double total = 0, before = 0, weight = 0;
        for (const ChatLine::Weight& entry : chat->plan(Talk::Tone::fresh, false, history.get(), chatNow).weights) {
            if (entry.topic == Talk::Topic::noticed) {
                before = total;
                weight = entry.weight;
            }
            total += entry.weight;
        }
        this->random.aim = (before + weight / 2) / total;
    }

    Talk::Facts gather()
    {
        Talk::Facts::Sources sources;
        sources.zoneId = QStringLiteral("Europe/Istanbul");
        sources.ownAppId = QStringLiteral("vantel");
        sources.power = &power;
        sources.system = &system;
        return Talk::Facts::gather(*history, clock.now(), sources);
    }
};

void BM_ChatLineNoticed(benchmark::State& state)
{
    static ChatYears years;
    qint64 noticed = 0;
    qint64 clicks = 0;
    for (auto _ : state) {
        years.random.aimNext = true;
        // A click more each time, so that the clicks line is always new and the topic answers.
        const auto facts = [&clicks] {
            Talk::Facts gathered = years.gather();
            gathered.clicks += ++clicks;
            return gathered;
        };
        const QString line = years.chat->line(MascotState{}, QStringLiteral("razare"), MascotCharacter::razare, false,
                                              [] { return QStringLiteral("status"); }, facts, years.history.get());
        noticed += years.chat->answered() == Talk::Topic::noticed;
        benchmark::DoNotOptimize(line);
    }
    state.counters["noticed"] = benchmark::Counter(double(noticed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChatLineNoticed)->Unit(benchmark::kMicrosecond);

} // namespace
