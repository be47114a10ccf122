#pragma once
#include "platform/AppCategories.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform::native {

// Finds the desktop-file id of a running program: from what its launcher left in its environment,
// else by its window class or executable against the installed desktop files. Knows each
// installed app's Categories too.
class DesktopApps final : public AppCategories {
public:
    // Folders holding applications/ (the XDG data folders, user's first).
    explicit DesktopApps(QStringList dataDirs = defaultDataDirs());

    QStringList categories(const QString& desktopId) override;

    std::optional<QString> idFor(qint64 pid, const QString& windowClass, const QString& windowName);

    // The id a desktop file's path has under a folder holding applications/: sub-folders join with "-".
    static QString idOfPath(const QString& applicationsDir, const QString& path);
    static QStringList defaultDataDirs();

private:
    void index();
    std::optional<QString> byName(const QString& name) const;

    QStringList m_dataDirs;
    QElapsedTimer m_indexedAt;           // invalid until the first look-up by name
    QHash<QString, QString> m_ids;       // lower-cased id → id
    QHash<QString, QString> m_wmClass;   // lower-cased StartupWMClass → id
    QHash<QString, QString> m_exec;      // program name of Exec → id
    QHash<QString, QStringList> m_categories;  // id → Categories
};

} // namespace platform::native
