// The X server going away under the running program (a crashed server, a logout that takes the
// display before the session's signal, a closed remote session): the program ends as a quit does,
// with what it counted saved.
#include "e2e/RunningApp.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace displaylosstest {

using namespace e2e;

// No test-side connection to the server, which would end this process when the server goes.
class DisplayLossTest : public ::testing::Test {
protected:
    void SetUp() override { VANTEL_REQUIRE(xvfb.isRunning(), "Xvfb did not start"); }
    void TearDown() override
    {
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished(3000);
        }
    }
    bool type(const QString& text)
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), xvfb.display());
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
        return tool.waitForFinished(30000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }
    // The presses of today's file that came through the XTEST device, over every day it holds.
    qint64 savedPresses() const
    {
        qint64 total = 0;
        for (const QJsonValue& day : home.readJson(QStringLiteral("data/Vantel/today.json")))
            total += day.toObject()[QStringLiteral("madeUp")].toInteger();
        return total;
    }

    testsupport::Xvfb xvfb{QStringLiteral("1366x768")};
    Home home{xvfb.display()};
    QProcess app;
};

TEST_F(DisplayLossTest, TheServerGoingAwayEndsTheProgramAsAQuitWithTheDaySaved)
{
    app.setProcessEnvironment(home.environment());
    testsupport::endWithThisProcess(app);
    app.start(binary(), {QStringLiteral("--tab"), QStringLiteral("time")});
    ASSERT_TRUE(app.waitForStarted(5000));
    ASSERT_TRUE(waitUntil([&] { return capturing(app); }));

    // Typed until a moment passes with the presses counted but not yet on disk, so that only the
    // ending can save them (the program also saves every quarter of a minute).
    qint64 typed = 0;
    bool unsaved = false;
    for (int round = 0; round < 4 && !unsaved; ++round) {
        ASSERT_TRUE(type(QStringLiteral("hello"))) << "xdotool";
        typed += 5;
        std::this_thread::sleep_for(std::chrono::seconds(1));  // the capture hands them to the day
        unsaved = savedPresses() < typed;
    }
    ASSERT_TRUE(unsaved) << "every round was saved before the server could go";

    xvfb.kill();
    ASSERT_TRUE(app.waitForFinished(30000)) << "the program still runs without its display";
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0) << app.readAllStandardError().toStdString();
    EXPECT_EQ(savedPresses(), typed);
}

} // namespace displaylosstest
