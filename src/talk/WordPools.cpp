#include "talk/WordPools.h"

#include "text/Rendering.h"

namespace WordPools {

QString form(char code, const SocialTalk::Name& name, const QString& time)
{
    switch (code) {
    case 'p': return name.plain + QStringLiteral("'s");
    case 'g': return name.nin();
    case 'l': return name.le();
    case 'a': return name.i();
    case 'b': return name.den();
    case 'd': return name.dative();
    case 'c': return name.locative();
    case 't': return time;
    default: return name.plain;
    }
}

QString deckLine(const Line& line, const SocialTalk::Name& name, const QString& time, Words& words)
{
    QStringList values;
    for (const char* code = line.forms; *code; ++code)
        values.append(form(*code, name, time));
    return ::deckLine(QLatin1StringView(line.key), values, words);
}

QStringList deckLines(std::span<const Line> pool, const SocialTalk::Name& name, const QString& time, Words& words)
{
    QStringList lines;
    lines.reserve(qsizetype(pool.size()));
    for (const Line& line : pool)
        lines.append(deckLine(line, name, time, words));
    return lines;
}

QStringList phraseLines(std::span<const Line> pool, const SocialTalk::Name& name, const QString& time,
                        Language language, Words& words)
{
    QList<Phrase> phrases;
    phrases.reserve(qsizetype(pool.size()));
    for (const Line& line : pool) {
        QStringList values, texts;
        for (const char* code = line.forms; *code; ++code) {
            values.append(*code == 'p' ? name.plain : form(*code, name, time));
            texts.append(form(*code, name, time));
        }
        phrases.append(Phrase::keyed(QLatin1StringView(line.key), std::move(values), std::move(texts)));
    }
    return mascotLinesIn(phrases, language, words);
}

} // namespace WordPools
