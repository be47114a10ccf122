#pragma once
#include "text/Language.h"
#include "text/Phrase.h"

#include <QString>

namespace platform {
class Defaults;
}
class Translations;
class Words;

// Interface texts as a window shows them: rendered in the interface language and, where the window
// shows its texts in lower case, lower-cased under that language's locale. The language is read
// anew at every call, so a window rebuilt after a change speaks the new one.
class InterfaceText {
public:
    InterfaceText(const platform::Defaults& defaults, Translations& translations, Words& words)
        : m_defaults(defaults), m_translations(translations), m_words(words)
    {
    }

    Language language() const;
    Qt::LayoutDirection direction() const;  // the interface language's: right to left for Arabic
    QString operator()(const Phrase& phrase) const;      // rendered and lower-cased
    QString rendered(const Phrase& phrase) const;        // rendered only
    QString lower(const QString& text) const;            // the one lower-casing of window texts
    // The windows' lower-case look in a language: lowered under its locale's rules, or as written
    // where the language keeps its capitals. A number keeps the letters written onto it, so that a
    // compact count reads as its locale writes it ("10K") in every window.
    static QString lower(QStringView text, Language language);
    // Every letter lowered, numbers' too: the menu-bar item's own look ("12.3k", "+1k").
    static QString lowerAll(QStringView text, Language language);

    Translations& translations() const { return m_translations; }
    Words& words() const { return m_words; }
    const platform::Defaults& defaults() const { return m_defaults; }

private:
    const platform::Defaults& m_defaults;
    Translations& m_translations;
    Words& m_words;
};
