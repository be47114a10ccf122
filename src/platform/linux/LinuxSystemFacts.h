#pragma once
#include "platform/SystemFacts.h"

#include <functional>

namespace platform::native {

// The boot time from /proc/stat, free space from statvfs, the pretty host name from hostnamed
// (else the host name); the count of open apps from whoever can list the windows.
class LinuxSystemFacts final : public SystemFacts {
public:
    explicit LinuxSystemFacts(QString procStat = QStringLiteral("/proc/stat"), std::function<int()> openApps = {});

    std::optional<qint64> bootTime() const override;
    std::optional<qint64> freeBytes(const QString& path) const override;
    std::optional<QString> computerName() const override;
    int openApps() const override { return m_openApps ? m_openApps() : 0; }

    // The "btime" line of /proc/stat's text.
    static std::optional<qint64> bootTimeIn(const QByteArray& procStat);

private:
    QString m_procStat;
    std::function<int()> m_openApps;
};

} // namespace platform::native
