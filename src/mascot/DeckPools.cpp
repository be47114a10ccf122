#include "mascot/DeckPools.h"

#include "text/Language.h"
#include "text/Phrase.h"
#include "text/Rendering.h"

namespace DeckPools {

namespace {

QStringList valuesOf(const Keys& list)
{
    return list.value.isEmpty() ? QStringList{} : QStringList{list.value};
}

} // namespace

QStringList turkish(const QList<Keys>& lists, Words& words)
{
    QStringList lines;
    for (const Keys& list : lists)
        for (const char* key : list.keys)
            lines.append(deckLine(QString::fromLatin1(key), valuesOf(list), words));
    return lines;
}

QStringList english(const QList<Keys>& lists, Words& words, const platform::Defaults& defaults)
{
    QList<Phrase> phrases;
    for (const Keys& list : lists)
        for (const char* key : list.keys)
            phrases.append(Phrase::keyed(QString::fromLatin1(key), valuesOf(list)));
    return mascotLinesIn(phrases, Language::mascot(defaults), words);
}

QStringList inMascotLanguage(Span en, Span tr, Words& words, const platform::Defaults& defaults)
{
    if (Language::mascot(defaults) == Language::turkish)
        return turkish({{tr, {}}}, words);
    return english({{en, {}}}, words, defaults);
}

QStringList all(std::initializer_list<Span> lists)
{
    QStringList keys;
    for (Span list : lists)
        for (const char* key : list)
            keys.append(QString::fromLatin1(key));
    return keys;
}

} // namespace DeckPools
