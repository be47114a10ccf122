#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Where the user can change what the desktop allows: the notification settings of the desktop in
// use, when it has a settings program that opens on them.
namespace DesktopSettings {

struct Command {
    QString program;  // a full path
    QStringList arguments;
    bool operator==(const Command&) const = default;
};

// `desktops` as in XDG_CURRENT_DESKTOP (colon-separated); `find` gives a program's full path, or
// an empty text when it is not installed.
std::optional<Command> notificationSettings(const QString& desktops,
                                            const std::function<QString(const QString&)>& find);

// The same for this session; nothing when no known settings program is installed.
std::optional<Command> notificationSettings();
bool open(const Command& command);

} // namespace DesktopSettings
