#include "platform/linux/AutostartLoginItem.h"

#include "platform/Files.h"

#include <QFile>
#include <QStandardPaths>

namespace platform::native {

AutostartLoginItem::AutostartLoginItem(QString program, QString folder)
    : m_program(std::move(program)), m_folder(std::move(folder))
{
    // The folder is every autostarting program's: only our own entry's cut-short saves go.
    Files::removeLeftoversOf(path());
}

QString AutostartLoginItem::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

QString AutostartLoginItem::path() const
{
    return m_folder + QStringLiteral("/vantel.desktop");
}

QString AutostartLoginItem::execQuoted(const QString& program)
{
    // Inside double quotes the desktop-entry format reserves " ` $ and \, and % everywhere.
    QString quoted;
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    // The file format itself escapes backslashes once more.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString AutostartLoginItem::entryFor(const QString& program)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Vantel\n"
                          "Comment=Your keyboard companion\n"
                          "Exec=%1 %2\n"
                          "Icon=vantel\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(execQuoted(program), QLatin1String(loginArgument));
}

bool AutostartLoginItem::isEnabled() const
{
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return enabledIn(file.readAll());
}

bool AutostartLoginItem::enabledIn(const QByteArray& entry)
{
    // An entry the user turned off in the desktop's own settings says so with Hidden or a false
    // X-GNOME-Autostart-enabled.
    for (const QByteArray& raw : entry.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line == "Hidden=true" || line == "X-GNOME-Autostart-enabled=false")
            return false;
    }
    return true;
}

QString AutostartLoginItem::setEnabled(bool enabled)
{
    if (!enabled) {
        if (QFile::exists(path()) && !QFile::remove(path()))
            return QStringLiteral("could not remove %1").arg(path());
        return {};
    }
    const QString entry = entryFor(m_program);
    QString error;
    if (!Files::save(path(), entry.toUtf8(), &error))
        return error;
    return {};
}

} // namespace platform::native
