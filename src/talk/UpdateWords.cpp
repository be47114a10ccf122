#include "talk/UpdateWords.h"

#include "text/Rendering.h"

#include <span>

namespace {

// A keyed line of a table, and whether its deck text takes the version as its one value.
struct Keyed {
    const char* key;
    bool version = false;
};

// The four tables, in their order; no key is shared between two of them.
constexpr std::span<const Keyed> afterUpdateEN{};
constexpr std::span<const Keyed> afterUpdateTR{};
constexpr std::span<const char* const> whatsNewENKeys{};
constexpr std::span<const char* const> whatsNewTRKeys{};

QStringList valuesOf(const Keyed& line, const QString& version)
{
    return line.version ? QStringList{version} : QStringList{};
}

} // namespace

namespace UpdateWords {

QStringList updated(const QString& version, bool turkish, Language language, Words& words)
{
    QStringList lines;
    if (turkish) {
        for (const Keyed& line : afterUpdateTR)
            lines.append(deckLine(QString::fromLatin1(line.key), valuesOf(line, version), words));
        return lines;
    }
    QList<Phrase> phrases;
    for (const Keyed& line : afterUpdateEN)
        phrases.append(Phrase::keyed(QString::fromLatin1(line.key), valuesOf(line, version)));
    return mascotLinesIn(phrases, language, words);
}

const QList<Phrase>& whatsNewEN()
{
    static const QList<Phrase> phrases = [] {
        QList<Phrase> built;
        for (const char* key : whatsNewENKeys)
            built.append(Phrase::keyed(QString::fromLatin1(key)));
        return built;
    }();
    return phrases;
}

QStringList whatsNewTR(Words& words)
{
    QStringList lines;
    for (const char* key : whatsNewTRKeys)
        lines.append(deckLine(QString::fromLatin1(key), {}, words));
    return lines;
}

QStringList whatsNew(Language language, Words& words)
{
    return language == Language::turkish ? whatsNewTR(words) : mascotLinesIn(whatsNewEN(), language, words);
}

} // namespace UpdateWords
