#include "e2e/RunningApp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <csignal>

using namespace e2e;

namespace {

class RunningAppTest : public OneApp {
protected:
    void start()
    {
        launch(home.environment());
        ASSERT_TRUE(waitUntil([&] { return screen.windowShown(QStringLiteral("Vantel")); }));
    }
    void quit()
    {
        ASSERT_TRUE(testsupport::signalChild(app, SIGTERM)) << "the app had already ended";
        ASSERT_TRUE(app.waitForFinished(30000));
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
        tool.waitForFinished(30000);
        return tool.exitCode();
    }
    static qint64 sum(const QJsonValue& cells)
    {
        qint64 total = 0;
        for (const QJsonValue& v : cells.toArray())
            total += v.toInteger();
        return total;
    }
    struct Totals {
        qint64 madeUp = 0, typed = 0, left = 0, right = 0;
    };
    // Over every day the file holds.
    static Totals totals(const QJsonObject& days)
    {
        Totals t;
        for (const QJsonValue& value : days) {
            const QJsonObject day = value.toObject();
            t.madeUp += day[QStringLiteral("madeUp")].toInteger();
            t.typed += sum(day[QStringLiteral("hours")]);
            t.left += sum(day[QStringLiteral("leftClicks")]);
            t.right += sum(day[QStringLiteral("rightClicks")]);
        }
        return t;
    }
};

} // namespace

TEST_F(RunningAppTest, TypedKeysAndClicksReachTodaysDayFileAtQuit)
{
    start();
    // The heartbeat starts the capture soon after launch; type only once it listens.
    ASSERT_TRUE(waitUntil([&] { return capturing(app); }));
    ASSERT_EQ(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("hello")}), 0);
    ASSERT_EQ(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+c")}), 0);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(xdotool({QStringLiteral("click"), QStringLiteral("1")}), 0);
    ASSERT_EQ(xdotool({QStringLiteral("click"), QStringLiteral("3")}), 0);

    // xdotool types through the XTEST device: every press counts as posted by another program,
    // none as the user's own: h e l l o, then Ctrl going down and C. The day is whichever the file
    // holds (the test may run across midnight).
    const auto expected = [&](const QJsonObject& today) {
        const Totals got = totals(today);
        return got.madeUp == 7 && got.typed == 0 && got.left == 3 && got.right == 1;
    };
    // Clicks reach the day with the heartbeat that reads them: wait until a periodic save shows them
    // all, so the quit below has nothing left that it could miss.
    EXPECT_TRUE(waitUntil([&] { return expected(home.readJson(QStringLiteral("data/Vantel/today.json"))); },
                          std::chrono::seconds(40)));
    quit();

    const QJsonObject today = home.readJson(QStringLiteral("data/Vantel/today.json"));
    ASSERT_FALSE(today.isEmpty()) << "no today.json";
    const Totals got = totals(today);
    EXPECT_EQ(got.madeUp, 7) << QJsonDocument(today).toJson().toStdString();
    EXPECT_EQ(got.typed, 0);
    EXPECT_EQ(got.left, 3);
    EXPECT_EQ(got.right, 1);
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
    const QJsonObject first = home.readJson(QStringLiteral("config/Vantel/defaults.json"));
    EXPECT_DOUBLE_EQ(first[QStringLiteral("mutedUntil")][QStringLiteral("double")].toDouble(), until);
    EXPECT_TRUE(first.contains(QStringLiteral("fatigue"))) << QJsonDocument(first).toJson().toStdString();
    const double saved = first[QStringLiteral("fatigueSaved")][QStringLiteral("double")].toDouble();
    EXPECT_GT(saved, until - 3700);

    start();
    quit();
    const QJsonObject second = home.readJson(QStringLiteral("config/Vantel/defaults.json"));
    EXPECT_DOUBLE_EQ(second[QStringLiteral("mutedUntil")][QStringLiteral("double")].toDouble(), until);
    EXPECT_GE(second[QStringLiteral("fatigueSaved")][QStringLiteral("double")].toDouble(), saved);
}
