#pragma once
#include "talk/Talk.h"
#include "text/Fmt.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QHash>
#include <QStringList>

namespace talktest {

// A deck in which every line of the talk tables answers with its own key and its values
// ("80f7079b4d73e7a5|150"), so that a test reads off which rules fired and with what.
inline Words::Deck echoDeck()
{
    Words::Deck deck;
    deck.build = QStringLiteral("test");
    deck.saidIn = QStringLiteral("en");
    QHash<QString, QString> said;
    for (const auto table : {Talk::situationLines(), Talk::occasionLines()})
        for (const Talk::LinePair& pair : table)
            for (const char* key : {pair.key, pair.turkish})
                said.insert(QString::fromLatin1(key), QString::fromLatin1(key) + QStringLiteral("|{0}|{1}"));
    deck.said = said;
    return deck;
}

// The rule of every key of the talk tables, English and Turkish.
inline const QHash<QString, QString>& ruleOfKey()
{
    static const QHash<QString, QString> rules = [] {
        QHash<QString, QString> made;
        for (const auto table : {Talk::situationLines(), Talk::occasionLines()})
            for (const Talk::LinePair& pair : table) {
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
        parts.removeIf([](const QString& part) { return part == u"{0}" || part == u"{1}"; });  // no value given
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

// An echo deck and the voice that reads it.
struct EchoVoice {
    explicit EchoVoice(Language language = Language::english) : language(language) { words.install(echoDeck()); }
    Talk::Voice voice() { return Talk::Voice{language, words, fmt}; }

    Language language;
    Words words;
    Translations translations;
    Fmt fmt{Language::english, translations, words};
};

} // namespace talktest
