#include "app/AppModel.h"

void AppModel::start()
{
}

void AppModel::setWantsSettings(bool wants)
{
    if (wants == m_wantsSettings)
        return;
    m_wantsSettings = wants;
    emit changed();
}

void AppModel::commit(const QDateTime&)
{
}

void AppModel::persistFatigue(const QDateTime&)
{
}
