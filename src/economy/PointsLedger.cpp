#include "economy/PointsLedger.h"

#include <algorithm>

bool PointsLedger::setPoints(qint64 points)
{
    if (points == m_points)
        return false;
    m_points = points;
    return true;
}

int PointsLedger::interestDue() const
{
    return int(std::clamp<qint64>(m_points, 0, 500) / 10);
}

bool PointsLedger::creditBreak(const QString& dayKey)
{
    if (m_breaks.value(dayKey) >= breaksADay)
        return false;
    m_breaks[dayKey] += 1;
    return true;
}

void PointsLedger::keepBreaksAfter(const QString& paidThrough)
{
    QMap<QString, qint64> kept;
    for (auto it = m_breaks.cbegin(); it != m_breaks.cend(); ++it)
        if (it.key() > paidThrough)
            kept.insert(it.key(), it.value());
    m_breaks = std::move(kept);
}

bool PointsLedger::setSpinsSinceEpic(qint64 spins)
{
    if (spins == m_spinsSinceEpic)
        return false;
    m_spinsSinceEpic = spins;
    return true;
}
