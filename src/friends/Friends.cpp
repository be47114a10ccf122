#include "friends/Friends.h"

#include "platform/Defaults.h"

namespace {
int minutes(const platform::Defaults& defaults, const QString& key)
{
    return static_cast<int>(defaults.integer(key).value_or(0));
}
} // namespace

int Friends::quietStart(const platform::Defaults& defaults)
{
    return minutes(defaults, QStringLiteral("friendsQuietStart"));
}

int Friends::quietEnd(const platform::Defaults& defaults)
{
    return minutes(defaults, QStringLiteral("friendsQuietEnd"));
}

std::optional<QDateTime> Friends::quietEnds(int start, int end, const QDateTime& at)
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
