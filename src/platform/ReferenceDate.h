#pragma once
#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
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
// A stored number as a date; one from a damaged file is taken to years 1 or 9999, or to the
// epoch itself when it is no number at all.
inline QDateTime date(double seconds)
{
    constexpr double earliest = -63113904000.0;  // 0001-01-01 00:00:00 UTC
    constexpr double latest = 252423993599.0;    // 9999-12-31 23:59:59 UTC
    if (!std::isfinite(seconds))
        seconds = 0;
    seconds = std::clamp(seconds, earliest, latest);
    return epoch().addMSecs(qint64(std::llround(seconds * 1000.0)));
}
// Before anything: 0001-01-01 00:00:00 UTC, for "never" where a time is always set.
inline QDateTime distantPast()
{
    static const QDateTime at = epoch().addSecs(-63114076800LL);
    return at;
}

} // namespace ReferenceDate
