#include "platform/DesktopSettings.h"

#include <QProcess>
#include <QStandardPaths>

namespace DesktopSettings {

std::optional<Command> notificationSettings(const QString& desktops,
                                            const std::function<QString(const QString&)>& find)
{
    struct Known {
        const char* desktop;
        const char* program;
        const char* argument;  // may be empty
    };
    static constexpr Known known[] = {
        {"GNOME", "gnome-control-center", "notifications"},
        {"Unity", "gnome-control-center", "notifications"},
        {"Budgie", "gnome-control-center", "notifications"},
        {"KDE", "systemsettings", "kcm_notifications"},
        {"XFCE", "xfce4-notifyd-config", ""},
        {"X-Cinnamon", "cinnamon-settings", "notifications"},
        {"MATE", "mate-notification-properties", ""},
        {"LXQt", "lxqt-config-notificationd", ""},
    };
    for (const QString& desktop : desktops.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        for (const Known& k : known) {
            if (desktop.compare(QLatin1String(k.desktop), Qt::CaseInsensitive) != 0)
                continue;
            const QString path = find(QLatin1String(k.program));
            if (path.isEmpty())
                continue;
            Command command{path, {}};
            if (*k.argument)
                command.arguments << QLatin1String(k.argument);
            return command;
        }
    }
    return std::nullopt;
}

std::optional<Command> notificationSettings()
{
    return notificationSettings(qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
                                [](const QString& program) { return QStandardPaths::findExecutable(program); });
}

bool open(const Command& command)
{
    // Started directly, never through a shell: nothing in the command is read as shell text.
    return QProcess::startDetached(command.program, command.arguments);
}

} // namespace DesktopSettings
