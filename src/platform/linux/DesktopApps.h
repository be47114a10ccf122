#pragma once
#include "platform/AppCategories.h"
#include "platform/DesktopEntry.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform::native {

// Finds the desktop-file id of a running program: from what its launcher left in its environment,
// else by its window class or executable against the installed desktop files. Knows each
// installed app's Categories, name (in the messages locale) and icon too. Main thread.
class DesktopApps final : public AppCategories {
public:
    // Folders holding applications/ (the XDG data folders, user's first).
    explicit DesktopApps(QStringList dataDirs = defaultDataDirs(), QString locale = DesktopEntry::messagesLocale());

    QStringList categories(const QString& desktopId) override;
    std::optional<App> app(const QString& desktopId) override;

    std::optional<QString> idFor(qint64 pid, const QString& windowClass, const QString& windowName);

    // The id a desktop file's path has under a folder holding applications/: sub-folders join with "-".
    static QString idOfPath(const QString& applicationsDir, const QString& path);
    // The XDG data folders, with the Flatpak and Snap exports that a session started without them
    // in XDG_DATA_DIRS still has installed apps in.
    static QStringList defaultDataDirs();
    // The desktop file of an id, "kde-konsole" found as kde/konsole.desktop too; none for an id
    // that is not safe to put in a path. Holds no state: any thread.
    static std::optional<QString> fileOf(const QString& desktopId, const QStringList& dataDirs);
    // An app's name as its desktop file gives it, else the id itself. Holds no state: any thread.
    static QString nameOf(const QString& desktopId, const QStringList& dataDirs, const QString& locale);

private:
    void index();
    std::optional<QString> byName(const QString& name) const;

    QStringList m_dataDirs;
    QElapsedTimer m_indexedAt;           // invalid until the first look-up by name
    QHash<QString, QString> m_ids;       // lower-cased id → id
    QHash<QString, QString> m_wmClass;   // lower-cased StartupWMClass → id
    QHash<QString, QString> m_exec;      // program name of Exec → id
    QHash<QString, QStringList> m_categories;  // id → Categories
    QHash<QString, App> m_apps;          // id → name and icon
    QString m_locale;
};

} // namespace platform::native
