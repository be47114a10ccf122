#include "e2e/RunningApp.h"
#include "support/OrdinaryUser.h"
#include "support/StatusNotifierWatcher.h"
#include "support/TestEnvironment.h"
#include "ui/AppIcon.h"
#include "Version.h"

#include <QDirIterator>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

using namespace e2e;
using namespace std::chrono_literals;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitizerBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sanitizerBuild = true;
#else
constexpr bool sanitizerBuild = false;
#endif
#else
constexpr bool sanitizerBuild = false;
#endif

const QString dashboard = QStringLiteral("Vantel");

class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VANTEL_REQUIRE(xvfb.isRunning(), "Xvfb did not start");
        ASSERT_TRUE(screen.isOpen());
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) << "run under dbus-run-session";
    }
    void TearDown() override
    {
        for (QProcess* p : {&first, &second}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(3000);
            }
        }
    }
    void start(QProcess& process, const QStringList& arguments = {})
    {
        process.setProcessEnvironment(home.environment());
        testsupport::endWithThisProcess(process);
        process.start(binary(), arguments);
        ASSERT_TRUE(process.waitForStarted(5000));
    }

    testsupport::Xvfb xvfb;
    Screen screen{xvfb.display()};
    Home home{xvfb.display()};
    testsupport::StatusNotifierWatcher tray;  // a desktop with a tray: closing the window really closes it
    QProcess first, second;
};

} // namespace

TEST_F(LaunchTest, RunsAsOneInstanceInTheTrayAndASecondLaunchHandsOver)
{
    start(first);
    // An ordinary launch opens the dashboard.
    ASSERT_TRUE(waitUntil([&] { return screen.windowShown(dashboard); }));

    // Closing the last window keeps the app running.
    screen.closeWindow(dashboard);
    ASSERT_TRUE(waitUntil([&] { return !screen.windowShown(dashboard); }));
    EXPECT_EQ(first.state(), QProcess::Running);  // and still is when the hand-off below reaches it

    // The running instance answers, so the second hands over at once (the order of its checks is
    // the single-instance test's) and ends; the first brings its dashboard back and runs on.
    start(second);
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(waitUntil([&] { return screen.windowShown(dashboard); }));
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(LaunchTest, SigtermQuitsForRealWithExitStatusZero)
{
    start(first);
    ASSERT_TRUE(waitUntil([&] { return screen.windowShown(dashboard); }));
    ASSERT_TRUE(testsupport::signalChild(first, SIGTERM)) << "the app had already ended";
    ASSERT_TRUE(first.waitForFinished(30000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);

    // With the lock released, the next launch runs itself instead of handing over: its own
    // dashboard comes up while it keeps running.
    start(second);
    EXPECT_TRUE(waitUntil([&] { return screen.windowShown(dashboard); }));
    EXPECT_EQ(second.state(), QProcess::Running);
}

TEST(CommandLine, TheCatalogIsExactAndAFailedWriteIsNoSuccess)
{
    QFile golden(QStringLiteral(VANTEL_CATALOG_GOLDEN));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    QProcess catalog;
    catalog.start(binary(), {QStringLiteral("--catalog")});
    ASSERT_TRUE(catalog.waitForFinished(30000));
    EXPECT_EQ(catalog.exitCode(), 0);
    const QByteArray out = catalog.readAllStandardOutput();
    EXPECT_EQ(out, golden.readAll());
    EXPECT_FALSE(out.endsWith('\n'));

    // Standard output closed: nothing can be written, and the caller must know.
    QProcess closed;
    closed.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --catalog >&-"), binary()});
    ASSERT_TRUE(closed.waitForFinished(30000));
    EXPECT_NE(closed.exitCode(), 0);
    EXPECT_EQ(closed.readAllStandardError(), "Vantel: could not write the catalogue\n");
}

TEST(CommandLine, CatalogAndPortraitsRunWithoutADisplay)
{
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));

    QProcess catalog;
    catalog.setProcessEnvironment(env);
    catalog.start(binary(), {QStringLiteral("--portraits"), dir.filePath(QStringLiteral("p")), QStringLiteral("--catalog")});
    ASSERT_TRUE(catalog.waitForFinished(30000));
    EXPECT_EQ(catalog.exitCode(), 0);
    const QByteArray out = catalog.readAllStandardOutput();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_TRUE(doc.object().contains(QStringLiteral("items")));
    EXPECT_FALSE(out.endsWith("\n\n"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("p"))));  // --catalog wins

    // Into a new nested folder, relative to the working folder: the 37 portraits, nothing printed.
    const QString faces = dir.filePath(QStringLiteral("faces/of/the/cast"));
    const auto runPortraits = [&](const QString& folder) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(dir.path());
        process->start(binary(), {QStringLiteral("--portraits"), folder});
        EXPECT_TRUE(process->waitForFinished(60000));
        return process;
    };
    const auto first = runPortraits(QStringLiteral("faces/of/the/cast"));
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_EQ(first->readAllStandardOutput(), QByteArray());
    EXPECT_EQ(first->readAllStandardError(), QByteArray());
    QStringList names;
    for (const char* name :
         {"razare", "indy", "whorl", "capper", "pinky", "polly", "knox", "rubbie", "tiny", "gramps", "inky", "robo",
          "goldie", "gummy", "purl", "crumb", "pixel", "boo", "marble", "pinky-bunnyEars-heartGlasses",
          "robo-astronautHelmet", "gramps-topHat-monocle-mustache", "boo-wizardHat", "goldie-halo-goldChain",
          "knox-pirateHat-eyePatch", "tiny-propellerCap", "inky-beret-scarf", "crumb-chefHat",
          "polly-cowboyHat-sunglasses", "purl-laurel-lei", "pixel-headphones-threeDGlasses",
          "marble-mortarboard-nerdGlasses", "capper-fez-bowtie", "gummy-partyHat-clownNose", "rubbie-sleepMask",
          "whorl-vikingHelmet-beard", "indy-hardHat-lanyard"})
        names << QString::fromLatin1(name) + QStringLiteral(".png");
    QStringList written = QDir(faces).entryList(QDir::Files, QDir::Name);
    QStringList expected = names;
    expected.sort();
    EXPECT_EQ(written, expected);
    for (const QString& name : names) {
        QImageReader reader(QDir(faces).filePath(name));
        EXPECT_EQ(reader.format(), "png") << name.toStdString();
        EXPECT_EQ(reader.size(), QSize(640, 640)) << name.toStdString();
    }

    // A second run replaces them.
    const QString marble = QDir(faces).filePath(QStringLiteral("marble.png"));
    {
        QFile damaged(marble);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    const auto second = runPortraits(faces);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(QImageReader(marble).size(), QSize(640, 640));
    EXPECT_EQ(QDir(faces).entryList(QDir::Files).size(), 37);

    // A folder that cannot be made: status 1 and one line per picture on standard error.
    QFile blocker(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString blocked = dir.filePath(QStringLiteral("plain/faces"));
    const auto failed = runPortraits(blocked);
    EXPECT_EQ(failed->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(failed->exitCode(), 1);
    EXPECT_EQ(failed->readAllStandardOutput(), QByteArray());
    const QList<QByteArray> lines = failed->readAllStandardError().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 37);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray start = "Vantel: could not save " + QDir(blocked).filePath(names[i]).toUtf8() + ": ";
        EXPECT_TRUE(lines[i].startsWith(start)) << lines[i].toStdString();
        EXPECT_GT(lines[i].size(), start.size()) << "a reason follows";
    }
}

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplayAndStartNothing)
{
    // As from a terminal with no desktop: no display, no platform chosen, a home of its own.
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
    const auto run = [&](const QStringList& arguments) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->start(binary(), arguments);
        EXPECT_TRUE(process->waitForFinished(30000)) << arguments.join(u' ').toStdString();
        return process;
    };

    const auto help = run({QStringLiteral("--help")});
    EXPECT_EQ(help->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(help->exitCode(), 0);
    EXPECT_EQ(help->readAllStandardError(), QByteArray());
    const QString text = QString::fromLocal8Bit(help->readAllStandardOutput());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Usage: vantel [options]\n"))) << text.toStdString();
    for (const char* option : {"-h, --help", "--version", "--login", "--tab <name>", "--typing", "--friend <prefix>",
                               "--send <word>", "--catalog", "--portraits <folder>"})
        EXPECT_TRUE(text.contains(QLatin1String("  ") + QLatin1String(option) + QLatin1String("  ")))
            << option << " is not listed:\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("--help-all")));  // an option that would start the app
    for (const QString& line : text.split(u'\n'))
        EXPECT_LE(line.size(), 80) << line.toStdString();
    EXPECT_EQ(run({QStringLiteral("-h")})->readAllStandardOutput(), text.toLocal8Bit());

    const auto version = run({QStringLiteral("--tab"), QStringLiteral("keys"), QStringLiteral("--version")});
    EXPECT_EQ(version->exitCode(), 0);
    EXPECT_EQ(version->readAllStandardOutput(), QByteArrayLiteral("Vantel " VANTEL_VERSION "\n"));
    EXPECT_EQ(version->readAllStandardError(), QByteArray());

    // Neither read nor made anything of the app's own: no settings, no day files, no lock.
    QDirIterator left(home.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    EXPECT_FALSE(left.hasNext()) << left.next().toStdString();

    // As an ordinary user whose home cannot be written (CI runs as root): the same answers.
    // The sanitizer build links its libraries as shared objects in the build folder, which an ordinary
    // user cannot open under root's home: there the program is asked as root only.
    if (::geteuid() == 0 && !sanitizerBuild && QFileInfo::exists(QStringLiteral("/usr/bin/setpriv"))) {
        QTemporaryDir open(QDir::tempPath() + QStringLiteral("/vantel-help-XXXXXX"));
        ::chmod(QFile::encodeName(open.path()).constData(), 0755);
        const QString program = open.filePath(QStringLiteral("vantel"));
        ASSERT_TRUE(QFile::copy(binary(), program));
        ::chmod(QFile::encodeName(program).constData(), 0755);
        QProcessEnvironment user = env;
        user.insert(QStringLiteral("HOME"), QStringLiteral("/nonexistent"));
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            user.remove(QLatin1String(name));
        for (const auto& [option, answer] : {std::pair{QStringLiteral("--help"), text.toLocal8Bit()},
                                             std::pair{QStringLiteral("--version"), QByteArrayLiteral("Vantel " VANTEL_VERSION "\n")}}) {
            QProcess asUser;
            asUser.setProcessEnvironment(user);
            asUser.setWorkingDirectory(QStringLiteral("/"));
            asUser.start(QStringLiteral("/usr/bin/setpriv"),
                         {QStringLiteral("--reuid=%1").arg(testsupport::ordinaryUid),
                          QStringLiteral("--regid=%1").arg(testsupport::ordinaryUid), QStringLiteral("--clear-groups"),
                          program, option});
            ASSERT_TRUE(asUser.waitForFinished(30000));
            EXPECT_EQ(asUser.exitCode(), 0) << option.toStdString() << ": " << asUser.readAllStandardError().toStdString();
            EXPECT_EQ(asUser.readAllStandardOutput(), answer) << option.toStdString();
        }
    }

    // Standard output closed: the answer is lost, and the caller must know.
    QProcess closed;
    closed.setProcessEnvironment(env);
    closed.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --help >&-"), binary()});
    ASSERT_TRUE(closed.waitForFinished(30000));
    EXPECT_NE(closed.exitCode(), 0);
}

// Asking a running app's program for help answers here and never reaches the running one.
TEST_F(LaunchTest, HelpBesideARunningAppAnswersWithoutHandingOver)
{
    start(first);
    ASSERT_TRUE(waitUntil([&] { return screen.windowShown(dashboard); }));
    screen.closeWindow(dashboard);
    ASSERT_TRUE(waitUntil([&] { return !screen.windowShown(dashboard); }));
    start(second, {QStringLiteral("--help")});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardOutput().startsWith("Usage: vantel"));
    // A hand-over would bring the dashboard back within moments.
    EXPECT_FALSE(waitUntil([&] { return screen.windowShown(dashboard); }, 2s));
    EXPECT_EQ(first.state(), QProcess::Running);
}

// The window manager shows the app's own icon on its windows and groups them with the desktop
// entry by their class.
TEST_F(LaunchTest, TheWindowsCarryTheAppsIconAndTheEntrysWindowClass)
{
    start(first);
    ASSERT_TRUE(waitUntil([&] { return screen.windowShown(dashboard); }));
    const QList<QImage> icons = screen.windowIcons(dashboard);
    ASSERT_FALSE(icons.isEmpty()) << "no _NET_WM_ICON on the dashboard";
    QList<QSize> sizes;
    for (const QImage& icon : icons)
        sizes.append(icon.size());
    for (const QSize wanted : {QSize(16, 16), QSize(32, 32), QSize(48, 48)})
        EXPECT_TRUE(sizes.contains(wanted)) << wanted.width();
    for (const QSize size : sizes)
        EXPECT_LE(size.width(), 128) << "every window carries each size to the X server";
    // Each is the keycap: clear corners, the keycap's colour beside the letter.
    for (const QImage& icon : icons) {
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << icon.width();
        EXPECT_EQ(icon.pixel(icon.width() / 5, icon.height() / 2), AppIcon::capColor) << icon.width();
    }

    QFile entry(testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/desktop/vantel.desktop.in"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QStringList wmClass = QString::fromUtf8(entry.readAll()).split(u'\n').filter(QStringLiteral("StartupWMClass="));
    ASSERT_EQ(wmClass.size(), 1);
    EXPECT_EQ(screen.windowClass(dashboard), (QStringList{QStringLiteral("vantel"), wmClass.first().section(u'=', 1)}));
}

// An icon theme that draws the app's icon its own way (found by the name the desktop entry gives)
// is the one the windows show.
TEST_F(LaunchTest, AThemesOwnDrawingOfTheIconIsTheWindowsIcon)
{
    const QString theme = home.path(QStringLiteral("data/icons/hicolor"));
    ASSERT_TRUE(QDir().mkpath(theme + QStringLiteral("/48x48/apps")));
    QFile index(theme + QStringLiteral("/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
    index.close();
    QImage restyled(48, 48, QImage::Format_ARGB32);
    restyled.fill(Qt::red);
    ASSERT_TRUE(restyled.save(theme + QStringLiteral("/48x48/apps/vantel.png")));

    start(first);
    ASSERT_TRUE(waitUntil([&] { return screen.windowShown(dashboard); }));
    const QList<QImage> icons = screen.windowIcons(dashboard);
    ASSERT_FALSE(icons.isEmpty());
    for (const QImage& icon : icons)
        EXPECT_EQ(icon.pixel(icon.width() / 5, icon.height() / 2), QColor(Qt::red).rgb()) << icon.width();
}

// "--portraits" with no folder after it is no command: the app starts as usual.
TEST_F(LaunchTest, PortraitsWithoutAFolderStartsTheApp)
{
    start(first, {QStringLiteral("--portraits")});
    EXPECT_TRUE(waitUntil([&] { return screen.windowShown(dashboard); }));
    EXPECT_EQ(first.state(), QProcess::Running);
}
