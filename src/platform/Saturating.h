#pragma once
#include <QDateTime>
#include <QTimeZone>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>

// Arithmetic on numbers from outside (another user's app, the server, a damaged file), where a
// plain sum could overflow: every result stops at the ends of the 64-bit range instead.
namespace saturating {

inline qint64 add(qint64 a, qint64 b)
{
    qint64 sum;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

// Any time from outside lies in years 1 to 9999: anything further is taken to that end.
inline constexpr qint64 earliestMs = -62135596800000LL;  // 0001-01-01 00:00:00 UTC
inline constexpr qint64 latestMs = 253402300799000LL;    // 9999-12-31 23:59:59 UTC

// Milliseconds since 1970 as a UTC date, clamped; a number that is not finite is 1970 itself.
inline QDateTime dateFromMs(double ms)
{
    if (!std::isfinite(ms))
        ms = 0;
    const double clamped = std::clamp(ms, double(earliestMs), double(latestMs));
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(clamped)), QTimeZone::utc());
}

// A 64-bit value held to the range of an int.
inline int clampInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace saturating
