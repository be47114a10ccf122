#include "economy/DayPoints.h"

#include "activity/DayKey.h"
#include "platform/Saturating.h"

#include <QJsonArray>

#include <algorithm>

DayPoints DayPoints::of(const DayRecord& record, qint64 goal, qint64 streak, qint64 breaks)
{
    qint64 capped = 0;
    qint64 presses = 0;
    for (const qint64 hour : record.hours) {
        capped = saturating::add(capped, std::min<qint64>(hour, 20000));
        presses = saturating::add(presses, hour);
    }
    const qint64 real = std::max<qint64>(0, saturating::add(capped, -record.robotic));
    const qint64 g = std::max<qint64>(goal, 1);
    const qint64 twoG = saturating::add(g, g);
    const qint64 full = std::min(twoG, real);
    const qint64 half = std::min(saturating::add(twoG, twoG), real) - full;

    qint64 clicks = 0;
    for (int h = 0; h < 24; ++h)
        clicks = saturating::add(clicks, saturating::add(record.leftClicks[h], record.rightClicks[h]));
    qint64 used = 0;
    for (const UsageSpan& span : record.usage)
        used = saturating::add(used, span.length());

    return {.keys = full / 100 + half / 200,
            .clicks = std::min<qint64>(clicks / 40, 50),
            .active = used / 600,
            .goal = saturating::add(presses, -record.robotic) >= goal ? 30 : 0,
            .streak = presses > 0 ? 5 * std::clamp<qint64>(streak, 0, 10) : 0,
            .breaks = 10 * std::clamp<qint64>(breaks, 0, 4)};
}

namespace daypoints {

int streakEndingOn(const DayMap& days, const QString& dayKey)
{
    std::optional<QDate> date = DayKey::parse(dayKey);
    if (!date)
        return 0;
    int count = 0;
    while (date->isValid()) {
        const auto record = days.find(DayKey::format(*date));
        if (record == days.end() || !record->second || record->second->total() < 1)
            break;
        ++count;
        date = date->addDays(-1);
    }
    return count;
}

std::array<qint64, 24> hourlyUsage(const DayRecord& record)
{
    std::array<qint64, 24> seconds{};
    for (const UsageSpan& span : record.usage) {
        qint64 pos = std::max<qint64>(span.start, 0);
        const qint64 end = std::min<qint64>(span.end, 86400);
        while (pos < end) {
            const qint64 hour = pos / 3600;
            const qint64 next = std::min(end, (hour + 1) * 3600);
            seconds[size_t(hour)] += next - pos;
            pos = next;
        }
    }
    for (qint64& hour : seconds)
        hour = std::min<qint64>(hour, 3600);
    return seconds;
}

QJsonObject dayEntry(const QString& dayKey, const DayRecord& record, qint64 breaks, int lastHour)
{
    const std::array<qint64, 24> active = hourlyUsage(record);
    QJsonArray keys;
    QJsonArray clicks;
    QJsonArray seconds;
    for (int h = 0; h < 24; ++h) {
        const bool sent = h <= lastHour;
        keys.append(sent ? record.hours[h] : 0);
        clicks.append(sent ? saturating::add(record.leftClicks[h], record.rightClicks[h]) : 0);
        seconds.append(sent ? active[size_t(h)] : 0);
    }
    return {{QStringLiteral("day"), dayKey},       {QStringLiteral("keys"), keys},
            {QStringLiteral("clicks"), clicks},    {QStringLiteral("active"), seconds},
            {QStringLiteral("peak"), record.peakKPM}, {QStringLiteral("breaks"), breaks},
            {QStringLiteral("robotic"), record.robotic}};
}

} // namespace daypoints
