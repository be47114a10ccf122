#pragma once
#include <QImage>
#include <QString>

namespace platform {
class AppCategories;
}

// Every app the interface or the mascot names goes through here: its display name and a small
// flattened copy of its icon, by desktop-file id.
class AppInfo {
public:
    struct Info {
        QString name;  // the desktop file's name in its own case; the id itself for a missing app
        QImage icon;   // 64 × 64 pixels, premultiplied ARGB, shown at 32 × 32
    };

    // Where names and icons come from; set once by the composition root. Without it every app is
    // missing. Setting it starts the cache afresh.
    static void setApps(platform::AppCategories* apps);

    // The app's name and icon. The first answer for an exact id is kept for the whole run, a
    // missing app's included, so a view may ask at every redraw. Main thread.
    static Info lookup(const QString& id);

    // An app's name from its desktop file (the file's path): the localised Name, else Name, even an
    // empty one; else the file's name without a trailing ".desktop". Holds no state: any thread.
    static QString displayName(const QString& desktopFile);

    // The image redrawn into a bitmap of twice the points, two pixels a point.
    static QImage flattened(const QImage& image, int points);

    // The icon that a theme name or an absolute path names, else the generic application icon,
    // flattened at 32 points. Main thread.
    static QImage icon(const QString& iconName);
};
