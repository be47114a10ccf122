#include "games/HideAndSeek.h"

#include "platform/Clock.h"

void HideAndSeek::setPhase(Phase phase)
{
    if (phase == m_phase)
        return;
    m_phase = phase;
    emit changed();
}

void HideAndSeek::stroll()
{
    if (m_phase != Phase::idle)
        return;
    m_lastStroll = m_clock.now();
    emit strolled();
}

void HideAndSeek::setRevealing(std::optional<Spot> spot)
{
    if (spot == m_revealing)
        return;
    m_revealing = spot;
    emit changed();
}

void HideAndSeek::setTab(DashboardTab tab)
{
    if (tab == m_tab)
        return;
    m_tab = tab;
    emit changed();
}
