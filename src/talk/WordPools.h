#pragma once
#include "talk/SocialTalk.h"
#include "text/Language.h"

#include <QString>
#include <QStringList>

#include <span>

class Words;

// The word pools that name a friend (trips, visits let in while shushed): fixed lists of deck
// keys, each with the forms of the name that fill it, in placeholder order.
namespace WordPools {

// One line of a pool; a null key stands for a line written in the program. Form letters:
// n the name, p the name's (English possessive), g genitive (nin), l instrumental (le),
// a accusative (i), b ablative (den), d dative, c locative, t the time text.
struct Line {
    const char* key;
    const char* forms;
};

// The text of one form letter (the English possessive for "p").
QString form(char code, const SocialTalk::Name& name, const QString& time);

// Turkish lines: each the deck's text filled in one pass, "" where the deck lacks it, so that
// every line keeps its place. In deck lines "p" is the name followed by "'s".
QStringList deckLines(std::span<const Line> pool, const SocialTalk::Name& name, const QString& time, Words& words);
// One deck line the same way.
QString deckLine(const Line& line, const SocialTalk::Name& name, const QString& time, Words& words);
// The other languages: the lines as phrases rendered in `language`, those without a text left out;
// English shows "p" as the name's possessive, the deck's languages put in the bare name.
QStringList phraseLines(std::span<const Line> pool, const SocialTalk::Name& name, const QString& time,
                        Language language, Words& words);

} // namespace WordPools
