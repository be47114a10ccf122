#pragma once
#include "text/Language.h"
#include "text/Phrase.h"

#include <QList>
#include <QString>
#include <QStringList>

class Words;

// The mascot's lines about the app's own updates: the after-update lines (some name the new
// version) and the what's-new lines, all keyed lines of the phrase deck whose keys are kept in a
// data file and read once; the wording comes with the deck.
namespace UpdateWords {

// The after-update lines, in table order: in Turkish the deck's text of each Turkish key (""
// where the deck lacks it, which the news queue drops); otherwise the English lines in `language`,
// those without a text left out.
QStringList updated(const QString& version, bool turkish, Language language, Words& words);

// The English what's-new lines, built once.
const QList<Phrase>& whatsNewEN();
// The Turkish what's-new lines, read from the deck at every call ("" where it lacks one).
QStringList whatsNewTR(Words& words);
// The what's-new lines in a language: the Turkish ones in Turkish, else the English ones rendered.
QStringList whatsNew(Language language, Words& words);

} // namespace UpdateWords
