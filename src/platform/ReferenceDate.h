#pragma once
#include <QDateTime>
#include <QTimeZone>

#include <cmath>

// Dates kept in the user defaults as numbers count seconds from 2001-01-01 00:00:00 UTC, with
// fraction. Every subsystem stores them so; the platform layer holds the one encoding.
namespace ReferenceDate {

inline QDateTime epoch()
{
    return QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
}
inline double seconds(const QDateTime& at)
{
    return double(epoch().msecsTo(at)) / 1000.0;
}
inline QDateTime date(double seconds)
{
    return epoch().addMSecs(qint64(std::llround(seconds * 1000.0)));
}
// Before anything: 0001-01-01 00:00:00 UTC, for "never" where a time is always set.
inline QDateTime distantPast()
{
    static const QDateTime at = epoch().addSecs(-63114076800LL);
    return at;
}

} // namespace ReferenceDate
