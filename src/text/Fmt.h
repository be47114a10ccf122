#pragma once
#include "text/Language.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {
class Defaults;
}
class Translations;
class Words;

// The one formatter of numbers, durations, percentages, changes, shares, dates and weekday names
// for display. Each call finds the interface language anew (so a change in the settings applies to
// the next text) and formats with that language's CLDR locale. Cheap to make; keeps no state of its
// own and may be used from any thread.
class Fmt {
public:
    Fmt(const platform::Defaults& defaults, Translations& translations, Words& words);
    // Always in one language, whatever the settings say.
    Fmt(Language language, Translations& translations, Words& words);

    Language language() const;

    QString integer(qint64 n) const;                // grouped whole number: 12,345 / 12.345
    QString compact(qint64 n) const;                // up to 999 plain, else 1.2K (half-to-even)
    QString whole(qint64 n) const;                  // up to 999 plain, else 1K (rounded down), no spaces
    QString decimal(double x) const;                // one fraction digit, grouped: 1.5 / 1,5
    QString percent(qint64 n) const;                // "{0}%"
    QString share(qint64 part, qint64 of) const;    // "{0}%" with one decimal; "—" for no whole
    QString delta(double change) const;             // +25% / −50% below 1.0, else 2.0× / 10× / 1K×
    QString duration(qint64 minutes) const;         // "{0}m" / "{0}h {1}m"

    // Dates in the time zone the date carries (callers pass the clock's local time).
    QString day(const QDateTime& date) const;       // Mon, Jan 5
    QString shortDay(const QDateTime& date) const;  // Jan 5
    QString month(const QDateTime& date) const;     // Jan
    QString monthYear(const QDateTime& date) const; // January 2025
    QString weekday(const QDateTime& date) const;   // Mon
    QString fullWeekday(const QDateTime& date) const;  // Monday
    QString dayMonth(const QDateTime& date) const;  // March 5
    QString time(const QDateTime& date) const;      // 9:05 PM / 21:05
    QString dayTime(const QDateTime& date) const;   // Jan 5, 9:05 PM / 5. Jan., 21:05
    QString dayMonthTime(const QDateTime& date) const;  // January 5 at 9:05 PM / 5. Januar um 21:05
    // The same as day and shortDay, with the year where it is not `thisYear`: for the dates of a
    // range that may reach back past a New Year ("Dec 20, 2026" beside "Jan 5").
    QString day(const QDateTime& date, int thisYear) const;       // Sat, Dec 20, 2026 / Mon, Jan 5
    QString shortDay(const QDateTime& date, int thisYear) const;  // Dec 20, 2026 / Jan 5

    // How long ago a moment was: "just now" under a minute and for a moment still ahead of `now`,
    // else the locale's relative time in whole units with their full names: "1 minute ago",
    // "3 days ago", never a named day ("yesterday").
    QString ago(const QDateTime& then, const QDateTime& now) const;
    // The same in one language, its "just now" rendered by the caller.
    static QString ago(const QDateTime& then, const QDateTime& now, Language language, const QString& justNow);

    QStringList weekdayNames() const;               // seven full names, Monday first, as written mid-sentence
    QStringList weekdays() const;                   // seven short names, Monday first

private:
    QString render(const class Phrase& phrase) const;
    QString date(const QDateTime& date, int skeleton) const;

    const platform::Defaults* m_defaults = nullptr;
    std::optional<Language> m_language;
    Translations* m_translations;
    Words* m_words;
};
