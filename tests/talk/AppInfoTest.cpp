#include "platform/DesktopEntry.h"
#include "platform/fake/FakeAppCategories.h"
#include "platform/linux/DesktopApps.h"
#include "support/WriteFile.h"
#include "talk/AppInfo.h"

#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::native::DesktopApps;

namespace {

QByteArray png(QColor color)
{
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A data folder with a few apps and an icon theme of its own.
class AppInfoTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString apps = data.path() + QStringLiteral("/applications/");
        testsupport::writeFile(apps + "org.example.Editor.desktop",
                               "[Desktop Entry]\nType=Application\nName=Editor\nName[tr]=D\xC3\xBCzenleyici\n"
                               "Name[tr_TR]=Metin D\xC3\xBCzenleyici\nName[de]=Bearbeiter\nIcon=org.example.Editor\n"
                               "[Desktop Action New]\nName=New Window\n");
        testsupport::writeFile(apps + "org.example.Viewer.desktop",
                               "[Desktop Entry]\nName=Viewer\nIcon=" + (data.path() + "/viewer.png").toUtf8() + "\n");
        testsupport::writeFile(apps + "org.example.Blank.desktop", "[Desktop Entry]\nName=\nIcon=\n");
        testsupport::writeFile(apps + "kde/konsole.desktop", "[Desktop Entry]\nName=Konsole\n");
        testsupport::writeFile(data.path() + "/viewer.png", png(Qt::blue));
        testsupport::writeFile(data.path() + "/icons/vanteltest/index.theme",
                               "[Icon Theme]\nName=vanteltest\nDirectories=48x48/apps\n\n"
                               "[48x48/apps]\nSize=48\nType=Fixed\n");
        testsupport::writeFile(data.path() + "/icons/vanteltest/48x48/apps/org.example.Editor.png", png(Qt::red));
        searchPaths = QIcon::themeSearchPaths();
        themeName = QIcon::themeName();
        QIcon::setThemeSearchPaths({data.path() + QStringLiteral("/icons")});
        QIcon::setThemeName(QStringLiteral("vanteltest"));
    }
    void TearDown() override
    {
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setThemeName(themeName);
    }
    static QColor middle(const QImage& icon) { return icon.pixelColor(32, 32); }

    QTemporaryDir data;
    QStringList searchPaths;
    QString themeName;
};

} // namespace

TEST_F(AppInfoTree, NamesAndDrawsInstalledApps)
{
    DesktopApps apps({data.path()}, QStringLiteral("tr_TR.UTF-8"));
    const AppInfo info(&apps);

    const AppInfo::Info editor = info.lookup(QStringLiteral("org.example.Editor"));
    EXPECT_EQ(editor.name, QString::fromUtf8("Metin Düzenleyici"));  // the closest locale wins
    EXPECT_EQ(editor.icon.size(), QSize(64, 64));
    EXPECT_EQ(editor.icon.deviceIndependentSize(), QSizeF(32, 32));
    EXPECT_EQ(editor.icon.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(middle(editor.icon), QColor(Qt::red));

    const AppInfo::Info viewer = info.lookup(QStringLiteral("org.example.Viewer"));
    EXPECT_EQ(viewer.name, "Viewer");
    EXPECT_EQ(middle(viewer.icon), QColor(Qt::blue));

    EXPECT_EQ(info.lookup(QStringLiteral("org.example.Blank")).name, "");  // empty, as written
    EXPECT_EQ(info.lookup(QStringLiteral("kde-konsole")).name, "Konsole");
}

TEST_F(AppInfoTree, NamesFollowTheLocaleFallbacks)
{
    const QByteArray file = "[Desktop Entry]\nName=Editor\nName[tr]=D\xC3\xBCzenleyici\nName[sr@latin]=Ure\xC4\x91iva\xC4\x8D\n";
    const struct {
        const char* locale;
        const char* name;
    } cases[] = {{"tr_TR.UTF-8", "Düzenleyici"}, {"sr_RS@latin", "Uređivač"}, {"de_DE", "Editor"},
                 {"C", "Editor"},                {"", "Editor"}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::DesktopEntry::parse(file, QString::fromLatin1(c.locale)).name, QString::fromUtf8(c.name))
            << c.locale;
    EXPECT_EQ(platform::DesktopEntry::parse("[Other]\nName=Nope\n", u"").name, std::nullopt);
    EXPECT_EQ(platform::DesktopEntry::parse("Name=Before any group\n", u"").name, std::nullopt);
}

TEST_F(AppInfoTree, AMissingAppIsItsIdWithTheGenericIcon)
{
    DesktopApps apps({data.path()}, QString());
    const AppInfo info(&apps);
    const AppInfo::Info missing = info.lookup(QStringLiteral("org.example.Missing"));
    EXPECT_EQ(missing.name, "org.example.Missing");
    EXPECT_EQ(missing.icon.size(), QSize(64, 64));
    EXPECT_EQ(missing.icon.deviceIndependentSize(), QSizeF(32, 32));
    EXPECT_NE(missing.icon.pixelColor(32, 32).alpha(), 0);  // something is drawn
}

TEST_F(AppInfoTree, AnIdThatCouldNameAnotherFileIsNeverLookedFor)
{
    platform::fake::FakeAppCategories apps;
    apps.installed.insert(QStringLiteral("../../etc/passwd"), {QStringLiteral("Leaked"), QString()});
    const AppInfo info(&apps);
    for (const char* hostile : {"../../etc/passwd", "a/b", ".hidden", "x..y", "tab\tid"}) {
        EXPECT_EQ(info.lookup(QString::fromLatin1(hostile)).name, QString::fromLatin1(hostile));
        EXPECT_FALSE(platform::isSafeAppId(QString::fromLatin1(hostile))) << hostile;
        EXPECT_EQ(DesktopApps::fileOf(QString::fromLatin1(hostile), {data.path()}), std::nullopt);
    }
    EXPECT_EQ(apps.asked, 0);
    EXPECT_EQ(DesktopApps::nameOf(QStringLiteral("../applications/org.example.Editor"), {data.path()}, QString()),
              "../applications/org.example.Editor");
}

TEST_F(AppInfoTree, TheFirstAnswerIsKeptForTheWholeRunAMissIncluded)
{
    platform::fake::FakeAppCategories apps;
    const AppInfo info(&apps);
    EXPECT_EQ(info.lookup(QStringLiteral("org.example.Late")).name, "org.example.Late");
    apps.installed.insert(QStringLiteral("org.example.Late"), {QStringLiteral("Late"), QString()});
    EXPECT_EQ(info.lookup(QStringLiteral("org.example.Late")).name, "org.example.Late");
    EXPECT_EQ(apps.asked, 1);
    // Ids differing in case are apps of their own.
    apps.installed.insert(QStringLiteral("org.example.late"), {QStringLiteral("late one"), QString()});
    EXPECT_EQ(info.lookup(QStringLiteral("org.example.late")).name, "late one");
    EXPECT_EQ(apps.asked, 2);
    // The answers are this one's own: another, made later, asks afresh.
    EXPECT_EQ(AppInfo(&apps).lookup(QStringLiteral("org.example.Late")).name, "Late");
    EXPECT_EQ(AppInfo(nullptr).lookup(QStringLiteral("org.example.Late")).name, "org.example.Late");
}

TEST_F(AppInfoTree, DisplayNameWithoutANameTakesTheFileNameLessItsDesktopEnding)
{
    const QString apps = data.path() + QStringLiteral("/applications/");
    testsupport::writeFile(apps + "my.app.tool.desktop", "[Desktop Entry]\nExec=tool\n");
    EXPECT_EQ(AppInfo::displayName(apps + "my.app.tool.desktop"), "my.app.tool");
    EXPECT_EQ(AppInfo::displayName(apps + "org.example.Viewer.desktop"), "Viewer");
    EXPECT_EQ(AppInfo::displayName(apps + "gone.desktop"), "gone");
    EXPECT_EQ(DesktopApps::nameOf(QStringLiteral("org.example.Viewer"), {data.path()}, QString()), "Viewer");
    EXPECT_EQ(DesktopApps::nameOf(QStringLiteral("kde-konsole"), {data.path()}, QString()), "Konsole");
    EXPECT_EQ(DesktopApps::nameOf(QStringLiteral("org.example.Gone"), {data.path()}, QString()), "org.example.Gone");
}

TEST(AppInfoFlattening, RedrawsAnyImageAtTwoPixelsAPoint)
{
    QImage big(300, 120, QImage::Format_RGB32);
    big.fill(Qt::green);
    const QImage flat = AppInfo::flattened(big, 32);
    EXPECT_EQ(flat.size(), QSize(64, 64));
    EXPECT_EQ(flat.deviceIndependentSize(), QSizeF(32, 32));
    EXPECT_EQ(flat.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(AppInfo::flattened(big, 0).size(), big.size());  // no bitmap to make: the image as given
}
