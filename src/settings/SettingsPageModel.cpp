#include "settings/SettingsPageModel.h"

void SettingsPageModel::setFacts(const MissingPermissions::Facts& facts)
{
    if (facts == m_facts)
        return;
    m_facts = facts;
    emit changed();
}

void SettingsPageModel::setSleepWindow(const std::optional<SleepWindow>& window)
{
    if (window == m_sleepWindow)
        return;
    m_sleepWindow = window;
    emit changed();
}

void SettingsPageModel::setDimmedTonight(const std::optional<Dimming>& dimming)
{
    if (dimming == m_dimmedTonight)
        return;
    m_dimmedTonight = dimming;
    emit changed();
}

void SettingsPageModel::setDay(qint64 todayPresses, bool chimesAtMilestones)
{
    m_todayPresses = todayPresses;
    m_chimesAtMilestones = chimesAtMilestones;
}

void SettingsPageModel::allowNotifications()
{
    if (m_facts.notifications == platform::Notifications::Authorization::notDetermined)
        emit notificationsRequested();
    else
        emit notificationSettingsRequested();
}
