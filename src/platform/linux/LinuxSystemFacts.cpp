#include "platform/linux/LinuxSystemFacts.h"

#include <QDBusInterface>
#include <QDBusConnection>
#include <QFile>
#include <QSysInfo>

#include <sys/statvfs.h>

namespace platform::native {

LinuxSystemFacts::LinuxSystemFacts(QString procStat, std::function<int()> openApps)
    : m_procStat(std::move(procStat)), m_openApps(std::move(openApps))
{
}

std::optional<qint64> LinuxSystemFacts::bootTimeIn(const QByteArray& procStat)
{
    for (const QByteArray& line : procStat.split('\n')) {
        if (!line.startsWith("btime "))
            continue;
        bool ok = false;
        const qint64 seconds = line.mid(6).trimmed().toLongLong(&ok);
        if (ok && seconds > 0)
            return seconds;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<qint64> LinuxSystemFacts::bootTime() const
{
    QFile file(m_procStat);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // /proc files report no size: read until the end.
    return bootTimeIn(file.readAll());
}

std::optional<qint64> LinuxSystemFacts::freeBytes(const QString& path) const
{
    struct statvfs volume {};
    if (statvfs(QFile::encodeName(path).constData(), &volume) != 0)
        return std::nullopt;
    return qint64(volume.f_bavail) * qint64(volume.f_frsize);
}

std::optional<QString> LinuxSystemFacts::computerName() const
{
    QDBusInterface hostnamed(QStringLiteral("org.freedesktop.hostname1"), QStringLiteral("/org/freedesktop/hostname1"),
                             QStringLiteral("org.freedesktop.hostname1"), QDBusConnection::systemBus());
    hostnamed.setTimeout(300);  // never hold the chat up for long
    if (hostnamed.isValid()) {
        const QString pretty = hostnamed.property("PrettyHostname").toString().trimmed();
        if (!pretty.isEmpty())
            return pretty;
    }
    const QString host = QSysInfo::machineHostName();
    if (host.isEmpty())
        return std::nullopt;
    return host;
}

} // namespace platform::native
