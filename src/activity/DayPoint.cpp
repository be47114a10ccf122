#include "activity/DayPoint.h"

qint64 UsageSummary::total() const
{
    qint64 sum = 0;
    for (const DayPoint& day : m_days)
        sum = addCapped(sum, day.record().usageSeconds());
    return sum;
}

std::optional<UsageSummary::Longest> UsageSummary::longest() const
{
    std::optional<Longest> best;
    for (const DayPoint& day : m_days)
        for (const UsageSpan& span : day.record().usage)
            if (!best || span.length() > best->span.length())
                best = Longest{day, span};
    return best;
}

QList<DayPoint> UsageSummary::activeDays() const
{
    QList<DayPoint> active;
    for (const DayPoint& day : m_days)
        if (!day.record().usage.isEmpty())
            active.append(day);
    return active;
}

qint64 UsageSummary::breaks() const
{
    qint64 sum = 0;
    for (const DayPoint& day : m_days)
        if (!day.record().usage.isEmpty())
            sum += day.record().usage.size() - 1;
    return sum;
}

qint64 UsageSummary::away() const
{
    qint64 sum = 0;
    for (const DayPoint& day : m_days) {
        const QList<UsageSpan>& usage = day.record().usage;
        if (!usage.isEmpty())
            sum += usage.last().end - usage.first().start - day.record().usageSeconds();
    }
    return sum;
}

std::optional<UsageSummary::AverageDay> UsageSummary::averageDay() const
{
    qint64 starts = 0, ends = 0, count = 0;
    for (const DayPoint& day : m_days) {
        const QList<UsageSpan>& usage = day.record().usage;
        if (usage.isEmpty())
            continue;
        starts += usage.first().start;
        ends += usage.last().end;
        ++count;
    }
    if (count == 0)
        return std::nullopt;
    return AverageDay{starts / count, ends / count};
}
