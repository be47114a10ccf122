#pragma once
#include "text/Fmt.h"
#include "text/InterfaceText.h"
#include "ui/ThemedWidget.h"

class KeyHistory;
namespace platform {
class Clock;
}

// What the three cards above the tabs read: the day store, the clock for the time of day, and
// the window's texts.
struct HeaderCardServices {
    const KeyHistory& history;
    const platform::Clock& clock;
    const InterfaceText& texts;

    Fmt fmt() const { return Fmt(texts.defaults(), texts.translations(), texts.words()); }
    // The window shows every text in lower case, figures ("10k") and dates included.
    QString say(const Phrase& phrase) const { return texts(phrase); }
    QString shown(const QString& text) const { return texts.lower(text); }
};

namespace HeaderCard {
// A card's top line: a small rounded square in the card's colour, the caption, and at the far
// end the card's chip when it has one.
QLayout* header(const Theme& theme, Color Palette::*dot, const QString& caption, Language language,
                QWidget* chip, QWidget* parent);
// The body of the two ring cards, laid into `content`: the header line, then the ring beside its
// rows; `content` then fills `host` inside a padded card.
void ringCard(QWidget* host, const Theme& theme, QWidget* content, QLayout* head, QWidget* ring,
              const QList<QWidget*>& rows);
}
