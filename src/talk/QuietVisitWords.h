#pragma once
#include "talk/SocialTalk.h"

#include <QStringList>

class Words;
namespace platform {
class Defaults;
}

// What the mascot says of a friend's visit it let in while it was shushed: the whole pool, rendered
// afresh from the deck; the visit picks one.
class QuietVisitWords {
public:
    QuietVisitWords(const platform::Defaults& defaults, Words& words) : m_defaults(defaults), m_words(words) {}

    // Turkish: 44 lines, "" where the deck lacks one; otherwise the lines the mascot's language has.
    QStringList letIn(const SocialTalk::Name& name, bool turkish) const;

private:
    const platform::Defaults& m_defaults;
    Words& m_words;
};
