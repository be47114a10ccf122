// Writes what the desktop knows the app by into a folder: the desktop entry and the AppStream
// metainfo, each from its English template with the translations from the interface tables put
// beside its lines, and the app's icon laid out as the hicolor theme is (the scalable drawing in
// icons/hicolor/scalable/apps/vantel.svg, each fixed size rendered from it in
// icons/hicolor/NxN/apps/vantel.png). The build runs it, so what is installed always holds the
// icon the app draws and the words its tables give.
//
//   make_desktop_files STRINGS ENTRY METAINFO FOLDER

#include "text/Language.h"
#include "text/Translations.h"
#include "ui/AppIcon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <cstdio>

namespace {

constexpr int designSize = 256;  // the scalable drawing's own square, in its units
constexpr int pixelSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

bool writeScalable(const QString& path)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(designSize, designSize));
    svg.setViewBox(QRect(0, 0, designSize, designSize));
    svg.setTitle(QStringLiteral("Vantel"));
    svg.setDescription(QStringLiteral("A keycap with a V"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    const AppIcon::Shapes shapes = AppIcon::shapes(QRectF(0, 0, designSize, designSize));
    painter.setPen(Qt::NoPen);
    painter.fillPath(shapes.cap, QColor::fromRgba(AppIcon::capColor));
    painter.fillPath(shapes.letter, QColor::fromRgba(AppIcon::letterColor));
    return painter.end();
}

bool writeFixed(QSvgRenderer& renderer, int side, const QString& path)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG");
}

// The locale a table's language goes by in a desktop entry's keys and in xml:lang.
QString localeOf(Language language)
{
    if (language == Language::chinese)
        return QStringLiteral("zh_CN");
    if (language == Language::traditionalChinese)
        return QStringLiteral("zh_TW");
    return language.rawValue();
}

struct Translated {
    QString locale;
    Translations::Table table;
};

QList<Translated> tablesIn(const QString& folder)
{
    QList<Translated> out;
    for (const Language language : Language::allCases()) {
        if (language != Language::english)
            out.append({localeOf(language), Translations::read(folder, language)});
    }
    return out;
}

// The English text with, after each line `translatable` matches, one line for each language whose
// table words the match's second capture, as `written` writes it (the first capture, the
// language's locale, its wording as the file format needs it written).
QString withTranslations(const QString& english, const QList<Translated>& tables,
                         const QRegularExpression& translatable, const QString& written,
                         QString (*escaped)(const QString&))
{
    QStringList out;
    for (const QString& line : english.split(u'\n')) {
        out.append(line);
        const QRegularExpressionMatch match = translatable.match(line);
        for (const Translated& t : tables) {
            const QString said = match.hasMatch() ? t.table.value(match.captured(2)) : QString();
            if (!said.isEmpty())
                out.append(written.arg(match.captured(1), t.locale, escaped(said)));
        }
    }
    return out.join(u'\n');
}

// The desktop entry: its generic name, comment and keywords in every language.
QString entryFrom(const QString& english, const QList<Translated>& tables)
{
    static const QRegularExpression translatable(QStringLiteral("^(GenericName|Comment|Keywords)=(.+)$"));
    // Keys hold their values as they are: a line's end is the only character they cannot.
    return withTranslations(english, tables, translatable, QStringLiteral("%1[%2]=%3"),
                            [](const QString& said) { return QString(said).replace(u'\n', u' '); });
}

// The metainfo: its summary in every language.
QString metainfoFrom(const QString& english, const QList<Translated>& tables)
{
    static const QRegularExpression summary(QStringLiteral("^(\\s*)<summary>(.+)</summary>$"));
    return withTranslations(english, tables, summary, QStringLiteral("%1<summary xml:lang=\"%2\">%3</summary>"),
                            [](const QString& said) { return said.toHtmlEscaped(); });
}

bool writeText(const QString& path, const QString& text)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing needs the shipped font, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fputs("usage: make_desktop_files STRINGS ENTRY METAINFO FOLDER\n", stderr);
        return 2;
    }
    const QList<Translated> tables = tablesIn(QString::fromLocal8Bit(argv[1]));
    const QDir folder(QString::fromLocal8Bit(argv[4]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    for (const auto& [from, make] : {std::pair{argv[2], &entryFrom}, std::pair{argv[3], &metainfoFrom}}) {
        const QString source = QString::fromLocal8Bit(from);
        const QString english = readText(source);
        // The templates' names less their ".in".
        const QString target = folder.filePath(QFileInfo(source).completeBaseName());
        if (english.isEmpty() || !writeText(target, make(english, tables))) {
            std::fprintf(stderr, "make_desktop_files: could not make %s from %s\n", qPrintable(target),
                         qPrintable(source));
            return 1;
        }
    }
    const QDir root(folder.filePath(QStringLiteral("icons/hicolor")));
    const QString scalable = root.filePath(QStringLiteral("scalable/apps/vantel.svg"));
    if (!root.mkpath(QStringLiteral("scalable/apps")) || !writeScalable(scalable)) {
        std::fprintf(stderr, "make_desktop_files: could not write %s\n", qPrintable(scalable));
        return 1;
    }
    QSvgRenderer renderer(scalable);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "make_desktop_files: %s does not read back\n", qPrintable(scalable));
        return 1;
    }
    for (const int side : pixelSizes) {
        const QString sized = QStringLiteral("%1x%1/apps").arg(side);
        const QString path = root.filePath(sized + QStringLiteral("/vantel.png"));
        if (!root.mkpath(sized) || !writeFixed(renderer, side, path)) {
            std::fprintf(stderr, "make_desktop_files: could not write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
