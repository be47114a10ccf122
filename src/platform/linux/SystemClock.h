#pragma once
#include "platform/Clock.h"

class QFileSystemWatcher;

namespace platform::native {

class SystemClock final : public Clock {
    Q_OBJECT
public:
    explicit SystemClock(QObject* parent = nullptr);
    QDateTime now() const override;
    qint64 monotonicMs() const override;
    QTimeZone timeZone() const override;

private:
    void recheckZone();
    QFileSystemWatcher* m_watcher;
    QByteArray m_zoneId;
    QTimeZone m_zone;
};

} // namespace platform::native
