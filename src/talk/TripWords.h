#pragma once
#include "talk/SocialTalk.h"

#include <QString>
#include <QStringList>

class Translations;
class Words;
namespace platform {
class Defaults;
}

// What the mascot says of its trip to a friend's screen: setting off, a delivery held on the way,
// and coming back. Each call gives the whole pool of the moment, rendered afresh from the deck, in
// a fixed order; the caller chooses.
class TripWords {
public:
    TripWords(const platform::Defaults& defaults, Translations& translations, Words& words)
        : m_defaults(defaults), m_translations(translations), m_words(words) {}

    // Setting off, by the interface language: the English or Turkish pool, else four phrases of
    // the translation tables.
    QStringList away(const SocialTalk::Name& name) const;
    // The Turkish or the English pool of 18 lines; a line the deck lacks is "" and keeps its place.
    QStringList away(const SocialTalk::Name& name, bool turkish) const;
    // A delivery held until `time` (already formatted, put in as it is).
    QStringList held(const SocialTalk::Name& name, const QString& time, bool turkish) const;
    QStringList back(const SocialTalk::Name& name, bool turkish) const;

private:
    const platform::Defaults& m_defaults;
    Translations& m_translations;
    Words& m_words;
};
