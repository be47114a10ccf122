#pragma once
#include "friends/GiftOutcome.h"
#include "text/Language.h"
#include "text/Lines.h"

#include <QString>

#include <optional>

class Words;
namespace platform {
class Random;
}

// What a visiting mascot says: the pools its line comes from, the line about how long a hello
// waited, and the words for what became of a gift. Mascot lines, in the mascot's language.
namespace Visitor {

// The Turkish deck texts are read through `words` each time a pool is resolved.
Lines greetings(Words& words);    // an ordinary hello
Lines giftLines(Words& words);    // a gift
Lines waitedLines(Words& words);  // a hello that waited; each holds "{span}"

// One line of a resolved pool, taken at random; none when the pool has none.
std::optional<QString> pick(const QStringList& lines, platform::Random& random);

// How long a hello waited in words ("15 minutes", "an hour", "2 days"), for a wait of whole minutes.
QString waitedSpan(qint64 minutes, Language language, Words& words);
// The line for a hello that became due `seconds` ago, from the resolved waited lines: none under 15
// minutes or over 14 days, nor when the pool is empty.
std::optional<QString> waitedLine(double seconds, Language language, const QStringList& pool, platform::Random& random,
                                  Words& words);

// What became of a gift, given its title: "<title>: yours now" and the like; empty when the deck
// has no words for it.
QString said(friendsrecords::GiftOutcome outcome, const QString& title, Language language, Words& words);

} // namespace Visitor
