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

QFont ui(qreal size, QFont::Weight weight, Design design)
{
    const QString& family = design == Design::monospaced ? monoFamily
                            : design == Design::rounded  ? roundedFamily
                                                         : sansFamily;
    QFont font(family);
    // QFont takes whole pixels only; a point is 1/72 in and Qt 6 lays widgets out at 96 logical
    // dots per inch (scaling goes into the device pixel ratio), so 0.75 pt is one logical pixel
    // and half-pixel sizes such as 12.5 stay exact.
    font.setPointSizeF(size * 0.75);
    font.setWeight(weight);
    // The hint only picks the fallback for letters the family lacks. Words set in the figure font
    // (a compact count's "ألف", a unit's "دقيقة") fall back to the desktop's sans as well: its
    // monospaced fallback often holds Arabic letters without the forms that join them.
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

} // namespace Fonts
