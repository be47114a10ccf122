#include "e2e/RunningApp.h"
#include "e2e/TrustedServer.h"

#include "support/FriendsServer.h"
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

using namespace e2e;

namespace {

const QString dashboardTitle = QStringLiteral("Vantel");

// The program with the tests' view probe loaded into it as a Qt plugin: it answers on the test's
// session bus with what of the window it shows reads cut, through the checks the offscreen tests
// make, and presses its buttons.
QProcessEnvironment withProbe(QProcessEnvironment environment)
{
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(VANTEL_PROBE_PLUGINS));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("vantelviewprobe"));
    return environment;
}

// The probe's answer to a call; an invalid variant when it gave none.
QVariant ask(const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("net.vantel.test.ViewProbe"), QStringLiteral("/probe"),
                                                       QStringLiteral("net.vantel.test.ViewProbe"), method);
    call.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() ? reply.arguments().first() : QVariant();
}
bool settled()
{
    return ask(QStringLiteral("Settled")).toBool();
}

// The probe's faults once what was asked has settled: the layout that follows a change and the
// card's coming in are done by the time they stop changing. The test's own server is answered
// meanwhile.
QStringList faults()
{
    QStringList last = ask(QStringLiteral("Faults")).toStringList();
    for (int i = 0; i < 20; ++i) {
        waitUntil([] { return false; }, std::chrono::milliseconds(100));
        QStringList now = ask(QStringLiteral("Faults")).toStringList();
        if (settled() && now == last)
            return now;
        last = std::move(now);
    }
    return last;
}

// The window given that size through the window manager, as a drag of its frame does.
bool resizeTo(const QString& display, Screen& screen, QSize size)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                           QStringLiteral("^Vantel$"), QStringLiteral("windowsize"),
                                           QString::number(size.width()), QString::number(size.height())});
    if (!tool.waitForStarted(5000) || !tool.waitForFinished(10000) || tool.exitCode() != 0)
        return false;
    return waitUntil([&] { return screen.windowSize(dashboardTitle) == size && settled(); });
}

bool writeSettings(const Home& home, const QJsonObject& settings)
{
    QDir().mkpath(home.path(QStringLiteral("config/Vantel")));
    QFile file(home.path(QStringLiteral("config/Vantel/defaults.json")));
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(settings).toJson()) > 0;
}

const QList<QSize> narrowSizes{QSize(800, 520), QSize(960, 540), QSize(1160, 840)};

// The real program under openbox on a desktop-sized private display.
class NarrowWindowTest : public OneApp {
protected:
    void start(const QString& language)
    {
        // As a user writes it by hand.
        ASSERT_TRUE(writeSettings(home, QJsonObject{{QStringLiteral("language"), language}}));
        launch(withProbe(home.environment()));
        ASSERT_TRUE(waitUntil([&] { return screen.windowShown(dashboardTitle); }));
        ASSERT_TRUE(waitUntil(settled)) << "the probe did not answer";
    }
    bool resizeTo(QSize size) { return ::resizeTo(xvfb.display(), screen, size); }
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
        for (const QSize size : narrowSizes) {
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

// A friend's panel, opened on the friends tab of the real program joined to the test server.
class NarrowFriendPanelTest : public TrustedServerApp {};

TEST_F(NarrowFriendPanelTest, AFriendsPanelOfTheRealWindowReadsWholeAtTheSizesTheWindowAllows)
{
    using namespace std::chrono_literals;
    testsupport::FriendsServer social{server, accounts, [] { return QDateTime::currentDateTimeUtc(); }};
    const QByteArray bo = accounts.add(QStringLiteral("bo"));
    testsupport::WindowManager openbox(xvfb.display());
    VANTEL_REQUIRE(openbox.started(), "openbox is not installed");
    ASSERT_TRUE(waitUntil([&] { return screen.windowManagerRuns(); }));
    ASSERT_TRUE(writeSettings(home, QJsonObject{{QStringLiteral("language"), QStringLiteral("en")},
                                                {QStringLiteral("primaryHost"), server.base() + u'/'}}));
    ASSERT_NO_FATAL_FAILURE(startTrusting(withProbe(home.environment())));
    ASSERT_TRUE(waitUntil([&] { return accounts.profiles() == 2; }, 30s)) << "the program did not join";
    QByteArray own;
    for (auto it = accounts.accounts().cbegin(); it != accounts.accounts().cend(); ++it)
        if (it.key() != bo)
            own = it.key();
    social.befriend(social.idOf(own), social.idOf(bo));
    // The server has the profile before the program has kept it: its token goes to the keyring
    // first, and only then is the profile saved. Stopped in between, the program would join anew
    // as somebody without friends.
    const auto savedMe = [&] {
        const QJsonObject entry = home.readJson(QStringLiteral("config/Vantel/defaults.json"))[QStringLiteral("friends")].toObject();
        const QJsonObject saved = QJsonDocument::fromJson(QByteArray::fromBase64(entry[QStringLiteral("data")].toString().toLatin1())).object();
        return saved[QStringLiteral("me")].toObject()[QStringLiteral("id")].toString();
    };
    ASSERT_TRUE(waitUntil([&] { return savedMe() == social.idOf(own); }, 30s)) << "the program did not keep its profile";
    // Started again, as from the friend's notification, on the friend's panel.
    app.kill();
    app.waitForFinished(3000);
    ASSERT_NO_FATAL_FAILURE(startTrusting(withProbe(home.environment()),
                                          {QStringLiteral("--tab"), QStringLiteral("friends"), QStringLiteral("--friend"), QStringLiteral("bo")}));
    ASSERT_TRUE(waitUntil([&] { return screen.windowShown(dashboardTitle) && settled(); }, 30s));
    // The panel opens once the friend, made on the server after the first start, has come from it:
    // under the sanitizers on a busy machine that has taken more than half a minute.
    ASSERT_TRUE(waitUntil([] { return ask(QStringLiteral("FriendPanelShown")).toBool(); }, 60s))
        << "the friend's panel did not open";
    for (const QSize size : narrowSizes) {
        const std::string at = QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString();
        ASSERT_TRUE(resizeTo(xvfb.display(), screen, size)) << at << ": xdotool did not resize the window";
        EXPECT_EQ(faults(), QStringList()) << at;
        if (size.width() == 960) {
            EXPECT_TRUE(ask(QStringLiteral("RevealFriendPanel")).toBool());
            waitUntil([] { return false; }, 300ms);
            EXPECT_TRUE(screen.windowImage(dashboardTitle)
                            .save(testsupport::TestEnvironment::galleryFolder() + QStringLiteral("/dashboard-window-960x540-friend-panel.png")));
        }
    }
}

} // namespace
