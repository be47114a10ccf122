#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

namespace platform {
class Defaults;
class Random;
}
class Translations;
class Words;

// Typing speed in words a minute (five characters a word) and the texts about it.
namespace Typing {

// Halves rounded away from zero; nothing under `least` characters or under 1 ms of typing.
std::optional<int> wpm(qint64 characters, qint64 millis, qint64 least);

// "wpm" in the interface language.
QString unit(const platform::Defaults& defaults, Translations& translations, Words& words);
// "<n> wpm" in the interface language.
QString text(int wpm, const platform::Defaults& defaults, Translations& translations, Words& words);
// The mascot's line about a new personal best, one of three drawn at random, in the mascot's
// language; empty when the deck lacks the drawn line.
QString newBest(int wpm, int before, const platform::Defaults& defaults, platform::Random& random, Words& words);

} // namespace Typing
