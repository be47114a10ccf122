#include "activity/BodyClock.h"

namespace BodyClock {

namespace {
constexpr qint64 shortestNight = 12600;
constexpr qint64 justWokeFor = 3600;
constexpr qint64 forgetAfter = 129600;  // 36 hours
constexpr qint64 endMovedBack = -120;
} // namespace

bool Sleep::isNight(const SleepWindow& window, const QTimeZone& zone) const
{
    const qint64 length = start.secsTo(end);
    if (length < shortestNight)
        return false;
    const int b = window.bedtime, w = window.wake;
    const int windowMiddle = (b + ((w - b + 1440) % 1440) / 2) % 1440;
    const QDateTime mid = start.addMSecs(start.msecsTo(end) / 2);
    if (SleepWindow::circularDistance(SleepWindow::minuteOfDay(mid, zone), windowMiddle) <= 240)
        return true;
    // A long night far from the usual hours still counts when it covers 03:00 to 05:00.
    const QDateTime wakeDayStart = end.toTimeZone(zone).date().startOfDay(zone);
    return start <= wakeDayStart.addSecs(10800) && end >= wakeDayStart.addSecs(18000);
}

Phase phase(const SleepWindow& window, const std::optional<Sleep>& lastSleep, const QDateTime& now,
            const QTimeZone& zone)
{
    if (lastSleep && lastSleep->end.secsTo(now) < justWokeFor)
        return Phase::justWoke();
    const auto m = window.minutesPastBedtime(now, zone);
    if (!m)
        return Phase::awake();
    if (!lastSleep)
        return Phase::late(*m);
    qint64 waking = qint64((window.bedtime - window.wake + 1440) % 1440) * 60;
    if (waking == 0)
        waking = 57600;
    const double needed = std::max(0.6 * double(waking), 28800.0);
    if (double(lastSleep->end.secsTo(now)) < needed)
        return Phase::awake();
    return Phase::late(*m);
}

bool isNight(const SleepWindow& window, const Phase& phase)
{
    constexpr int longestNight = 720;  // minutes
    if (phase.kind != Phase::Kind::late)
        return false;
    const int length = (window.wake - window.bedtime + 1440) % 1440;
    return phase.minutes >= length - longestNight;
}

std::optional<Sleep> nextLastSleep(const QList<SleepWindow::Span>& stretches, const SleepWindow& window,
                                   const std::optional<Sleep>& lastSleep, const QDateTime& now,
                                   const QTimeZone& zone)
{
    std::optional<Sleep> found;
    for (auto it = stretches.crbegin(); it != stretches.crend(); ++it) {
        const Sleep s{it->start, it->end};
        if (s.end <= now && s.end.secsTo(now) < forgetAfter && s.isNight(window, zone)) {
            found = s;
            break;
        }
    }
    if (found) {
        if (lastSleep && *found == *lastSleep)
            return lastSleep;
        // An older night never replaces a newer one.
        if (!lastSleep || lastSleep->end.secsTo(found->end) > endMovedBack)
            return found;
        return lastSleep;
    }
    if (lastSleep && lastSleep->end.secsTo(now) >= forgetAfter)
        return std::nullopt;
    return lastSleep;
}

} // namespace BodyClock
