#include "e2e/RunningApp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <csignal>

using namespace e2e;

namespace {

class RunningAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(xvfb.isRunning()) << "Xvfb did not start";
        ASSERT_TRUE(screen.isOpen());
    }
    void TearDown() override
    {
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished(3000);
        }
    }
    void start()
    {
        app.setProcessEnvironment(home.environment());
        testsupport::endWithThisProcess(app);
        app.start(binary(), {});
        ASSERT_TRUE(app.waitForStarted(5000));
        ASSERT_TRUE(waitUntil([&] { return screen.windowShown(QStringLiteral("Vantel")); }));
    }
    void quit()
    {
        ::kill(pid_t(app.processId()), SIGTERM);
        ASSERT_TRUE(app.waitForFinished(10000));
        ASSERT_EQ(app.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(app.exitCode(), 0);
    }
    int xdotool(const QStringList& arguments)
    {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), xvfb.display());
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(10000);
        return tool.exitCode();
    }
    QJsonObject readJson(const QString& relative)
    {
        QFile file(home.path(relative));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }
    static qint64 sum(const QJsonValue& cells)
    {
        qint64 total = 0;
        for (const QJsonValue& v : cells.toArray())
            total += v.toInteger();
        return total;
    }

    testsupport::Xvfb xvfb;
    Screen screen{xvfb.display()};
    Home home{xvfb.display()};
    QProcess app;
};

} // namespace

TEST_F(RunningAppTest, TypedKeysAndClicksReachTodaysDayFileAtQuit)
{
    start();
    // The heartbeat starts the capture within two seconds of launch; wait for it before typing.
    QThread::msleep(3000);
    ASSERT_EQ(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("hello")}), 0);
    ASSERT_EQ(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+c")}), 0);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(xdotool({QStringLiteral("click"), QStringLiteral("1")}), 0);
    ASSERT_EQ(xdotool({QStringLiteral("click"), QStringLiteral("3")}), 0);
    QThread::msleep(1500);  // at least one tick reads the clicks
    quit();

    const QJsonObject today = readJson(QStringLiteral("data/Vantel/today.json"));
    ASSERT_FALSE(today.isEmpty()) << "no today.json";
    const QString key = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd"));
    const QJsonObject day = today.contains(key) ? today[key].toObject() : today;
    // xdotool types through the XTEST device: every press counts as posted by another program,
    // none as the user's own: h e l l o, then Ctrl going down and C.
    EXPECT_EQ(day[QStringLiteral("madeUp")].toInteger(), 7) << QJsonDocument(day).toJson().toStdString();
    EXPECT_EQ(sum(day[QStringLiteral("hours")]), 0);
    EXPECT_EQ(sum(day[QStringLiteral("leftClicks")]), 3);
    EXPECT_EQ(sum(day[QStringLiteral("rightClicks")]), 1);
}

TEST_F(RunningAppTest, MuteAndTirednessSurviveATerminationAndANewStart)
{
    // A mute an hour from now, set before the app starts (seconds since 2001-01-01 UTC).
    const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    const double until = double(reference.secsTo(QDateTime::currentDateTimeUtc())) + 3600.0;
    QDir().mkpath(home.path(QStringLiteral("config/Vantel")));
    {
        QFile file(home.path(QStringLiteral("config/Vantel/defaults.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("mutedUntil"), QJsonObject{{QStringLiteral("double"), until}}},
                                             {QStringLiteral("mutedSince"), QJsonObject{{QStringLiteral("double"), until - 3700}}}})
                       .toJson());
    }
    start();
    quit();
    const QJsonObject first = readJson(QStringLiteral("config/Vantel/defaults.json"));
    EXPECT_DOUBLE_EQ(first[QStringLiteral("mutedUntil")][QStringLiteral("double")].toDouble(), until);
    EXPECT_TRUE(first.contains(QStringLiteral("fatigue"))) << QJsonDocument(first).toJson().toStdString();
    const double saved = first[QStringLiteral("fatigueSaved")][QStringLiteral("double")].toDouble();
    EXPECT_GT(saved, until - 3700);

    start();
    quit();
    const QJsonObject second = readJson(QStringLiteral("config/Vantel/defaults.json"));
    EXPECT_DOUBLE_EQ(second[QStringLiteral("mutedUntil")][QStringLiteral("double")].toDouble(), until);
    EXPECT_GE(second[QStringLiteral("fatigueSaved")][QStringLiteral("double")].toDouble(), saved);
}
