#include "e2e/RunningApp.h"

#include "support/TestEnvironment.h"
#include "support/WindowManager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace e2e;

namespace {

const QString dashboardTitle = QStringLiteral("Vantel");

// The real program under openbox on a desktop-sized private display, with the tests' view probe
// loaded into it as a Qt plugin: it answers on the test's session bus with what of the window it
// shows reads cut, through the checks the offscreen tests make, and presses its buttons.
class NarrowWindowTest : public OneApp {
protected:
    // The probe's answer to a call; an invalid variant when it gave none.
    static QVariant ask(const QString& method, const QVariantList& arguments = {})
    {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("net.vantel.test.ViewProbe"), QStringLiteral("/probe"),
                                                           QStringLiteral("net.vantel.test.ViewProbe"), method);
        call.setArguments(arguments);
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
        return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() ? reply.arguments().first() : QVariant();
    }
    static bool settled() { return ask(QStringLiteral("Settled")).toBool(); }

    void start(const QString& language)
    {
        QDir().mkpath(home.path(QStringLiteral("config/Vantel")));
        QFile file(home.path(QStringLiteral("config/Vantel/defaults.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // As a user writes it by hand.
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("language"), language}}).toJson());
        file.close();
        QProcessEnvironment environment = home.environment();
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(VANTEL_PROBE_PLUGINS));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("vantelviewprobe"));
        launch(environment);
        ASSERT_TRUE(waitUntil([&] { return screen.windowShown(dashboardTitle); }));
        ASSERT_TRUE(waitUntil(settled)) << "the probe did not answer";
    }

    // The window given that size through the window manager, as a drag of its frame does.
    bool resizeTo(QSize size)
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), xvfb.display());
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                               QStringLiteral("^Vantel$"), QStringLiteral("windowsize"),
                                               QString::number(size.width()), QString::number(size.height())});
        if (!tool.waitForStarted(5000) || !tool.waitForFinished(10000) || tool.exitCode() != 0)
            return false;
        return waitUntil([&] { return screen.windowSize(dashboardTitle) == size && settled(); });
    }

    // The probe's faults once what was asked has settled: the layout that follows a change and the
    // card's coming in are done by the time they stop changing.
    static QStringList faults()
    {
        QStringList last = ask(QStringLiteral("Faults")).toStringList();
        for (int i = 0; i < 20; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            QStringList now = ask(QStringLiteral("Faults")).toStringList();
            if (settled() && now == last)
                return now;
            last = std::move(now);
        }
        return last;
    }
};

using testsupport::WindowManager;

TEST_F(NarrowWindowTest, EveryTabAndCardOfTheRealWindowReadsWholeAtTheSizesTheWindowAllows)
{
    WindowManager openbox(xvfb.display());
    VANTEL_REQUIRE(openbox.started(), "openbox is not installed");
    ASSERT_TRUE(waitUntil([&] { return screen.windowManagerRuns(); }));
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("ru"), QStringLiteral("ar")}) {
        start(language);
        if (HasFatalFailure())
            return;
        for (const QSize size : {QSize(800, 520), QSize(960, 540), QSize(1160, 840)}) {
            const std::string at = QStringLiteral("%1 %2x%3").arg(language).arg(size.width()).arg(size.height()).toStdString();
            ASSERT_TRUE(resizeTo(size)) << at << ": xdotool did not resize the window";
            const QString name = QStringLiteral("%1/dashboard-window-%2x%3-%4")
                                     .arg(testsupport::TestEnvironment::galleryFolder())
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(language);
            for (const QString& tab : {QStringLiteral("activity"), QStringLiteral("keys"), QStringLiteral("time"), QStringLiteral("friends")}) {
                ASSERT_TRUE(ask(QStringLiteral("Select"), {tab}).toBool()) << at;
                EXPECT_EQ(faults(), QStringList()) << at << " tab " << tab.toStdString();
                if (size.width() == 960) {
                    EXPECT_TRUE(screen.windowImage(dashboardTitle).save(name + QStringLiteral("-%1.png").arg(tab)));
                }
            }
            // The your-mascot card behind the points button, and the settings card behind the gear.
            for (const QString& button : {QStringLiteral("points"), QStringLiteral("gear")}) {
                ASSERT_TRUE(ask(QStringLiteral("Press"), {button}).toBool()) << at << " " << button.toStdString();
                ASSERT_TRUE(waitUntil([] { return ask(QStringLiteral("CardOpen")).toBool() && settled(); }))
                    << at << " " << button.toStdString();
                EXPECT_EQ(faults(), QStringList()) << at << " card " << button.toStdString();
                if (size.width() == 960) {
                    EXPECT_TRUE(screen.windowImage(dashboardTitle).save(name + QStringLiteral("-%1-card.png").arg(button)));
                }
                ASSERT_TRUE(ask(QStringLiteral("Press"), {QStringLiteral("close")}).toBool()) << at;
                ASSERT_TRUE(waitUntil([] { return !ask(QStringLiteral("CardOpen")).toBool() && settled(); })) << at;
            }
        }
        app.kill();
        app.waitForFinished(3000);
    }
}

} // namespace
