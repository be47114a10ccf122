#include "e2e/RunningApp.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <csignal>

using namespace e2e;
using namespace std::chrono_literals;

namespace {

const QString dashboard = QStringLiteral("Vantel");

class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(xvfb.isRunning()) << "Xvfb did not start";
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
    ASSERT_TRUE(second.waitForFinished(6000));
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
    ASSERT_TRUE(first.waitForFinished(10000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);

    // With the lock released, the next launch runs itself instead of handing over: its own
    // dashboard comes up while it keeps running.
    start(second);
    EXPECT_TRUE(waitUntil([&] { return screen.windowShown(dashboard); }));
    EXPECT_EQ(second.state(), QProcess::Running);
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
    ASSERT_TRUE(catalog.waitForFinished(10000));
    EXPECT_EQ(catalog.exitCode(), 0);
    const QByteArray out = catalog.readAllStandardOutput();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_TRUE(doc.object().contains(QStringLiteral("items")));
    EXPECT_FALSE(out.endsWith("\n\n"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("p"))));  // --catalog wins

    QProcess portraits;
    portraits.setProcessEnvironment(env);
    portraits.setWorkingDirectory(dir.path());
    portraits.start(binary(), {QStringLiteral("--portraits"), QStringLiteral("faces")});
    ASSERT_TRUE(portraits.waitForFinished(10000));
    EXPECT_EQ(portraits.exitCode(), 0);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("faces"))).isDir());  // relative to the working folder
}
