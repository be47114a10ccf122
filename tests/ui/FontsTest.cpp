#include "ui/FontFamily.h"

#include <QFontDatabase>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QProcess>
#include <QGlyphRun>
#include <QRawFont>
#include <QResource>
#include <QTextLayout>
#include <QWidget>

#include <gtest/gtest.h>

// Fonts stay registered for the rest of a process, so this looks at a fresh one: the program runs
// again with this case alone, where nothing has registered the figures' font yet.
TEST(FontsOneWeight, ReadsThatWeightAloneUntilTheFamilyIsAskedFor)
{
    if (!qEnvironmentVariableIsSet("VANTEL_FRESH_FONTS")) {
        QProcess fresh;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VANTEL_FRESH_FONTS"), QStringLiteral("1"));
        fresh.setProcessEnvironment(environment);
        fresh.setProcessChannelMode(QProcess::MergedChannels);
        fresh.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=FontsOneWeight.ReadsThatWeightAloneUntilTheFamilyIsAskedFor")});
        ASSERT_TRUE(fresh.waitForFinished(60000));
        EXPECT_EQ(fresh.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(fresh.exitCode(), 0) << fresh.readAll().toStdString();
        return;
    }
    const QString mono = QStringLiteral("IBM Plex Mono");
    ASSERT_FALSE(QFontDatabase::families().contains(mono)) << "registered before the test";
    const QFont count = Fonts::oneWeight(20, QFont::DemiBold, Fonts::Design::monospaced);
    EXPECT_EQ(QFontDatabase::styles(mono), QStringList{QStringLiteral("SemiBold")});
    EXPECT_EQ(QFontInfo(count).family(), mono);
    EXPECT_EQ(QFontInfo(count).weight(), QFont::DemiBold);
    EXPECT_EQ(count, Fonts::ui(20, QFont::DemiBold, Fonts::Design::monospaced));
    EXPECT_EQ(QFontDatabase::styles(mono).size(), 4);
}

TEST(Fonts, TheInterfaceFontsCanBeAskedForByName)
{
    const QStringList families = Fonts::registerAll();
    EXPECT_TRUE(families.contains(QStringLiteral("IBM Plex Sans"))) << families.join(u',').toStdString();
    EXPECT_TRUE(families.contains(QStringLiteral("IBM Plex Mono")));
    QFont sans(QStringLiteral("IBM Plex Sans"));
    sans.setWeight(QFont::DemiBold);
    EXPECT_EQ(QFontInfo(sans).family(), QStringLiteral("IBM Plex Sans"));
    EXPECT_TRUE(QFontDatabase::isFixedPitch(QStringLiteral("IBM Plex Mono")));
}

TEST(Fonts, UiPicksTheFamilyByDesign)
{
    Fonts::registerAll();
    struct Row {
        Fonts::Design design;
        const char* family;
    };
    const Row rows[] = {{Fonts::Design::standard, "IBM Plex Sans"},
                        {Fonts::Design::serif, "IBM Plex Sans"},
                        {Fonts::Design::monospaced, "IBM Plex Mono"},
                        {Fonts::Design::rounded, "Nunito"}};
    for (const Row& row : rows) {
        const QFont font = Fonts::ui(12, QFont::Bold, row.design);
        EXPECT_EQ(QFontInfo(font).family(), QLatin1String(row.family));
        EXPECT_EQ(font.weight(), QFont::Bold);
    }
}

TEST(Fonts, SizesAreLogicalPixelsAndFixed)
{
    Fonts::registerAll();
    QWidget widget;
    for (const qreal size : {11.5, 12.0, 12.5, 15.0}) {
        const QFont font = Fonts::ui(size);
        widget.setFont(font);
        // One point is 4/3 px: 12.5 px must not come out as 12.5 pt.
        EXPECT_NEAR(QFontInfo(widget.font()).pixelSize(), size, 0.51);
        EXPECT_NEAR(QFontMetricsF(font, &widget).height(), QFontMetricsF(font).height(), 0.01);
    }
    // The application font (the desktop's text size) does not reach it.
    const QFont before = Fonts::ui(13);
    QFont big = QApplication::font();
    big.setPointSizeF(30);
    QApplication::setFont(big);
    EXPECT_EQ(Fonts::ui(13).pointSizeF(), before.pointSizeF());
}

TEST(Fonts, DigitsHaveEqualWidths)
{
    Fonts::registerAll();
    for (auto design : {Fonts::Design::standard, Fonts::Design::monospaced}) {
        const QFontMetricsF metrics(Fonts::ui(12, QFont::Normal, design));
        for (char digit = '0'; digit <= '9'; ++digit)
            EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QLatin1Char(digit)), metrics.horizontalAdvance(QLatin1Char('0')));
    }
}

namespace {

// The glyph runs that draw the characters from `from` on of a one-line text in a font.
QList<QGlyphRun> runsOf(const QString& text, const QFont& font, int from, int length)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns(from, length);
}

} // namespace

TEST(Fonts, WordsInTheFigureFontAreShapedInAFontThatJoinsTheirLetters)
{
    Fonts::registerAll();
    const QFont font = Fonts::ui(15, QFont::Medium, Fonts::Design::monospaced);
    // Compact counts and per-minute units carry words: "10 ألف", "/دقيقة". The digits stay in the
    // figure font; the Arabic word goes to a font that is no monospaced one.
    const struct {
        QString text;
        int digits;  // how many characters lead that are no Arabic
    } cases[] = {{u"10 ألف"_qs, 3}, {u"/دقيقة"_qs, 1}, {u"ببب"_qs, 0}};
    for (const auto& c : cases) {
        if (c.digits > 0) {
            const QList<QGlyphRun> lead = runsOf(c.text, font, 0, c.digits);
            ASSERT_FALSE(lead.isEmpty());
            EXPECT_EQ(lead.first().rawFont().familyName(), QStringLiteral("IBM Plex Mono")) << c.text.toStdString();
        }
        const QList<QGlyphRun> word = runsOf(c.text, font, c.digits, int(c.text.size()) - c.digits);
        ASSERT_FALSE(word.isEmpty()) << c.text.toStdString();
        for (const QGlyphRun& run : word)
            EXPECT_FALSE(QFontDatabase::isFixedPitch(run.rawFont().familyName()))
                << c.text.toStdString() << " is set in " << run.rawFont().familyName().toStdString();
    }
    // Joined, the three letters of "ببب" take three shapes (start, middle, end); set apart they
    // would be one glyph three times.
    const QList<QGlyphRun> runs = runsOf(u"ببب"_qs, font, 0, 3);
    ASSERT_EQ(runs.size(), 1);
    const QList<quint32> glyphs = runs.first().glyphIndexes();
    ASSERT_EQ(glyphs.size(), 3);
    EXPECT_NE(glyphs[0], glyphs[1]);
    EXPECT_NE(glyphs[1], glyphs[2]);
}

// A design's family is read from the resources when first asked for, and only that one: a start in
// the tray asks for the figures' font alone.
TEST(Fonts, AFamilyIsReadWhenFirstAskedFor)
{
    const QStringList before = QFontDatabase::families();
    struct Row {
        Fonts::Design design;
        const char* family;
    };
    const Row rows[] = {{Fonts::Design::monospaced, "IBM Plex Mono"},
                        {Fonts::Design::rounded, "Nunito"},
                        {Fonts::Design::standard, "IBM Plex Sans"},
                        {Fonts::Design::serif, "IBM Plex Sans"}};
    for (const Row& row : rows) {
        EXPECT_EQ(Fonts::family(row.design), QLatin1String(row.family));
        EXPECT_TRUE(QFontDatabase::families().contains(QLatin1String(row.family))) << row.family;
        EXPECT_EQ(QFontInfo(Fonts::ui(12, QFont::DemiBold, row.design)).family(), QLatin1String(row.family));
        // In a process where no test asked for fonts before, the families not yet asked for are not there.
        if (!before.contains(QStringLiteral("IBM Plex Sans")) && row.design == Fonts::Design::monospaced) {
            EXPECT_FALSE(QFontDatabase::families().contains(QStringLiteral("IBM Plex Sans")));
            EXPECT_FALSE(QFontDatabase::families().contains(QStringLiteral("Nunito")));
        }
    }
    // Asking for all of them afterwards still names every family, once each.
    const QStringList all = Fonts::registerAll();
    for (const char* family : {"IBM Plex Sans", "IBM Plex Mono", "Nunito"})
        EXPECT_EQ(all.count(QLatin1String(family)), 1) << family;
}

// The shipped fonts are handed to the font database as the program's own stored bytes: a start in
// the tray keeps no second copy of a family's files in its heap.
TEST(Fonts, ShippedFilesAreTheStoredBytesNotCopies)
{
    const QString path = QStringLiteral(":/fonts/IBMPlexMono-Regular.woff");
    const QByteArray bytes = Fonts::shippedBytes(path);
    const QResource resource(path);
    ASSERT_TRUE(resource.isValid());
    ASSERT_EQ(bytes.size(), QFile(path).size());
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        EXPECT_EQ(static_cast<const void*>(bytes.constData()), static_cast<const void*>(resource.data()));
    }
    for (const char* missing : {":/fonts/None.woff", ":/fonts", ""})
        EXPECT_TRUE(Fonts::shippedBytes(QLatin1String(missing)).isEmpty()) << missing;
}
