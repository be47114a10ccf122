#include "ui/Fonts.h"

#include "ui/FontFamily.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QResource>

#include <atomic>
#include <mutex>

namespace Fonts {

namespace {

// Registers the shipped font files whose names start with `prefix` (every one for an empty
// prefix), each once for the run, and returns the families they hold. A family is registered
// when it is first asked for: a start in the tray reads only the figures' font, not all fifteen.
QStringList registerFiles(QLatin1StringView prefix)
{
    static std::mutex lock;
    static QHash<QString, int> ids;  // by file name; -1 for a file that could not be read
    const std::lock_guard guard(lock);
    QStringList families;
    const QStringList files = QDir(QStringLiteral(":/fonts")).entryList(QDir::Files);
    for (const QString& file : files) {
        if (!file.startsWith(prefix)
            || (!file.endsWith(QLatin1String(".woff")) && !file.endsWith(QLatin1String(".ttf"))
                && !file.endsWith(QLatin1String(".otf"))))
            continue;
        auto found = ids.constFind(file);
        if (found == ids.constEnd()) {
            const QByteArray bytes = shippedBytes(QStringLiteral(":/fonts/") + file);
            const int id = bytes.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(bytes);
            if (id < 0)
                qWarning("Vantel: could not read font %s", qPrintable(file));
            found = ids.insert(file, id);
        }
        if (*found < 0)
            continue;
        for (const QString& family : QFontDatabase::applicationFontFamilies(*found))
            if (!families.contains(family))
                families << family;
    }
    return families;
}

struct Shipped {
    const QString& name;
    QLatin1StringView prefix;  // of its files' names
    std::atomic<bool> ready{false};
};

Shipped& shipped(Design design)
{
    static Shipped sans{sansFamily, QLatin1StringView("IBMPlexSans-")};
    static Shipped mono{monoFamily, QLatin1StringView("IBMPlexMono-")};
    static Shipped rounded{roundedFamily, QLatin1StringView("Nunito-")};
    return design == Design::monospaced ? mono : design == Design::rounded ? rounded : sans;
}

} // namespace

QByteArray shippedBytes(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid() || !resource.data())  // no such file, or a folder
        return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    return resource.uncompressedData();
}

QStringList registerAll()
{
    QStringList families = registerFiles(QLatin1StringView(""));
    for (const Design design : {Design::standard, Design::monospaced, Design::rounded})
        shipped(design).ready.store(true, std::memory_order_release);
    return families;
}

const QString& family(Design design)
{
    Shipped& font = shipped(design);
    if (!font.ready.load(std::memory_order_acquire)) {
        registerFiles(font.prefix);
        font.ready.store(true, std::memory_order_release);
    }
    return font.name;
}

namespace {

QFont shippedFont(const QString& family, qreal size, QFont::Weight weight)
{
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

// The style part of a shipped file's name for a weight; empty for a weight no file holds alone.
QLatin1StringView fileStyleOf(QFont::Weight weight)
{
    switch (weight) {
    case QFont::Light: return QLatin1StringView("Light");
    case QFont::Normal: return QLatin1StringView("Regular");
    case QFont::Medium: return QLatin1StringView("Medium");
    case QFont::DemiBold: return QLatin1StringView("SemiBold");
    case QFont::Bold: return QLatin1StringView("Bold");
    case QFont::ExtraBold: return QLatin1StringView("ExtraBold");
    case QFont::Black: return QLatin1StringView("Black");
    default: return {};
    }
}

} // namespace

QFont ui(qreal size, QFont::Weight weight, Design design)
{
    return shippedFont(family(design), size, weight);
}

QFont oneWeight(qreal size, QFont::Weight weight, Design design)
{
    Shipped& font = shipped(design);
    const QLatin1StringView style = fileStyleOf(weight);
    if (font.ready.load(std::memory_order_acquire) || style.isEmpty())
        return ui(size, weight, design);
    // The family stays unready: whoever asks for it next reads the other weights.
    QByteArray stem(font.prefix.data(), font.prefix.size());
    stem.append(style.data(), style.size()).append('.');
    if (registerFiles(QLatin1StringView(stem)).isEmpty())
        return ui(size, weight, design);
    return shippedFont(font.name, size, weight);
}

} // namespace Fonts
