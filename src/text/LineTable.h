#pragma once
#include "text/Lines.h"
#include "text/Rendering.h"

#include <span>

// Lines written in the program as two tables, English and Turkish, index for index.
namespace LineTable {

// One side's line: a literal line, or a keyed line of the phrase deck (its 16-hex key).
struct Entry {
    const char* text;
    bool keyed = false;
};
constexpr Entry deck(const char* key) { return {key, true}; }

// The English side as phrases; the Turkish side read from the deck through `words` each time it is
// resolved (empty where the deck lacks a line). The tables must outlive the source.
inline Lines lines(std::span<const Entry> en, std::span<const Entry> tr, Words& words)
{
    QList<Phrase> phrases;
    for (const Entry& line : en)
        phrases.append(line.keyed ? Phrase::keyed(QString::fromLatin1(line.text)) : Phrase::literal(QString::fromUtf8(line.text)));
    return Lines::written(std::move(phrases), [tr, &words] {
        QStringList lines;
        for (const Entry& line : tr)
            lines.append(line.keyed ? deckLine(QString::fromLatin1(line.text), {}, words) : QString::fromUtf8(line.text));
        return lines;
    });
}

} // namespace LineTable
