#pragma once
#include "text/Language.h"
#include "text/Lines.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace platform {
class Clock;
class Defaults;
class LunarCalendar;
}
class Words;

// The talk about the calendar of the cultures whose language the mascot speaks: the named local
// days (holidays, festivals, seasons of shopping and school) and the everyday moments (the part of
// the day, lunch, the weekend, Monday, a Friday afternoon, summer and winter), as names of the
// deck's pools "local.<code>.day.<name>" and "local.<code>.<moment>". Only the languages the
// server deals mascot lines in have them. The tables are read once; all else is computed per call.
class LocalTalk {
public:
    // When a named day falls. Months 1 to 12, weekdays 1 Sunday to 7 Saturday.
    struct Rule {
        enum class Kind { on, span, nth, last, easter, lunar, lunarEve };
        Kind kind = Kind::on;
        // on: month, day; span: first month, first day, last month, last day (never over the new
        // year); nth: month, weekday, n; last: month, weekday; easter: first and last offset in
        // days from Easter Sunday; lunar: lunar month, day and the days after it that count too.
        std::array<int, 4> values{};
        bool operator==(const Rule&) const = default;
    };
    struct Day {
        QString name;
        Rule rule;
        std::optional<QSet<QString>> regions;  // none: wherever the language is spoken
    };

    // What the lines are read with.
    struct Services {
        Words& words;
        const platform::Clock& clock;           // the weekend filter
        const platform::Defaults& defaults;     // the mascot's language
        const Lines::WorkdayOnly& workdayOnly;
        const platform::LunarCalendar& lunar;
        std::function<QString()> region;  // the user's region; LocalTalk::region() in the app
    };

    // The named days of a language in table order; empty for a language without them.
    static const QList<Day>& days(Language language);
    // The regions whose seasons are the southern hemisphere's.
    static const QSet<QString>& southern();

    // Whether a rule falls on a local calendar day.
    static bool falls(const Rule& rule, QDate day, const platform::LunarCalendar& lunar);
    // Western Easter Sunday of a year (the Gregorian computus); none outside the calendar's years.
    static std::optional<QDate> easter(int year);
    // The pools of the named days that fall on the day, in table order, no name twice.
    static QStringList dayPools(QDate day, Language language, const QString& region,
                                const platform::LunarCalendar& lunar);
    // The lines of those pools in the mascot's language; none for a language not dealt.
    static QStringList occasions(const QDateTime& now, const Services& services);

    // The everyday pools of a local moment: any, the part of the day or lunch, the weekday, the season.
    static QStringList everydayPools(const QDateTime& at, Language language, const QString& region);
    // The lines of those pools in the mascot's language; none for a language not dealt.
    static QStringList everyday(const QDateTime& now, const Services& services);

    // The region of the user's formats: the territory of LC_ALL, else LC_TIME, else LANG; empty
    // for the C and POSIX locales and for a locale without one.
    static QString region(const std::function<QByteArray(const char*)>& env = {});

private:
    static QStringList linesOf(const QStringList& pools, Language language, const Services& services);
};
