#pragma once
#include "text/Language.h"
#include "text/Phrase.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {
class Defaults;
}
class Translations;
class Words;

// Turning a phrase into the text that is shown or said, through the translation tables and the
// phrase deck the caller holds.

// An interface text in a language, from its translation table (Turkish then through namesDotted).
// English is written as the program writes it, except for the counted texts its table words by
// count ("1 point", "2 points").
QString translated(const Phrase& phrase, Language language, Translations& translations, Words& words);
// An interface text as a window shows it: translated, but a Turkish table's own words keep their
// capitals (İ, I) and only the names put into them are dotted.
QString shownInWindow(const Phrase& phrase, Language language, Translations& translations, Words& words);

// A mascot line in a language: Turkish is the Turkish text given; English the English text; a
// dealt language the deck's translation when the deck is dealt in it (else English). Nothing
// whenever the chosen text is empty.
std::optional<QString> mascotLineIn(const Phrase& phrase, const QString& turkish, Language language, Words& words);

// The mascot line in the mascot's language; the English text when that gives nothing.
QString mascotLine(const Phrase& phrase, const QString& turkish, const platform::Defaults& defaults, Words& words);

// Lines in a language, empty ones left out: the deck's translations in a dealt language that the
// deck is dealt in (phrases it lacks are left out), else the English texts.
QStringList mascotLinesIn(const QList<Phrase>& phrases, Language language, Words& words);

// The deck's text of a bare deck key, filled with the values; empty when the deck lacks it.
QString deckLine(const QString& key, const QStringList& values, Words& words);
