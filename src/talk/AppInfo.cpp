#include "talk/AppInfo.h"

#include "platform/AppCategories.h"
#include "platform/DesktopEntry.h"

#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int iconPoints = 32;

// Drawn when not even the theme has a generic application icon: a plain rounded tile.
QImage drawnGeneric()
{
    QImage image(2 * iconPoints, 2 * iconPoints, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(6, 6, 52, 52), 12, 12);
    painter.fillPath(tile, QColor(0x8a, 0x8f, 0x98));
    painter.fillRect(QRectF(18, 22, 28, 4), QColor(255, 255, 255, 200));
    painter.fillRect(QRectF(18, 31, 20, 4), QColor(255, 255, 255, 200));
    painter.fillRect(QRectF(18, 40, 24, 4), QColor(255, 255, 255, 200));
    painter.end();
    image.setDevicePixelRatio(2);
    return image;
}

QImage rendered(const QIcon& icon)
{
    const int pixels = 2 * iconPoints;
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(0, 0, pixels, pixels));
    painter.end();
    image.setDevicePixelRatio(2);
    return image;
}

} // namespace

AppInfo::AppInfo(platform::AppCategories* apps) : m_apps(apps) {}

QImage AppInfo::icon(const QString& iconName)
{
    QIcon icon;
    if (QFileInfo(iconName).isAbsolute()) {
        if (QFileInfo(iconName).isFile())
            icon = QIcon(iconName);
    } else if (!iconName.isEmpty() && platform::isSafeAppId(iconName)) {
        icon = QIcon::fromTheme(iconName);
    }
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral("application-x-executable"));
    if (icon.isNull())
        return drawnGeneric();
    return rendered(icon);
}

AppInfo::Info AppInfo::lookup(const QString& id) const
{
    if (const auto it = m_answers.constFind(id); it != m_answers.constEnd())
        return *it;
    // An id from a day file that could name another file is no app at all.
    std::optional<platform::AppCategories::App> app;
    if (m_apps && platform::isSafeAppId(id))
        app = m_apps->app(id);
    Info info{app ? app->name : id, icon(app ? app->icon : QString())};
    m_answers.insert(id, info);
    return info;
}

QString AppInfo::displayName(const QString& desktopFile)
{
    if (const auto entry = platform::DesktopEntry::read(desktopFile, platform::DesktopEntry::messagesLocale());
        entry && entry->name)
        return *entry->name;
    QString name = QFileInfo(desktopFile).fileName();
    if (name.endsWith(QLatin1String(".desktop")))
        name.chop(8);
    return name;
}

QImage AppInfo::flattened(const QImage& image, int points)
{
    if (points <= 0 || points > 4096 || image.isNull())
        return image;
    const int pixels = 2 * points;
    QImage bitmap(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    if (bitmap.isNull())
        return image;
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, pixels, pixels), image);
    painter.end();
    bitmap.setDevicePixelRatio(2);
    return bitmap;
}
