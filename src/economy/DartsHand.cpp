#include "economy/DartsHand.h"

#include <QTimeZone>

#include <algorithm>

DartsHand::Hand DartsHand::at(const QDateTime& at) const
{
    const qint64 held = inHand(m_darts);
    if (held >= full)
        return {full, std::nullopt};
    if (!m_nextDart || *m_nextDart > at)
        return {int(held), m_nextDart};
    // Counted, not walked: a refill time from a damaged file or server may lie ages back.
    constexpr qint64 hourMs = 3600 * 1000;
    const qint64 due = 1 + m_nextDart->msecsTo(at) / hourMs;
    if (due >= full - held)
        return {full, std::nullopt};
    return {int(held + due), m_nextDart->addMSecs(due * hourMs)};
}

qint64 DartsHand::inHand(qint64 darts)
{
    return std::clamp<qint64>(darts, 0, full);
}

bool DartsHand::setHeat(qint64 heat)
{
    return take(m_heat, std::clamp<qint64>(heat, 0, 5));
}

bool DartsHand::setDayLeft(qint64 left, const QDateTime& heard)
{
    return take(m_day, std::optional(Day{left, heard}));
}

bool DartsHand::dayDone(const QDateTime& now) const
{
    if (!m_day || m_day->left >= 1)
        return false;
    return m_day->heard.toTimeZone(now.timeZone()).date() == now.date();
}
