#pragma once
#include <QString>
#include <QStringList>

namespace platform {

// The Categories an installed app's desktop file lists ("WebBrowser", "TerminalEmulator", ...);
// empty for an id that no desktop file has.
class AppCategories {
public:
    virtual ~AppCategories() = default;
    virtual QStringList categories(const QString& desktopId) = 0;
};

} // namespace platform
