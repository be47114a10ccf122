// Runs on a private session bus (dbus-run-session), where this test itself serves
// org.freedesktop.Notifications as a desktop's notification daemon would.
#include "platform/linux/DBusNotifications.h"
#include "support/NotificationServer.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <gtest/gtest.h>

using platform::Notifications;
using platform::native::DBusNotifications;

namespace {

using Daemon = testsupport::NotificationServer;
using testsupport::waitUntil;

class NotificationsOnABus : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto bus = QDBusConnection::sessionBus();
        ASSERT_TRUE(bus.isConnected()) << "needs a session bus: run under dbus-run-session";
    }
    void serve() { ASSERT_TRUE(daemon.serve()); }
    void TearDown() override { daemon.stop(); }
    Daemon daemon;
};

} // namespace

TEST_F(NotificationsOnABus, WithoutAServiceNothingIsAuthorizedAndAPostIsDenied)
{
    DBusNotifications notifier;
    std::optional<Notifications::Authorization> auth;
    notifier.authorization([&](Notifications::Authorization a) { auth = a; });
    ASSERT_TRUE(waitUntil([&] { return auth.has_value(); }));
    EXPECT_EQ(*auth, Notifications::Authorization::denied);

    std::optional<Notifications::Outcome> outcome;
    notifier.post({QStringLiteral("break"), QStringLiteral("t"), QStringLiteral("b"), {}, true},
                  [&](Notifications::Outcome o) { outcome = o; });
    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(*outcome, Notifications::Outcome::denied);
}

TEST_F(NotificationsOnABus, PostsPlainTextWithAPictureReplacesByIdentifierAndReportsClicks)
{
    serve();
    DBusNotifications notifier;
    QImage picture(8, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);

    std::optional<Notifications::Outcome> outcome;
    notifier.post({QStringLiteral("break"), QStringLiteral("time for a break"), QStringLiteral("<b>Ada</b> & co"),
                   picture, true},
                  [&](Notifications::Outcome o) { outcome = o; });
    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(*outcome, Notifications::Outcome::sent);
    ASSERT_EQ(daemon.calls.size(), 1);
    const Daemon::Call& call = daemon.calls.first();
    EXPECT_EQ(call.summary, QStringLiteral("time for a break"));
    EXPECT_EQ(call.body, QStringLiteral("&lt;b&gt;Ada&lt;/b&gt; &amp; co"));  // the daemon reads markup
    EXPECT_EQ(call.replaces, 0u);
    // The desktop finds the app's name and icon through its entry, vantel.desktop, and servers that
    // read only the icon's name find the same one.
    EXPECT_EQ(call.appName, QStringLiteral("Vantel"));
    EXPECT_EQ(call.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("vantel"));
    EXPECT_EQ(call.appIcon, QStringLiteral("vantel"));
    const Daemon::ImageHint image = Daemon::imageHint(call.hints.value(QStringLiteral("image-data")));
    EXPECT_EQ(image.width, 8);
    EXPECT_EQ(image.height, 4);
    EXPECT_EQ(image.channels, 4);
    EXPECT_EQ(image.data.size(), image.rowStride * image.height);

    outcome.reset();
    notifier.post({QStringLiteral("break"), QStringLiteral("again"), QStringLiteral("body"), {}, true},
                  [&](Notifications::Outcome o) { outcome = o; });
    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    ASSERT_EQ(daemon.calls.size(), 2);
    EXPECT_EQ(daemon.calls.at(1).replaces, 42u);  // the same identifier replaces the earlier one

    QString clicked;
    QObject::connect(&notifier, &Notifications::activated, [&](const QString& id) { clicked = id; });
    daemon.invoke(42);
    daemon.invoke(7);  // not ours
    ASSERT_TRUE(waitUntil([&] { return !clicked.isEmpty(); }));
    EXPECT_EQ(clicked, QStringLiteral("break"));
}

// Version 1.1 of the protocol named the picture's hint "image_data"; later ones "image-data".
TEST_F(NotificationsOnABus, ThePictureGoesUnderTheHintNameTheServerKnows)
{
    serve();
    daemon.specVersion = QStringLiteral("1.1");
    DBusNotifications notifier;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    std::optional<Notifications::Outcome> outcome;
    notifier.post({QStringLiteral("eyes"), QStringLiteral("boo"), QStringLiteral("look away"), picture, true},
                  [&](Notifications::Outcome o) { outcome = o; });
    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    ASSERT_EQ(daemon.calls.size(), 1);
    const QVariantMap& hints = daemon.calls.first().hints;
    EXPECT_FALSE(hints.contains(QStringLiteral("image-data")));
    const QImage sent = Daemon::picture(hints.value(QStringLiteral("image_data")));
    ASSERT_EQ(sent.size(), QSize(4, 4));
    EXPECT_EQ(sent.pixelColor(0, 0), QColor(Qt::blue));

    for (const char* version : {"1.2", "", "1.0"})
        EXPECT_EQ(DBusNotifications::imageHint(QString::fromLatin1(version)), QStringLiteral("image-data")) << version;
    EXPECT_EQ(DBusNotifications::imageHint(QStringLiteral("1.1")), QStringLiteral("image_data"));
}

TEST(NotifierText, BodyIsEscapedOnlyWhereTheServiceReadsMarkup)
{
    EXPECT_EQ(DBusNotifications::bodyText(QStringLiteral("a<b>&"), true), QStringLiteral("a&lt;b&gt;&amp;"));
    EXPECT_EQ(DBusNotifications::bodyText(QStringLiteral("a<b>&"), false), QStringLiteral("a<b>&"));
}

