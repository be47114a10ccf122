#pragma once
// The night lines on the computer-news rig, over a deck in which each night line answers with its
// row and values ("S4|last night|01:10|3|...") and the Turkish ones with "tr:" in front.
#include "../talk/MacRig.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"

#include <QTemporaryDir>

namespace nightstest {

inline QStringList nightTables()
{
    return {QStringLiteral("mac-nights"), QStringLiteral("mac-noticedNights")};
}

// Each deck key's row: "S4", "tr:U1".
inline const QHash<QString, QString>& rowOfKey()
{
    static const QHash<QString, QString> rows = mactest::linesOfKeys(nightTables());
    return rows;
}

// Echoed lines as rows and values: "L2|23:58|00:05|7"; placeholders without a value dropped.
inline QStringList rows(const QStringList& lines)
{
    QStringList named;
    for (const QString& line : lines) {
        QStringList parts = line.split(u'|');
        for (QString& part : parts)
            part = rowOfKey().value(part, part);  // a value may be a keyed line of its own
        parts.removeIf([](const QString& part) { return part.size() == 3 && part.startsWith(u'{'); });
        named.append(parts.join(u'|'));
    }
    return named;
}

// Only the row names.
inline QStringList names(const QStringList& lines)
{
    QStringList only;
    for (const QString& line : rows(lines))
        only.append(line.section(u'|', 0, 0));
    return only;
}

struct NightsRig : mactest::MacRig {
    NightsRig() { words.install(deck()); }

    static Words::Deck deck()
    {
        Words::Deck made = echoDeck();
        for (auto it = rowOfKey().begin(); it != rowOfKey().end(); ++it)
            made.said->insert(it.key(), it.key() + QStringLiteral("|{0}|{1}|{2}|{3}|{4}"));
        return made;
    }

    // A stretch away, in UTC (the rig clock's zone): 2026-03-<day> hh:mm to <backDay> hh:mm.
    static ComputerNight stretch(int day, QTime left, int backDay, QTime back, bool isNight = true)
    {
        ComputerNight n;
        n.left = QDateTime(QDate(2026, 3, day), left, QTimeZone::utc());
        n.back = QDateTime(QDate(2026, 3, backDay), back, QTimeZone::utc());
        n.isNight = isNight;
        return n;
    }
    static ComputerNight slept(ComputerNight n, PowerLog::Event::Why why, std::optional<int> darkWakes, qint64 asleep = 6 * 3600)
    {
        n.slept = n.left.addSecs(600);
        n.why = why;
        n.darkWakes = darkWakes;
        n.asleep = asleep;
        n.longest = asleep;
        return n;
    }

    ComputerTalk::Pool news(const ComputerNight& night, const ComputerTalk::Facts& facts = {})
    {
        ComputerTalk::Pool pool;
        talk().nightNews(night, history, facts, clock.now(), pool);
        return pool;
    }
    QStringList all(const ComputerNight& night, const ComputerTalk::Facts& facts = {})
    {
        const ComputerTalk::Pool pool = news(night, facts);
        return names(pool.general + pool.specific);
    }

    // The night watcher keeping these nights, holding these assertions from a read just now.
    void keepNights(const QList<ComputerNight>& kept, const QList<PowerLog::Holder>& holders = {})
    {
        NightWatch::Saved saved;
        saved.nights = kept;
        defaults.set(platform::keys::macNights, saved.encode());
        nights = std::make_unique<NightWatch>(NightWatch::Services{
            .clock = clock, .defaults = &defaults, .log = powerLog,
            .later = [](std::chrono::milliseconds, const std::function<void()>& work) { work(); }});
        nights->start([] { return NightWatch::Window{0, 420}; });  // no sleep window learned
        PowerLog::Reading reading;
        reading.holders = holders;
        powerLog.answer(reading);
    }

    // A use of the computer that ended at `at`.
    void usedUntil(const QDateTime& at)
    {
        store.recordUsage(at);
        store.publishPending();
    }

    QTemporaryDir folder;
    KeyStore store{folder.filePath(QStringLiteral("days.json")), clock};
    KeyHistory history{store};
};

} // namespace nightstest
