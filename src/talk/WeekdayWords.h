#pragma once
#include "text/Lines.h"
#include "text/Phrase.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QStringList>

namespace platform {
class Defaults;
}
class Words;

// The mascot's lines for a weekday and an hour, keyed lines of the phrase deck in an English and a
// Turkish table, and which lines suit only a workday (the hashes the app hands to `Lines` once at
// start, so that every source and the header leave the same lines out at the weekend). Made
// without a deck it has no lines.
class WeekdayWords {
public:
    // A weekday's lines: for any waking hour, for its morning, afternoon and evening, and for its
    // night (22:00 to 04:59 of the next day).
    template <typename Line>
    struct Day {
        QList<Line> any;
        QList<Line> morning;
        QList<Line> afternoon;
        QList<Line> evening;
        QList<Line> night;
    };

    WeekdayWords() = default;
    WeekdayWords(Words& words, const platform::Defaults& defaults) : m_words(&words), m_defaults(&defaults) {}
    virtual ~WeekdayWords() = default;

    // Weekday 1 is Sunday, 7 Saturday; the hour 0 to 23. Before 05:00 the night of the day before;
    // from 22:00 the night; else the day's `any` lines and those of the part of the day. In Turkish
    // the deck's Turkish texts, else the English lines in the mascot's language; lines without a
    // text left out. A weekday the table lacks has none.
    virtual QStringList lines(int weekday, int hour, bool turkish) const;

    // The tables, built anew at each call so that a newly dealt deck counts at once.
    static QMap<int, Day<Phrase>> en();
    static QMap<int, Day<QString>> tr(Words& words);

    // The hashes of the exact texts that suit only a working day, made once.
    static const Lines::WorkdayOnly& workdayOnly();
    static quint64 hash(QStringView line) { return Lines::hash(line); }
    // The one way the mascot's talk numbers a date's weekday: 1 Sunday to 7 Saturday.
    static int weekday(QDate date) { return date.dayOfWeek() % 7 + 1; }  // Qt counts from Monday

private:
    Words* m_words = nullptr;
    const platform::Defaults* m_defaults = nullptr;
};
