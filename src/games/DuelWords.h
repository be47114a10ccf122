#pragma once
#include "talk/SocialTalk.h"

#include <QStringList>

class Words;
namespace platform {
class Defaults;
}

// The mascot's lines for duel news, each a keyed line of the phrase deck with the friend's name
// put in (and the prize, where a line names it). In Turkish (`turkish`) the deck's Turkish texts,
// with the name's suffixed forms where the line wants them, "" where the deck lacks a line; in
// every other language the lines in the mascot's language, those without a text left out.
namespace DuelWords {

QStringList asked(const SocialTalk::Name& name, bool turkish, Words& words, const platform::Defaults& defaults);
QStringList accepted(const SocialTalk::Name& name, bool turkish, Words& words, const platform::Defaults& defaults);
QStringList declined(const SocialTalk::Name& name, bool turkish, Words& words, const platform::Defaults& defaults);
QStringList won(const SocialTalk::Name& name, qint64 prize, bool turkish, Words& words,
                const platform::Defaults& defaults);
QStringList lost(const SocialTalk::Name& name, bool turkish, Words& words, const platform::Defaults& defaults);
QStringList draw(const SocialTalk::Name& name, bool turkish, Words& words, const platform::Defaults& defaults);

// Every deck key these lines use.
QStringList deckKeys();

} // namespace DuelWords
