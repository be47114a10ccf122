#pragma once
#include <QStringList>

class Words;
namespace platform {
class Defaults;
}

// The mascot's lines for a screenshot just taken: the answer to the key monitor's screenshot keys
// (Print and Shift+Print), told as news. Keyed lines of the phrase deck.
namespace ShotWords {

// The snapped lines in the mascot's language; in Turkish a line the deck lacks is "".
QStringList snapped(Words& words, const platform::Defaults& defaults);

// Every deck key these lines use, for whoever deals the deck.
QStringList deckKeys();

} // namespace ShotWords
