#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <span>

class Words;
namespace platform {
class Defaults;
}

// Pools of keyed deck lines, an English and a Turkish list of keys, rendered in the mascot's
// language: the Turkish side as the deck's texts ("" where it lacks one, kept in place), the
// English side as keyed phrases in the mascot's language (those without a text left out).
namespace DeckPools {

using Span = std::span<const char* const>;

// A list of keys, and the one value its lines take (none when empty).
struct Keys {
    Span keys;
    QString value;
};

QStringList turkish(const QList<Keys>& lists, Words& words);
QStringList english(const QList<Keys>& lists, Words& words, const platform::Defaults& defaults);
// One pool without values, in whichever language the mascot speaks.
QStringList inMascotLanguage(Span en, Span tr, Words& words, const platform::Defaults& defaults);

QStringList all(std::initializer_list<Span> lists);

} // namespace DeckPools
