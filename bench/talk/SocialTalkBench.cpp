// The line about friends for a chat line, with a hundred friends, the fixture deck of the talk
// tests, a full memory of lines said and an update waiting (target: under 1 ms a call); and the
// largest trip pool, rendered whole as every return does.
#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "mascot/MascotMemory.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/Random.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeUserAccount.h"
#include "support/HeldWallet.h"
#include "talk/SocialTalk.h"
#include "talk/TripWords.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/Settings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

struct TwisterRandom final : platform::Random {
    std::mt19937 twister{7};
    double unit() override { return std::uniform_real_distribution<double>(0, 1)(twister); }
};

Words::Deck fixtureDeck()
{
    QFile file(QStringLiteral(VANTEL_TALK_DECK));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject said = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("said")).toObject();
    Words::Deck deck;
    deck.build = Words::build();
    deck.saidIn = QStringLiteral("en");
    QHash<QString, QString> texts;
    for (auto it = said.begin(); it != said.end(); ++it)
        texts.insert(it.key(), it.value().toString());
    deck.said = texts;
    return deck;
}

struct Rig {
    Rig()
    {
        defaults.set(platform::keys::mascotLanguage, QStringLiteral("en"));
        words.install(fixtureDeck());
        SocialTalk::Saved saved;
        for (int i = 0; i < SocialTalk::saidKept; ++i)
            saved.said.append(QStringLiteral("a line about friends said earlier, number %1").arg(i));
        saved.recent = {QStringLiteral("version")};
        defaults.set(platform::keys::socialTalk, saved.toJson());
        for (int i = 0; i < MascotMemory::saidKept; ++i)
            memory.said(QStringLiteral("a chat line said earlier, number %1").arg(i));
    }

    platform::fake::FakeClock clock{QDateTime(QDate(2026, 3, 4), QTime(10, 0), QTimeZone::utc())};
    TwisterRandom random;
    platform::Defaults defaults;
    platform::fake::FakeUserAccount account{QStringLiteral("Ada Lovelace"), QStringLiteral("ada")};
    testsupport::HeldWallet heldWallet;
    Inventory& inventory = *heldWallet;
    Settings settings{defaults, account, inventory};
    MascotMemory memory{clock, defaults};
    Words words;
    Translations translations{QString()};
    SocialTalk talk{{clock, random, defaults, words, memory, settings, inventory, {}, QStringLiteral("vantel"),
                     [] { return SocialTalk::Circle{false, 100}; },
                     [] { return SocialTalk::Versions{QStringLiteral("2.3"), QStringLiteral("2.4")}; }}};
    QTemporaryDir folder;
    KeyStore store{folder.filePath(QStringLiteral("days.json")), clock};
    KeyHistory history{store};
};

void BM_SocialReady(benchmark::State& state)
{
    Rig rig;
    for (auto _ : state) {
        auto ready = rig.talk.ready(rig.history, Talk::Tone::fresh, rig.clock.now());
        benchmark::DoNotOptimize(ready);
    }
}
BENCHMARK(BM_SocialReady)->Unit(benchmark::kMicrosecond);

void BM_TripBack(benchmark::State& state)
{
    Rig rig;
    const TripWords trips(rig.defaults, rig.translations, rig.words);
    const SocialTalk::Name name(QStringLiteral("Öykü"), Language::english);
    for (auto _ : state) {
        benchmark::DoNotOptimize(trips.back(name, false));
        benchmark::DoNotOptimize(trips.back(name, true));
    }
}
BENCHMARK(BM_TripBack)->Unit(benchmark::kMicrosecond);

} // namespace
