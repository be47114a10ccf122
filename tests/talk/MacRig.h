#pragma once
// The talk about the computer's news on fakes: a display watcher staged from its saved log and a
// display list, a night watcher from saved nights, an update reading, the sound output, the app in
// front and an echo deck in which every line of the news tables answers with its own name and values.
#include "mascot/MascotMemory.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeAppCategories.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeDisplays.h"
#include "platform/fake/FakePowerLog.h"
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
#include "watchers/NightWatch.h"
#include "watchers/SoundWatch.h"
#include "watchers/SystemUpdateWatch.h"

#include <QTimeZone>

#include <memory>

namespace mactest {

inline const QStringList& tableNames()
{
    static const QStringList names{QStringLiteral("mac-displays"), QStringLiteral("mac-noticedDisplays"),
                                   QStringLiteral("mac-personas"), QStringLiteral("mac-updates"),
                                   QStringLiteral("mac-noticedUpdates")};
    return names;
}

// Each deck key of the tables as its line: "C1", "offered4"; the Turkish key's with a "tr:" in front.
inline QHash<QString, QString> linesOfKeys(const QStringList& tables)
{
    QHash<QString, QString> made;
    for (const QString& table : tables)
        for (auto it = KeyedLines::table(table).lines().begin(); it != KeyedLines::table(table).lines().end(); ++it) {
            if (!it->english.isEmpty())
                made.insert(it->english, it.key());
            if (!it->turkish.isEmpty())
                made.insert(it->turkish, QStringLiteral("tr:") + it.key());
        }
    return made;
}

// Each deck key's line of the news tables: "C1", "offered4", "pixel.display".
inline const QHash<QString, QString>& lineOfKey()
{
    static const QHash<QString, QString> lines = linesOfKeys(tableNames());
    return lines;
}

// Echoed lines as their names and values: "C3|dell u2720q", "tr:K8|49|52".
inline QStringList fired(const QStringList& lines)
{
    QStringList named;
    for (const QString& line : lines) {
        QStringList parts = line.split(u'|');
        parts[0] = lineOfKey().value(parts[0], parts[0]);
        parts.removeIf([](const QString& part) { return part.size() == 3 && part.startsWith(u'{'); });
        named.append(parts.join(u'|'));
    }
    return named;
}

inline watchers::Display display(watchers::Display::Kind kind, int width, int height, const QString& name = QStringLiteral("Dell U2720Q"),
                                 int hertz = 60)
{
    watchers::Display d;
    d.id = 7;
    d.name = name;
    d.kind = kind;
    d.width = width;
    d.height = height;
    d.hertz = hertz;
    return d;
}

struct MacRig {
    // `start` is the clock's time, in UTC as the clock's own zone: Tuesday 3 March 2026 at 09:00.
    explicit MacRig(QDateTime start = QDateTime(QDate(2026, 3, 3), QTime(9, 0), QTimeZone::utc()))
        : clock(start)
    {
        words.install(echoDeck());
    }

    static Words::Deck echoDeck()
    {
        Words::Deck deck;
        deck.build = QStringLiteral("test");
        deck.saidIn = QStringLiteral("en");
        QHash<QString, QString> said;
        for (auto it = lineOfKey().begin(); it != lineOfKey().end(); ++it)
            said.insert(it.key(), it.key() + QStringLiteral("|{0}|{1}|{2}|{3}"));
        deck.said = said;
        return deck;
    }

    void speak(const char* language) { defaults.set(platform::keys::mascotLanguage, QString::fromLatin1(language)); }

    // The display watcher, made anew on a saved log and a display list, and started.
    DisplayWatch& stageDisplays(const DisplayLog::Saved& log, bool hasBuiltIn, std::vector<platform::Displays::Reading> list)
    {
        defaults.set(platform::keys::displayDays, log.encode());
        defaults.set(platform::keys::displayHasBuiltIn, hasBuiltIn);
        screens.readings = std::move(list);
        displays = std::make_unique<DisplayWatch>(
            DisplayWatch::Services{.clock = clock, .defaults = &defaults, .displays = screens, .sound = nullptr});
        displays->start();
        return *displays;
    }
    NightWatch& stageNights(const QList<ComputerNight>& kept)
    {
        NightWatch::Saved saved;
        saved.nights = kept;
        defaults.set(platform::keys::macNights, saved.encode());
        nights = std::make_unique<NightWatch>(NightWatch::Services{.clock = clock, .defaults = &defaults, .log = powerLog});
        return *nights;
    }

    ComputerTalk talk()
    {
        return ComputerTalk(ComputerTalk::Services{.news = news, .clock = clock, .random = random, .defaults = defaults,
                                         .settings = settings, .words = words, .translations = translations,
                                         .memory = memory, .displays = displays.get(), .nights = nights.get(),
                                         .updates = &updates, .sound = &sound, .workspace = &workspace,
                                         .categories = &categories, .system = &system,
                                         .osId = QStringLiteral("debian")});
    }

    platform::fake::FakeClock clock;
    platform::fake::FakeRandom random{{}, 0.5};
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
    platform::fake::FakePowerLog powerLog;
    std::unique_ptr<NightWatch> nights;
    platform::fake::FakeSystemUpdates systemUpdates;
    SystemUpdateWatch updates{SystemUpdateWatch::Services{.clock = clock, .defaults = nullptr, .updates = systemUpdates}};
    SoundWatch sound;
    platform::fake::FakeWorkspace workspace;
    platform::fake::FakeAppCategories categories;
    platform::fake::FakeSystemFacts system;
};

} // namespace mactest
