#include "platform/linux/SystemClock.h"

#include <QFileSystemWatcher>
#include <QTimer>

#include <ctime>

namespace platform::native {

// The zone lives in /etc/localtime (usually a link into the zone database) unless TZ overrides it.
// Watching the folder sees the link being replaced, which is how timedated changes the zone.
SystemClock::SystemClock(QObject* parent)
    : Clock(parent), m_watcher(new QFileSystemWatcher(this)), m_zoneId(QTimeZone::systemTimeZoneId()),
      m_zone(QTimeZone::systemTimeZone())
{
    m_watcher->addPath(QStringLiteral("/etc"));
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        QTimer::singleShot(200, this, &SystemClock::recheckZone);
    });
}

// The zone is kept, not asked for: every question about local time would otherwise look at
// /etc/localtime again, dozens of times a second.
QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc().toTimeZone(m_zone);
}

qint64 SystemClock::monotonicMs() const
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

QTimeZone SystemClock::timeZone() const
{
    return m_zone;
}

void SystemClock::recheckZone()
{
    tzset();
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    if (zone == m_zoneId)
        return;
    m_zoneId = zone;
    m_zone = QTimeZone::systemTimeZone();
    emit timeZoneChanged();
}

} // namespace platform::native
