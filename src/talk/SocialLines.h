#pragma once
#include "talk/SocialTalk.h"

#include <QString>
#include <QStringList>

#include <span>

// The line tables of the talk about friends: each line a pair of deck keys, the line's own and its
// Turkish one, each with the values that fill it in placeholder order.
namespace SocialLines {

// Value letters: n the name, p the name's (English possessive; the bare name elsewhere), g genitive
// (nin), l instrumental (le), a accusative (i), b ablative (den), d dative, c locative, e the name
// with "de", and a digit the routine's value of that index. A null Turkish key stands for a
// Turkish text the routine builds.
struct Line {
    const char* key;
    const char* values;
    const char* turkish;
    const char* turkishValues;
};

// Adds the lines to the last case opened.
void add(SocialTalk::Gathered& gathered, std::span<const Line> lines, const SocialTalk::Name& name,
         const QStringList& values, const QString& builtTurkish = {});
// Opens a case of `family` with weight 1 and adds its lines.
void open(SocialTalk::Gathered& gathered, SocialTalk::Family family, const QString& key, std::span<const Line> lines,
          const SocialTalk::Name& name, const QStringList& values, const QString& builtTurkish = {});

} // namespace SocialLines
