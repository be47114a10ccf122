#include "watchers/SoundWatch.h"

#include <algorithm>
#include <cmath>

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

std::optional<int> SoundOutput::percent() const
{
    if (!volume)
        return std::nullopt;
    return int(std::lround(*volume * 100));
}

int SoundWatch::Call::minutes() const
{
    if (!start.isValid() || !lastSeen.isValid())
        return 0;
    return int(std::max<qint64>(0, start.secsTo(lastSeen) / 60));
}

int SoundWatch::Day::callMinutes() const
{
    int total = 0;
    for (const Call& call : calls)
        if (!call.recording)
            total += call.minutes();
    return total;
}

std::optional<int> SoundWatch::Day::usualVolume() const
{
    int total = 0;
    std::optional<std::pair<int, int>> most;  // percent, minutes
    for (const auto& [percent, minutes] : volumeMinutes) {
        total += minutes;
        if (!most || minutes >= most->second)  // ascending percents: a tie goes to the higher
            most = std::pair(percent, minutes);
    }
    if (total < 30 || !most)
        return std::nullopt;
    return most->first;
}
