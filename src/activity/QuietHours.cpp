#include "activity/QuietHours.h"

#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"

#include <QTimeZone>

namespace QuietHours {

int start(const platform::Defaults& defaults)
{
    return defaults.get(platform::keys::friendsQuietStart);
}

int end(const platform::Defaults& defaults)
{
    return defaults.get(platform::keys::friendsQuietEnd);
}

std::optional<QDateTime> ends(int start, int end, const QDateTime& at)
{
    if (start == end)
        return std::nullopt;
    const QTime time = at.time();
    const int minute = time.hour() * 60 + time.minute();
    const bool inside = start < end ? (minute >= start && minute < end) : (minute >= start || minute < end);
    if (!inside)
        return std::nullopt;
    // The next time the clock on the wall reads `end`: on a night the clocks change, that is an
    // hour more or less than counting the minutes.
    if (end >= 0 && end < 1440) {
        const QDate day = end > minute ? at.date() : at.date().addDays(1);
        const QDateTime wall(day, QTime(end / 60, end % 60), at.timeZone());
        if (wall.isValid() && wall > at)
            return wall;
    }
    const QDateTime minuteStart = at.addMSecs(-(time.second() * 1000 + time.msec()));
    // A minute outside the day (a friend's odd profile) wraps; the sum is wide enough never to overflow.
    const qint64 ahead = ((qint64(end) - minute) % 1440 + 1440) % 1440;
    return minuteStart.addSecs(ahead * 60);
}

} // namespace QuietHours
