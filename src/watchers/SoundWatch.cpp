#include "watchers/SoundWatch.h"

#include <algorithm>

void SoundWatch::changed()
{
    if (!m_reading) {
        m_reading = std::make_unique<QTimer>();
        m_reading->setSingleShot(true);
        m_reading->callOnTimeout([this] {
            m_firstChange.invalidate();
            ++changes;
            refresh(QDateTime::currentDateTime());
        });
    }
    if (!m_firstChange.isValid())
        m_firstChange.start();
    const qint64 latest = 2000 - m_firstChange.elapsed();
    m_reading->start(static_cast<int>(std::clamp<qint64>(std::min<qint64>(350, latest), 0, 350)));
}
