#include "ui/Fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace Fonts {

QStringList registerAll()
{
    QStringList families;
    const QStringList files = QDir(QStringLiteral(":/fonts")).entryList(QDir::Files);
    for (const QString& file : files) {
        if (!file.endsWith(QLatin1String(".woff")) && !file.endsWith(QLatin1String(".ttf"))
            && !file.endsWith(QLatin1String(".otf")))
            continue;
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + file);
        if (id < 0) {
            qWarning("Vantel: could not read font %s", qPrintable(file));
            continue;
        }
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            if (!families.contains(family))
                families << family;
    }
    return families;
}

} // namespace Fonts
