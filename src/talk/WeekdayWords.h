#pragma once
#include "text/Lines.h"

#include <QDate>
#include <QStringList>

// The mascot's lines for a weekday and an hour, and which of its lines suit only a workday (the
// hashes the talk tables hand to `Lines::WorkdayOnly`). The tables come with the calendar talk;
// until then there are none.
class WeekdayWords {
public:
    virtual ~WeekdayWords() = default;
    // Weekday 1 is Sunday, 7 Saturday; the hour 0 to 23.
    virtual QStringList lines(int weekday, int hour, bool turkish) const
    {
        Q_UNUSED(weekday) Q_UNUSED(hour) Q_UNUSED(turkish)
        return {};
    }
    static quint64 hash(QStringView line) { return Lines::hash(line); }
    // The one way the mascot's talk numbers a date's weekday: 1 Sunday to 7 Saturday.
    static int weekday(QDate date) { return date.dayOfWeek() % 7 + 1; }  // Qt counts from Monday
};
