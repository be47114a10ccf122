#pragma once
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// What the installed apps' desktop files say: each app's Categories ("WebBrowser",
// "TerminalEmulator", ...), and its name and icon for whoever shows the app.
class AppCategories {
public:
    // An installed app as its desktop file names and draws it.
    struct App {
        QString name;  // Name[<locale>], else Name; empty when the file has neither
        QString icon;  // a theme icon's name or an absolute path; empty without
        bool operator==(const App&) const = default;
    };

    virtual ~AppCategories() = default;
    virtual QStringList categories(const QString& desktopId) = 0;
    // None for an id that no desktop file has, or that could not name a file safely.
    virtual std::optional<App> app(const QString& desktopId)
    {
        (void)desktopId;
        return std::nullopt;
    }
};

} // namespace platform
