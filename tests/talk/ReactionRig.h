#pragma once
// The reactions over fakes the test owns: a clock and a day store (09:00 UTC on Monday 2 March
// 2026), scripted chance, sound and lid watchers the test sets, and a deck in which every reaction
// line answers with its own key and its values ("dd6b9426a9dff3cc|8"), so that a test reads off
// which lines were offered and with what.
#include "activity/RecordsTestSupport.h"
#include "friends/FriendsSamples.h"
#include "mascot/MascotMemory.h"
#include "mascot/MascotState.h"
#include "mascot/ReactionKeys.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeAppCategories.h"
#include "platform/fake/FakeKeychain.h"
#include "platform/fake/FakeRandom.h"
#include "talk/Reaction.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <gtest/gtest.h>

#include <span>

namespace reactiontest {

using reaction_keys::Pair;

inline QString enKey(const Pair& pair) { return QString::fromLatin1(pair.en); }
inline QString trKey(const Pair& pair) { return QString::fromLatin1(pair.tr); }

// An echoed line as the deck answers it: the key, then each value given.
inline QString echo(const QString& key, const QStringList& values = {})
{
    return key + (values.isEmpty() ? QString() : QStringLiteral("|") + values.join(u'|'));
}
inline QString en(const Pair& pair, const QStringList& values = {}) { return echo(enKey(pair), values); }
inline QString tr(const Pair& pair, const QStringList& values = {}) { return echo(trKey(pair), values); }
// Every line of a table, each with the same values.
inline QStringList enAll(std::span<const Pair> table, const QStringList& values = {})
{
    QStringList lines;
    for (const Pair& pair : table)
        lines << en(pair, values);
    return lines;
}

// Reactions that show what they would keep and choose from, and then keep and choose as ever.
class WatchedReaction : public Reaction {
public:
    using Reaction::keep;
    std::optional<QStringList> kept;  // the candidates of the last table kept
    QStringList fitting;
    QStringList plain;

    void keep(const Lines& table) override
    {
        kept = table.lines(Language::mascot(m_defaults), m_clock, m_words, {});
        Reaction::keep(table);
    }
    std::optional<QString> choose(const QStringList& fittingLines, const QStringList& plainLines) override
    {
        fitting = fittingLines;
        plain = plainLines;
        return Reaction::choose(fittingLines, plainLines);
    }

    const platform::Defaults& m_defaults;
    const platform::Clock& m_clock;
    Words& m_words;

    WatchedReaction(const Services& services)
        : Reaction(services), m_defaults(services.defaults), m_clock(services.clock), m_words(services.words)
    {
    }
};

class ReactionTest : public records::StoreTest {
protected:
    ReactionTest()
    {
        deal();
        speak("en");
    }

    void speak(const char* language) { defaults.set(platform::keys::mascotLanguage, QString::fromLatin1(language)); }
    // The echo deck of every reaction key, with any texts of the test's own over it.
    void deal(const QHash<QString, QString>& own = {})
    {
        Words::Deck deck;
        deck.build = QStringLiteral("test");
        deck.saidIn = QStringLiteral("en");
        QHash<QString, QString> said;
        for (const QString& key : Reaction::deckKeys())
            said.insert(key, key + QStringLiteral("|{0}|{1}|{2}"));
        said.insert(own);
        deck.said = said;
        words.install(deck);
    }
    // An echoed line without the placeholders no value filled.
    static QString plainEcho(QString line)
    {
        for (const char* unfilled : {"|{0}", "|{1}", "|{2}"})
            line.remove(QLatin1String(unfilled));
        return line;
    }
    static QStringList plainEchoes(const QStringList& lines)
    {
        QStringList plain;
        for (const QString& line : lines)
            plain << plainEcho(line);
        return plain;
    }
    QStringList kept() const { return plainEchoes(reaction.kept.value_or(QStringList{})); }
    QStringList fitting() const { return plainEchoes(reaction.fitting); }
    QStringList plain() const { return plainEchoes(reaction.plain); }
    // The line a pick of the index among `count` candidates gives.
    void pickIndex(int index, int count) { random.push((index + 0.5) / count); }
    QDateTime today(int hour, int minute = 0, int second = 0) const
    {
        return QDateTime(clock.now().date(), QTime(hour, minute, second), QTimeZone::utc());
    }

    platform::fake::FakeRandom random{{}, 0.0};
    platform::Defaults defaults;
    Words words;
    Translations translations;
    MascotMemory memory{clock, defaults};
    SoundWatch sound;
    LidWatch lid;
    platform::fake::FakeAppCategories apps;
    Lines::WorkdayOnly workdayOnly;
    platform::fake::FakeKeychain keychain;
    friendstest::StateAlone friends{keychain, defaults, translations, words, clock};
    QString userName = QStringLiteral("Ana");
    Reaction::Services services()
    {
        return Reaction::Services{clock, random, defaults, words, translations, memory, sound, lid, apps,
                                  workdayOnly, [this] { return friends.state.anyWaiting(); },
                                  [this] { return userName; }};
    }
    WatchedReaction reaction{services()};
    MascotState state;
};

} // namespace reactiontest
