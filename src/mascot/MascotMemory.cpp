#include "mascot/MascotMemory.h"

void MascotMemory::note(const Event& event, const QDateTime& now)
{
    m_events.append({now.date(), event, now});
    emit changed();
}

void MascotMemory::said(const QString& line)
{
    m_said.removeAll(line);
    m_said.append(line);
    if (m_said.size() > saidKept)
        m_said.remove(0, m_said.size() - saidKept);
    emit changed();
}
