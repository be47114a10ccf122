// Quitting the real program while something for the server still waits: the program, joined to a
// test server in this process, is quit by its own quit path (SIGTERM, which it takes as the user's
// quit), and the server must have what waited by the time the program is gone.
//
// The program trusts the test server as e2e/TrustedServer.h has it.
#include "e2e/TrustedServer.h"
#include "platform/linux/SecretKeychain.h"
#include "support/FriendsServer.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

// Last: the X headers define names that Qt uses.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

namespace quittest {

using namespace e2e;

// Reading the widgets over the accessibility bus takes seconds on a busy machine.
constexpr std::chrono::seconds settleTime{30};
// What friends see waits this long after the last change before it is sent.
constexpr std::chrono::milliseconds choiceSettles{2000};
// The quit may wait up to 2 s for the server; the program's own ending took up to 3 s more on a
// machine loaded with the rest of the suite.
constexpr std::chrono::milliseconds quitTakes{5000};

// The editor of what friends see is this wide.
constexpr int editorWidth = 320;

class QuitTest : public TrustedServerApp {
protected:
    // A member on this computer: the server's token in the keyring, the server as the primary host
    // and the profile as the last run left it, sharing only today's keys.
    void join()
    {
        const QByteArray token = accounts.add(QStringLiteral("Ada"));
        platform::native::SecretKeychain keychain;
        std::optional<bool> stored;
        keychain.write(QStringLiteral("com.tesk.Vantel.friends"), QStringLiteral("token"), token,
                       [&](bool ok) { stored = ok; });
        ASSERT_TRUE(waitUntil([&] { return stored.has_value(); }));
        ASSERT_TRUE(*stored) << "the keyring did not take the token";

        const QJsonObject defaults =
            testsupport::AccountServer::memberDefaults(server.base(), accounts.profile(token));
        ASSERT_TRUE(QDir().mkpath(home.path(QStringLiteral("config/Vantel"))));
        QFile file(home.path(QStringLiteral("config/Vantel/defaults.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_GT(file.write(QJsonDocument(defaults).toJson()), 0);
    }

    // Starts the program on its friends tab, in a mount namespace where the system's certificate
    // folder holds only the test server's authority.
    void start()
    {
        QProcessEnvironment environment = home.environment();
        AccessibilityBus::publishFrom(environment);
        startTrusting(environment, {QStringLiteral("--tab"), QStringLiteral("friends")});
    }

    // The first showing node that `match` takes, once one shows; -1 when none did in time.
    int waitFor(std::optional<AccessibleTree>& reading, const std::function<bool(const AccessibleTree::Node&)>& match)
    {
        int found = -1;
        waitUntil([&] {
            reading.emplace(tree());
            found = reading->find([&](const AccessibleTree::Node& node) { return node.showing && match(node); });
            return found >= 0;
        }, settleTime);
        return found;
    }
    void press(KeySym key)
    {
        const KeyCode code = XKeysymToKeycode(pointer, key);
        XTestFakeKeyEvent(pointer, code, True, CurrentTime);
        XTestFakeKeyEvent(pointer, code, False, CurrentTime);
        XSync(pointer, False);
    }
    // Whether a popup of the given width shows: an override-redirect window on the screen.
    bool popupShows(int width)
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(pointer, DefaultRootWindow(pointer), &root, &parent, &children, &count))
            return false;
        bool shows = false;
        for (unsigned int i = 0; i < count && !shows; ++i) {
            XWindowAttributes attributes{};
            shows = XGetWindowAttributes(pointer, children[i], &attributes) && attributes.map_state == IsViewable
                && attributes.override_redirect && attributes.width == width;
        }
        if (children)
            XFree(children);
        return shows;
    }
    // What the defaults file says friends see, as it is on disk now.
    QString friendsSee() const
    {
        const QJsonValue value = home.readJson(QStringLiteral("config/Vantel/defaults.json")).value(QStringLiteral("friendsSee"));
        return value.isObject() ? value.toObject().value(QStringLiteral("string")).toString() : value.toString();
    }
    // The shared numbers the server got that show a kind.
    bool serverShows(const QString& kind) const
    {
        for (const QJsonObject& body : accounts.stats)
            if (body.value(QStringLiteral("shared")).toObject().contains(kind))
                return true;
        return false;
    }

    testsupport::FriendsServer friendsServer{server, accounts, [] { return QDateTime::currentDateTime(); }};
};

// The user turns on one more kind of numbers for friends and quits before the change is sent:
// the server has it once the program has ended, and the program ends cleanly and promptly.
TEST_F(QuitTest, AShareChoiceStillWaitingReachesTheServerBeforeTheProgramEnds)
{
    ASSERT_NO_FATAL_FAILURE(join());
    ASSERT_NO_FATAL_FAILURE(start());
    // Joined: the first round sends today's numbers as the last run's choice has them.
    ASSERT_TRUE(waitUntil([&] { return serverShows(QStringLiteral("keys")); }, settleTime))
        << "the program sent no numbers to the test server";
    ASSERT_FALSE(serverShows(QStringLiteral("active")));

    std::optional<AccessibleTree> reading;
    const int eye = waitFor(reading, [](const AccessibleTree::Node& node) {
        return node.role == QLatin1String("push button") && node.name.startsWith(QLatin1String("your friends see "));
    });
    ASSERT_GE(eye, 0) << "the own card's button for what friends see did not show\n" << reading->text().toStdString();
    click(reading->extents(eye).center());
    ASSERT_TRUE(waitUntil([&] { return popupShows(editorWidth); }, settleTime)) << "the editor of what friends see did not open";
    // The editor is a popup, which the accessibility bus does not publish; the keyboard reaches its
    // switches in their order: today's keys, then time at the computer.
    waitUntil([] { return false; }, std::chrono::milliseconds(500));  // the popup takes the keyboard
    press(XK_Tab);
    press(XK_Tab);

    // The switch turned on, seen in the defaults file the program writes on its next turn, and the
    // quit right after: well within the wait before the change is sent.
    QElapsedTimer sinceSwitch;
    sinceSwitch.start();
    press(XK_space);
    ASSERT_TRUE(waitUntil([&] { return friendsSee().contains(QLatin1String("active")); }, choiceSettles / 2))
        << "the switch did not change the choice in time: " << friendsSee().toStdString();
    ASSERT_TRUE(testsupport::signalChild(app, SIGTERM)) << "the program had already ended";
    QElapsedTimer sinceQuit;
    sinceQuit.start();
    ASSERT_LT(sinceSwitch.elapsed(), choiceSettles.count()) << "the quit came too late to find the change waiting";
    ASSERT_FALSE(serverShows(QStringLiteral("active"))) << "the change was sent before the quit";

    ASSERT_TRUE(waitUntil([&] { return app.state() == QProcess::NotRunning; }, std::chrono::seconds(30)))
        << "the program did not end";
    const qint64 took = sinceQuit.elapsed();
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
    EXPECT_LT(took, quitTakes.count()) << "the quit took " << took << " ms";
    // A request the program sent before it went may still wait in this end's socket.
    EXPECT_TRUE(waitUntil([&] { return serverShows(QStringLiteral("active")); }, std::chrono::seconds(1)))
        << "the choice waiting at the quit never reached the server; the program said:\n"
        << app.readAllStandardError().right(4000).toStdString();
    EXPECT_TRUE(serverShows(QStringLiteral("keys")));
}

} // namespace quittest
