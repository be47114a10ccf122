#include "mascot/MascotMemory.h"

void MascotMemory::note(const Event& event, const QDateTime& now)
{
    m_events.append({now.date(), event, now});
    emit changed();
}
