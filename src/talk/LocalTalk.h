#pragma once
#include <QDateTime>
#include <QStringList>

// The talk about the computer and the calendar: named local days, everyday local moments, the
// weekday and the part of the day.
class LocalTalk {
public:
    // The lines of that day's named local days in the mascot's language, in the table's order.
    // The named-days table is not here yet, so no day has lines.
    static QStringList occasions(const QDateTime& now);
};
