#include "platform/linux/AutostartLoginItem.h"

#include "support/TestEnvironment.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::native::AutostartLoginItem;

TEST(LoginItem, WritesAnAutostartEntryThatStartsTheAppAtLogin)
{
    QTemporaryDir dir;
    AutostartLoginItem item(QStringLiteral("/opt/My Apps/vantel"), dir.filePath(QStringLiteral("autostart")));
    EXPECT_FALSE(item.isEnabled());
    EXPECT_FALSE(item.needsApproval());
    EXPECT_EQ(item.setEnabled(true), QString());
    EXPECT_TRUE(item.isEnabled());

    QFile file(item.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Exec=\"/opt/My Apps/vantel\" --login\n"))) << text.toStdString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Desktop Entry]\n")));

    EXPECT_EQ(item.setEnabled(false), QString());
    EXPECT_FALSE(item.isEnabled());
    EXPECT_FALSE(QFile::exists(item.path()));
    EXPECT_EQ(item.setEnabled(false), QString());  // already off
}

TEST(LoginItem, QuotesProgramPathsThatCouldChangeTheCommand)
{
    const struct {
        const char* path;
        const char* exec;
    } rows[] = {
        {"/usr/bin/vantel", R"("/usr/bin/vantel")"},
        {"/home/a b/vantel", R"("/home/a b/vantel")"},
        {"/tmp/$(rm -rf x)/v", R"("/tmp/\\$(rm -rf x)/v")"},
        {"/tmp/`id`/v", R"("/tmp/\\`id\\`/v")"},
        {"/tmp/50%/v", R"("/tmp/50%%/v")"},
        {"/tmp/q\"uote/v", R"("/tmp/q\\"uote/v")"},
        {"/tmp/back\\slash", R"("/tmp/back\\\\slash")"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(AutostartLoginItem::execQuoted(QString::fromUtf8(row.path)), QString::fromUtf8(row.exec)) << row.path;
}

TEST(LoginItem, AnEntryTurnedOffByTheDesktopReadsAsOff)
{
    QTemporaryDir dir;
    AutostartLoginItem item(QStringLiteral("/usr/bin/vantel"), dir.path());
    ASSERT_EQ(item.setEnabled(true), QString());
    QFile file(item.path());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("Hidden=true\n");
    file.close();
    EXPECT_FALSE(item.isEnabled());
}

TEST(LoginItem, TheAutostartEntryNamesTheInstalledEntrysIcon)
{
    // The desktop shows the autostart entry with the app's own icon and name only while both name
    // the same ones as the entry installed with the program.
    QFile installed(testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/desktop/vantel.desktop.in"));
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    const QStringList installedLines = QString::fromUtf8(installed.readAll()).split(u'\n');
    const QStringList autostartLines = AutostartLoginItem::entryFor(QStringLiteral("/usr/bin/vantel")).split(u'\n');
    for (const char* key : {"Icon=", "Name=", "Type="}) {
        const auto line = [key](const QStringList& lines) {
            const QStringList found = lines.filter(QRegularExpression(u'^' + QLatin1String(key)));
            return found.size() == 1 ? found.first() : QString();
        };
        EXPECT_FALSE(line(installedLines).isEmpty()) << key;
        EXPECT_EQ(line(autostartLines), line(installedLines)) << key;
    }
}
