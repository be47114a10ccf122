#include "platform/linux/DesktopApps.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform::native {
namespace {

// GIO_LAUNCHED_DESKTOP_FILE names the desktop file the program was launched from, but children
// inherit it: it counts only when the pid next to it is this process's own.
std::optional<QString> launchedFile(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/environ").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray environ = file.read(256 * 1024);
    QByteArray desktopFile, launchedPid;
    for (const QByteArray& entry : environ.split('\0')) {
        if (entry.startsWith("GIO_LAUNCHED_DESKTOP_FILE="))
            desktopFile = entry.mid(26);
        else if (entry.startsWith("GIO_LAUNCHED_DESKTOP_FILE_PID="))
            launchedPid = entry.mid(30);
    }
    if (desktopFile.isEmpty() || launchedPid.toLongLong() != pid)
        return std::nullopt;
    return QString::fromUtf8(desktopFile);
}

// A Flatpak app names itself in its sandbox's info file.
std::optional<QString> flatpakId(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/root/.flatpak-info").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool application = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith('['))
            application = line == "[Application]";
        else if (application && line.startsWith("name="))
            return QString::fromUtf8(line.mid(5));
    }
    return std::nullopt;
}

} // namespace

QStringList DesktopApps::defaultDataDirs()
{
    QStringList dirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    const QString home = QDir::homePath();
    for (const QString& exported : {home + QStringLiteral("/.local/share/flatpak/exports/share"),
                                    QStringLiteral("/var/lib/flatpak/exports/share"),
                                    QStringLiteral("/var/lib/snapd/desktop")})
        if (!dirs.contains(exported) && !dirs.contains(exported + QLatin1Char('/')))
            dirs.append(exported);
    return dirs;
}

DesktopApps::DesktopApps(QStringList dataDirs, QString locale)
    : m_dataDirs(std::move(dataDirs)), m_locale(std::move(locale))
{
}

namespace {

// The file for the rest of an id under a folder: the rest as a file name, or a "-" of it as a
// sub-folder that exists.
std::optional<QString> fileUnder(const QString& folder, const QString& rest, int depth)
{
    const QString path = folder + rest + QStringLiteral(".desktop");
    if (QFileInfo(path).isFile())
        return path;
    if (depth == 0)
        return std::nullopt;
    for (qsizetype dash = rest.indexOf(QLatin1Char('-')); dash > 0; dash = rest.indexOf(QLatin1Char('-'), dash + 1)) {
        const QString sub = folder + rest.first(dash) + QLatin1Char('/');
        if (QFileInfo(sub).isDir())
            if (auto found = fileUnder(sub, rest.sliced(dash + 1), depth - 1))
                return found;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> DesktopApps::fileOf(const QString& desktopId, const QStringList& dataDirs)
{
    if (!isSafeAppId(desktopId))
        return std::nullopt;
    for (const QString& dir : dataDirs)
        if (auto found = fileUnder(dir + QStringLiteral("/applications/"), desktopId, 3))
            return found;
    return std::nullopt;
}

QString DesktopApps::nameOf(const QString& desktopId, const QStringList& dataDirs, const QString& locale)
{
    if (const auto file = fileOf(desktopId, dataDirs))
        if (const auto entry = DesktopEntry::read(*file, locale); entry && entry->name)
            return *entry->name;
    return desktopId;
}

QString DesktopApps::idOfPath(const QString& applicationsDir, const QString& path)
{
    QString relative = QDir(applicationsDir).relativeFilePath(path);
    if (relative.endsWith(QLatin1String(".desktop")))
        relative.chop(8);
    return relative.replace(QLatin1Char('/'), QLatin1Char('-'));
}

void DesktopApps::index()
{
    m_indexedAt.start();
    m_ids.clear();
    m_wmClass.clear();
    m_exec.clear();
    m_categories.clear();
    m_apps.clear();
    // Later folders first, so that the user's own files win.
    for (auto dir = m_dataDirs.crbegin(); dir != m_dataDirs.crend(); ++dir) {
        const QString applications = *dir + QStringLiteral("/applications");
        QDirIterator it(applications, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString id = idOfPath(applications, path);
            m_ids.insert(id.toLower(), id);
            const auto entry = DesktopEntry::read(path, m_locale);
            if (!entry)
                continue;
            if (!entry->wmClass.isEmpty())
                m_wmClass.insert(entry->wmClass.toLower(), id);
            if (!entry->categories.isEmpty())
                m_categories.insert(id, entry->categories);
            if (!entry->program.isEmpty())
                m_exec.insert(entry->program, id);
            m_apps.insert(id, App{entry->name.value_or(QString()), entry->icon});
        }
    }
}

std::optional<QString> DesktopApps::byName(const QString& name) const
{
    if (name.isEmpty())
        return std::nullopt;
    const QString lower = name.toLower();
    if (const auto it = m_wmClass.constFind(lower); it != m_wmClass.constEnd())
        return *it;
    if (const auto it = m_ids.constFind(lower); it != m_ids.constEnd())
        return *it;
    // Reverse-domain ids: "org.gnome.Nautilus" for the class "Nautilus".
    for (auto it = m_ids.constBegin(); it != m_ids.constEnd(); ++it)
        if (it.key().endsWith(QLatin1Char('.') + lower))
            return *it;
    return std::nullopt;
}

std::optional<AppCategories::App> DesktopApps::app(const QString& desktopId)
{
    if (!isSafeAppId(desktopId))
        return std::nullopt;
    if (!m_indexedAt.isValid() || (!m_apps.contains(desktopId) && m_indexedAt.hasExpired(60'000)))
        index();
    const auto it = m_apps.constFind(desktopId);
    return it == m_apps.constEnd() ? std::nullopt : std::optional(*it);
}

QStringList DesktopApps::categories(const QString& desktopId)
{
    if (!m_indexedAt.isValid() || (!m_ids.contains(desktopId.toLower()) && m_indexedAt.hasExpired(60'000)))
        index();
    return m_categories.value(desktopId);
}

std::optional<QString> DesktopApps::idFor(qint64 pid, const QString& windowClass, const QString& windowName)
{
    if (pid > 0) {
        if (auto id = flatpakId(pid))
            return id;
        if (auto file = launchedFile(pid)) {
            for (const QString& dir : std::as_const(m_dataDirs)) {
                const QString applications = dir + QStringLiteral("/applications");
                if (file->startsWith(applications + QLatin1Char('/')))
                    return idOfPath(applications, *file);
            }
            return QFileInfo(*file).completeBaseName();
        }
    }
    if (!m_indexedAt.isValid())
        index();
    const QString exe = pid > 0 ? QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid))).fileName()
                                : QString();
    auto find = [&]() -> std::optional<QString> {
        if (auto id = byName(windowClass))
            return id;
        if (auto id = byName(windowName))
            return id;
        if (!exe.isEmpty()) {
            if (const auto it = m_exec.constFind(exe); it != m_exec.constEnd())
                return *it;
            return byName(exe);
        }
        return std::nullopt;
    };
    if (auto id = find())
        return id;
    // An app installed since the last look: read the folders again, at most once a minute.
    if (m_indexedAt.hasExpired(60'000)) {
        index();
        return find();
    }
    return std::nullopt;
}

} // namespace platform::native
