#pragma once
#include "talk/Insights.h"
#include "talk/Talk.h"
#include "text/Fmt.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <array>
#include <QStringList>

namespace talktest {

// Every keyed table of the talk rules.
inline std::array<std::span<const Talk::LinePair>, 6> allTables()
{
    return {Talk::situationLines(), Talk::occasionLines(), Talk::soundLines(),
            Talk::lidLines(),       Talk::lidPersonaLines(), Insights::insightLines()};
}

// The first line of a rule in a table.
inline Talk::LinePair firstPair(std::span<const Talk::LinePair> table, std::string_view rule)
{
    const auto it = std::find_if(table.begin(), table.end(), [&](const Talk::LinePair& pair) { return pair.rule == rule; });
    return it == table.end() ? Talk::LinePair{"", "", ""} : *it;
}

// A deck in which every line of the talk tables answers with its own key and its values
// ("80f7079b4d73e7a5|150"), so that a test reads off which rules fired and with what. A line
// without an English key (written in the program) has only its Turkish one.
inline Words::Deck echoDeck()
{
    Words::Deck deck;
    deck.build = QStringLiteral("test");
    deck.saidIn = QStringLiteral("en");
    QHash<QString, QString> said;
    for (const auto table : allTables())
        for (const Talk::LinePair& pair : table)
            for (const char* key : {pair.key, pair.turkish})
                if (key)
                    said.insert(QString::fromLatin1(key), QString::fromLatin1(key) + QStringLiteral("|{0}|{1}|{2}"));
    deck.said = said;
    return deck;
}

// The rule of every key of the talk tables, English and Turkish.
inline const QHash<QString, QString>& ruleOfKey()
{
    static const QHash<QString, QString> rules = [] {
        QHash<QString, QString> made;
        for (const auto table : allTables())
            for (const Talk::LinePair& pair : table) {
                if (pair.key)
                    made.insert(QString::fromLatin1(pair.key), QString::fromLatin1(pair.rule));
                made.insert(QString::fromLatin1(pair.turkish), QString::fromLatin1(pair.rule));
            }
        return made;
    }();
    return rules;
}

// Each echoed line as its rule and the values it was given: "escapeKey|150", "goalHalfway".
inline QStringList fired(const QStringList& lines)
{
    QStringList rules;
    for (const QString& line : lines) {
        QStringList parts = line.split(u'|');
        parts[0] = ruleOfKey().value(parts[0], QStringLiteral("?") + parts[0]);
        parts.removeIf([](const QString& part) { return part == u"{0}" || part == u"{1}" || part == u"{2}"; });  // no value given
        rules.append(parts.join(u'|'));
    }
    return rules;
}

// Fired lines without those of the given rule families ("weekdayLines.", "fullMoon").
inline QStringList without(QStringList rules, const QStringList& families)
{
    rules.removeIf([&](const QString& rule) {
        return std::any_of(families.begin(), families.end(), [&](const QString& family) { return rule.startsWith(family); });
    });
    return rules;
}

// How often each 16-hex key is written in quotes in the program's source.
inline QHash<QString, int> keysWrittenInSource()
{
    QHash<QString, int> written;
    const QRegularExpression quoted(QStringLiteral("\"([0-9a-f]{16})\""));
    QDirIterator files(QStringLiteral(VANTEL_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = quoted.globalMatch(text); match.hasNext();)
            ++written[match.next().captured(1)];
    }
    return written;
}

// An echo deck and the voice that reads it.
struct EchoVoice {
    explicit EchoVoice(Language language = Language::english, const QHash<QString, QString>& more = {})
        : language(language)
    {
        Words::Deck deck = echoDeck();
        deck.said->insert(more);
        words.install(deck);
    }
    Talk::Voice voice() { return Talk::Voice{language, words, fmt}; }

    Language language;
    Words words;
    Translations translations;
    Fmt fmt{Language::english, translations, words};
};

} // namespace talktest
