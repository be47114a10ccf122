#include "text/Rendering.h"

#include "text/Translations.h"
#include "text/Words.h"

QString Phrase::text(Words& words) const
{
    if (!m_said)
        return m_written;
    const auto found = words.said(*m_said);
    if (!found)
        return {};
    // English reads with the display forms ("Ana's"); translations take the bare values.
    const QStringList& fillWith = m_texts ? *m_texts : m_values;
    return fillWith.isEmpty() ? *found : Translations::fill(*found, fillWith);
}

QString translated(const Phrase& phrase, Language language, Translations& translations, Words& words)
{
    switch (language) {
    case Language::turkish: return namesDotted(translations.say(phrase, language, words));
    default: return translations.say(phrase, language, words);
    }
}

QString shownInWindow(const Phrase& phrase, Language language, Translations& translations, Words& words)
{
    if (language != Language::turkish || !translations.table(language).contains(phrase.key()))
        return translated(phrase, language, translations, words);
    // The table's own Turkish keeps its capitals (İstatistik, Işık); only the names put into it get
    // the dotted i that a later lowering must not take away.
    return translations.say(phrase, language, words, namesDotted);
}

std::optional<QString> mascotLineIn(const Phrase& phrase, const QString& turkish, Language language, Words& words)
{
    const auto nonEmpty = [](QString text) -> std::optional<QString> {
        if (text.isEmpty())
            return std::nullopt;
        return text;
    };
    switch (language) {
    case Language::turkish: return nonEmpty(turkish);
    case Language::english: return nonEmpty(phrase.text(words));
    default:
        if (words.isDealt(language))
            return words.phrase(phrase, language);  // no English stand-in for a dealt language
        return nonEmpty(phrase.text(words));
    }
}

QString mascotLine(const Phrase& phrase, const QString& turkish, const platform::Defaults& defaults, Words& words)
{
    if (auto line = mascotLineIn(phrase, turkish, Language::mascot(defaults), words))
        return *std::move(line);
    return phrase.text(words);
}

QStringList mascotLinesIn(const QList<Phrase>& phrases, Language language, Words& words)
{
    QStringList lines;
    lines.reserve(phrases.size());
    const bool fromDeck = language.dealsMascot() && words.isDealt(language);
    for (const Phrase& phrase : phrases) {
        if (fromDeck) {
            if (auto line = words.phrase(phrase, language))
                lines.append(*std::move(line));
        } else if (QString line = phrase.text(words); !line.isEmpty()) {
            lines.append(std::move(line));
        }
    }
    return lines;
}

QString deckLine(const QString& key, const QStringList& values, Words& words)
{
    const auto found = words.said(key);
    if (!found)
        return {};
    return values.isEmpty() ? *found : Translations::fill(*found, values);
}
