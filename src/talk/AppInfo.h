#pragma once
#include <QHash>
#include <QImage>
#include <QString>

namespace platform {
class AppCategories;
}

// Every app the interface or the mascot names goes through here: its display name and a small
// flattened copy of its icon, by desktop-file id. The composition root makes one over the installed
// apps and hands it to whoever names apps; a test makes its own over the apps it fakes.
class AppInfo {
public:
    struct Info {
        QString name;  // the desktop file's name in its own case; the id itself for a missing app
        QImage icon;   // 64 × 64 pixels, premultiplied ARGB, shown at 32 × 32
    };

    // Names and icons come from `apps`, which outlives this; without it every app is missing.
    explicit AppInfo(platform::AppCategories* apps);

    // The app's name and icon. The first answer for an exact id is kept for this one's life, a
    // missing app's included, so a view may ask at every redraw. Main thread.
    Info lookup(const QString& id) const;

    // An app's name from its desktop file (the file's path): the localised Name, else Name, even an
    // empty one; else the file's name without a trailing ".desktop". Holds no state: any thread.
    static QString displayName(const QString& desktopFile);

    // The image redrawn into a bitmap of twice the points, two pixels a point.
    static QImage flattened(const QImage& image, int points);

    // The icon that a theme name or an absolute path names, else the generic application icon,
    // flattened at 32 points. Main thread.
    static QImage icon(const QString& iconName);

private:
    platform::AppCategories* m_apps;
    mutable QHash<QString, Info> m_answers;  // the answers kept, by exact id
};
