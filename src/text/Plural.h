#pragma once
#include "text/Language.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// Counted wording in a translated template, written as in ICU messages:
//     "{0, plural, one {# день} few {# дня} many {# дней} other {# дня}}"
// The value at the index picks one form by the language's CLDR plural rules: an exact form ("=0")
// for that very count first, then the count's category, then "other". Inside a form "#" stands for
// the value, and the other placeholders ({1}...) are filled as anywhere else.
namespace plural {

struct Choice {
    qsizetype begin = 0;  // the opening brace
    qsizetype end = 0;    // just past the closing brace
    int index = 0;        // the value that counts
    QList<std::pair<QString, QString>> forms;  // selector ("one", "=0") and its text
};

// The well-formed choices of a template, in order. Anything that only looks like one stays text.
QList<Choice> choices(QStringView templ);

// The category of a value as the interface shows it ("21", "1 234", "2,5") in a language: one of
// zero, one, two, few, many, other. A value that is no plain number ("1.2K", "—") is "other".
QString category(QStringView value, Language language);

// The categories a language tells apart.
QStringList categories(Language language);

// The template with every choice replaced by the form its value picks, "#" written as the value's
// placeholder. A choice whose value is missing, or that has no form for it, stays as written.
QString resolve(QStringView templ, const QStringList& values, Language language);

} // namespace plural
