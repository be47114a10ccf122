#include "watchers/LidWatch.h"

int LidWatch::Day::usedMinutes() const
{
    int total = 0;
    for (const auto& [angle, spent] : minutes)
        total += spent;
    return total;
}

std::optional<int> LidWatch::median(const std::map<int, int>& minutes)
{
    qint64 total = 0;
    for (const auto& [angle, spent] : minutes)
        total += spent;
    if (total < 1)
        return std::nullopt;
    qint64 running = 0;
    for (const auto& [angle, spent] : minutes) {
        running += spent;
        if (2 * running >= total)
            return angle;
    }
    return std::nullopt;
}

QList<QDateTime> LidWatch::moves(const QDateTime& from, const QDateTime& to) const
{
    QList<QDateTime> inside;
    for (const QDateTime& at : m_moves)
        if (from <= at && at <= to)
            inside.append(at);
    return inside;
}
