// The real program as most users run it: a fresh home, no server, so no deck ever dealt, on a
// private X server and the test's private session bus, where the test serves the desktop's
// notification service. Typing through XTEST brings tiredness to the break threshold (the break
// length set to one minute in the settings file, as a user may write it by hand), and the break
// reminder reaches the service in the program's own words, with the mascot's picture.
#include "e2e/RunningApp.h"
#include "support/NotificationServer.h"
#include "support/OwnLines.h"
#include "text/Words.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <gtest/gtest.h>

namespace reminderstest {

using namespace e2e;
using namespace std::chrono_literals;

class RemindersTest : public OneApp {
protected:
    void TearDown() override
    {
        OneApp::TearDown();
        if (keys)
            XCloseDisplay(keys);
        notifications.stop();
    }

    void run(Language language)
    {
        ASSERT_TRUE(notifications.serve()) << "the test's bus has a notification service already";
        QProcessEnvironment environment = home.environment();
        const QString config = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
        ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/Vantel")));
        QFile settings(config + QStringLiteral("/Vantel/defaults.json"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        // No bedtime nudge: past midnight one would come first, and hold the break half an hour.
        settings.write(QStringLiteral(R"({"language": "%1", "breakMinutes": 1, "bedtimeReminders": false})")
                           .arg(language.rawValue())
                           .toUtf8());
        settings.close();
        launch(environment);
        ASSERT_TRUE(waitUntil([&] { return capturing(app); }, 30s)) << "the program never listened to the keys";

        keys = XOpenDisplay(xvfb.display().toLocal8Bit().constData());
        ASSERT_TRUE(keys);
        const KeyCode shift = XKeysymToKeycode(keys, XK_Shift_L);
        // A key every half second, as someone at work types, until the reminder comes or time is up.
        QElapsedTimer typing;
        typing.start();
        const auto breakLine = [&](const auto& call) {
            return isOwnNudgeLine(call.body, language, {"tired", "fried", "beyond"});
        };
        const auto broke = [&] { return std::any_of(notifications.calls.begin(), notifications.calls.end(), breakLine); };
        while (!broke() && typing.elapsed() < 240'000) {
            XTestFakeKeyEvent(keys, shift, True, CurrentTime);
            XTestFakeKeyEvent(keys, shift, False, CurrentTime);
            XSync(keys, False);
            waitUntil([] { return false; }, 500ms);
        }
        QStringList bodies;
        for (const auto& call : notifications.calls)
            bodies.append(call.summary + QStringLiteral(": ") + call.body);
        ASSERT_TRUE(broke()) << "no break reminder in " << typing.elapsed() / 1000 << " s of typing: "
                             << bodies.join(QStringLiteral(" | ")).toStdString();
        const auto call = *std::find_if(notifications.calls.begin(), notifications.calls.end(), breakLine);
        EXPECT_EQ(call.summary, QStringLiteral("razare"));
        const QImage picture = testsupport::NotificationServer::picture(call.hints.value(QStringLiteral("image-data")));
        EXPECT_EQ(picture.size(), QSize(256, 256));
        EXPECT_NE(picture.pixelColor(128, 128), picture.pixelColor(0, 0));  // a mascot on its ground
        qInfo().noquote() << language.rawValue() << "after" << typing.elapsed() / 1000 << "s:" << call.body;
    }

    testsupport::NotificationServer notifications;
    Display* keys = nullptr;
};

TEST_F(RemindersTest, ABreakReminderInEnglish)
{
    run(Language::english);
}

TEST_F(RemindersTest, ABreakReminderInGerman)
{
    run(Language::german);
}

} // namespace reminderstest
