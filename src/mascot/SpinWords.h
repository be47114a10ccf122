#pragma once
#include <QStringList>

class Words;
namespace platform {
class Defaults;
}

// The mascot's lines for the points now paying for more wheel spins, and for a hot typing pace,
// handed to the news queue as the candidates of one piece of news. Every line is a keyed line of
// the phrase deck; the English and the Turkish pools are not pairs and differ in size.
namespace SpinWords {

// The spin lines, in order: those for any count, then those for one spin (a count of 1 or less),
// or for several (2), or for several and for many (3 or more), the count put into the last two.
// In Turkish (`turkish`) a line the deck lacks is "" in its place; otherwise such a line is left
// out, and the rest are in the mascot's language.
QStringList canSpin(int spins, bool turkish, Words& words, const platform::Defaults& defaults);
// The hot-pace lines in the mascot's language.
QStringList hot(Words& words, const platform::Defaults& defaults);

// Every deck key these lines use, for whoever deals the deck.
QStringList deckKeys();

} // namespace SpinWords
