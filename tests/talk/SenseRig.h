#pragma once
// The talk about the senses on fakes: the device watcher of the watcher tests, a day store on a
// file the test writes, the app in front, a call, and an echo deck in which every key of the
// sense tables answers with the name of its line ("cameraOn.3") and the values it was given.
#include "../watchers/DeviceRig.h"

#include "activity/DayFiles.h"
#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "mascot/MascotMemory.h"
#include "mascot/MascotState.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeAppCategories.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeWorkspace.h"
#include "support/WriteFile.h"
#include "talk/AppInfo.h"
#include "talk/SenseLines.h"
#include "talk/SenseTalk.h"
#include "text/Words.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <functional>
#include <map>
#include <memory>
#include <span>

#include <gtest/gtest.h>

namespace sensetest {

// Each key's name: "<builder>.<group>" for the English key and "tr:<builder>.<group>" for the
// Turkish one, counting groups from 1 in file order; touches as "touch.<character>.<situation>",
// the days-together brackets as "together.<n>".
inline const QHash<QString, QString>& nameOfKey()
{
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> made;
        const auto add = [&made](const SenseLines::Line& line, const QString& name) {
            if (!line.key.isEmpty())
                made.insert(line.key, name);
            if (!line.turkish.isEmpty())
                made.insert(line.turkish, QStringLiteral("tr:") + name);
        };
        for (const QString& builder : SenseLines::builders()) {
            int n = 0;
            for (const SenseLines::Group& group : SenseLines::groups(builder)) {
                ++n;
                for (const SenseLines::Line& line : group.lines)
                    add(line, builder + u'.' + QString::number(n));
            }
        }
        for (auto c = SenseLines::touches().begin(); c != SenseLines::touches().end(); ++c)
            for (auto s = c->begin(); s != c->end(); ++s)
                for (const SenseLines::Line& line : *s)
                    add(line, QStringLiteral("touch.") + c.key() + u'.' + s.key());
        for (auto f = SenseLines::feelings().begin(); f != SenseLines::feelings().end(); ++f)
            for (auto set = f->begin(); set != f->end(); ++set)
                for (const SenseLines::Line& line : *set)
                    add(line, f.key() + u'.' + set.key());
        int n = 0;
        for (const SenseLines::Bracket& bracket : SenseLines::together())
            add(bracket.line, QStringLiteral("together.") + QString::number(++n));
        return made;
    }();
    return names;
}

// A deck in which each key's text is the key itself, followed by its places for values.
inline Words::Deck echoDeck()
{
    Words::Deck deck;
    deck.build = QStringLiteral("test");
    deck.saidIn = QStringLiteral("en");
    QHash<QString, QString> said;
    for (auto it = nameOfKey().begin(); it != nameOfKey().end(); ++it)
        said.insert(it.key(), it.key() + QStringLiteral("|{0}|{1}|{2}"));
    deck.said = said;
    return deck;
}

// An echoed line as its name and the values it was given: "low.4|19|2 hours"; a value that is
// itself an echoed line shows as its name too.
inline QString named(const QString& line)
{
    QStringList parts = line.split(u'|');
    for (QString& part : parts)
        part = nameOfKey().value(part, part);
    parts.removeIf([](const QString& part) { return part == u"{0}" || part == u"{1}" || part == u"{2}"; });
    return parts.join(u'|');
}

inline QStringList named(const QStringList& lines)
{
    QStringList names;
    for (const QString& line : lines)
        names.append(named(line));
    return names;
}

// The names of the groups a pool holds lines of, each once, in order: "low.1", "low.8".
inline QStringList groupsOf(const QStringList& lines)
{
    QStringList groups;
    for (const QString& line : named(lines)) {
        const QString group = line.section(u'|', 0, 0);
        if (!groups.contains(group))
            groups.append(group);
    }
    return groups;
}

inline QDateTime at(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc());
}

struct SenseRig {
    // Tuesday 3 March 2026 at 09:00, in UTC as the clock's own zone.
    explicit SenseRig(QDateTime start = at(2026, 3, 3, 9, 0)) : device(start)
    {
        words.install(echoDeck());
        device.make();
    }

    void speak(const char* language) { defaults.set(platform::keys::mascotLanguage, QString::fromLatin1(language)); }

    // The day store on the given records (today's among them under today's key), as its history reads it.
    const KeyHistory& history(const std::map<QString, DayRecord>& days = {})
    {
        DayMap shared;
        for (const auto& [key, record] : days)
            shared[key] = std::make_shared<DayRecord>(record);
        const QString path = folder.filePath(QStringLiteral("days-%1.json").arg(++files));
        testsupport::writeFile(path, DayFiles::encode(shared));
        m_history.reset();
        m_store = std::make_unique<KeyStore>(path, device.clock);
        m_history = std::make_unique<KeyHistory>(*m_store);
        return *m_history;
    }
    QString todayKey() const { return DayKey::format(device.now().date()); }

    SenseTalk talk()
    {
        return SenseTalk(SenseTalk::Services{
            .clock = device.clock, .random = random, .defaults = defaults, .words = words, .memory = memory,
            .workdayOnly = workdayOnly, .device = device.watch.get(), .sound = &device.sound,
            .workspace = &workspace, .categories = &categories, .appInfo = &appInfo,
            .model = [this] { return model; },
            .tracksApps = [this] { return tracksApps; },
            .character = [this] { return character; }});
    }

    DeviceRig device;
    platform::fake::FakeRandom random{{}, 0.5};
    platform::Defaults defaults;
    Words words;
    MascotMemory memory{device.clock, defaults};
    Lines::WorkdayOnly workdayOnly;
    platform::fake::FakeWorkspace workspace;
    platform::fake::FakeAppCategories categories;
    AppInfo appInfo{&categories};
    std::optional<SenseTalk::Model> model;
    bool tracksApps = true;
    MascotCharacter character = MascotCharacter::razare;
    QTemporaryDir folder;
    int files = 0;
    std::unique_ptr<KeyStore> m_store;
    std::unique_ptr<KeyHistory> m_history;
};

// Every line a builder offers, both lists, named: specific after general.
struct Offered {
    QStringList general;
    QStringList specific;
};
inline Offered offered(const SenseTalk::Pool& pool)
{
    return {named(pool.general), named(pool.specific)};
}

// A snapshot at a clock time on a weekday (3: a Tuesday) in March, nothing else sensed.
inline talk::Senses senseAt(int hour, int minute = 0, int weekday = 3)
{
    talk::Senses senses;
    senses.now = at(2026, 3, 3, hour, minute);
    senses.hour = hour;
    senses.minute = minute;
    senses.weekday = weekday;
    senses.month = 3;
    return senses;
}

// A list's lines named, without the character's touch.
inline QStringList withoutTouch(const QStringList& lines)
{
    QStringList names = named(lines);
    names.removeIf([](const QString& name) { return name.startsWith(u"touch.") || name.startsWith(u"tr:touch."); });
    return names;
}

// A snapshot with a change made to it.
inline talk::Senses changed(talk::Senses senses, const std::function<void(talk::Senses&)>& change)
{
    change(senses);
    return senses;
}

// The lines one of the noticed builders appends for a snapshot, named, in a language.
using NoticedBuilder = void (SenseTalk::*)(const talk::Senses&, QStringList&) const;
inline QStringList noticedBy(NoticedBuilder builder, const talk::Senses& senses, const char* language = "en")
{
    SenseRig rig;
    rig.speak(language);
    QStringList lines;
    (rig.talk().*builder)(senses, lines);
    return named(lines);
}

// A snapshot and the lines, named, that a noticed builder appends for it.
struct NoticedRow {
    const char* what;
    talk::Senses senses;
    QStringList lines;
};
inline void expectNoticed(NoticedBuilder builder, std::span<const NoticedRow> rows)
{
    for (const NoticedRow& row : rows)
        EXPECT_EQ(noticedBy(builder, row.senses), row.lines) << row.what;
}

inline PowerState powerAt(int percent, bool plugged, bool charging = false, bool charged = false,
                          std::optional<int> minutesLeft = std::nullopt)
{
    PowerState power;
    power.percent = percent;
    power.plugged = plugged;
    power.charging = charging;
    power.charged = charged;
    power.minutesLeft = minutesLeft;
    return power;
}

inline BatteryFacts factsWith(std::optional<int> cycles, std::optional<int> health = std::nullopt,
                              std::optional<int> hottestEver = std::nullopt)
{
    BatteryFacts facts;
    facts.cycles = cycles;
    facts.health = health;
    facts.hottestEver = hottestEver;
    return facts;
}

inline MascotState stateWith(double fatigue, bool lateNight = false)
{
    MascotState state;
    state.fatigue = fatigue;
    state.lateNight = lateNight;
    return state;
}

} // namespace sensetest
