#include "activity/QuietHours.h"

#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"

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
    const QDateTime minuteStart = at.addMSecs(-(time.second() * 1000 + time.msec()));
    return minuteStart.addSecs(((end - minute + 1440) % 1440) * 60);
}

} // namespace QuietHours
