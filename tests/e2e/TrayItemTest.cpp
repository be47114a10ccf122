#include "e2e/RunningApp.h"

#include "activity/KeyStore.h"
#include "platform/linux/SystemClock.h"
#include "support/StatusNotifierWatcher.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");

// The real program beside a tray host of the test's own, on a day that already holds 12,345 presses.
class TrayItemTest : public OneApp {
protected:
    void SetUp() override
    {
        OneApp::SetUp();
        ASSERT_TRUE(watcher.isServing()) << "no private session bus for the tray host";
        const platform::native::SystemClock clock;
        KeyStore store(home.path(QStringLiteral("data/Vantel/days.json")), clock);
        std::vector<KeyMonitor::Press> presses(12345, KeyMonitor::Press{clock.now().toMSecsSinceEpoch(), 0, 0, false});
        store.record(std::span<const KeyMonitor::Press>(presses.data(), presses.size()), clock.now());
        ASSERT_TRUE(store.save());
    }

    QDBusMessage callItem(const QString& method, const QVariantList& arguments, const QString& interface = itemInterface)
    {
        const auto& item = watcher.registered().constLast();
        QDBusMessage call = QDBusMessage::createMethodCall(item.service, item.path, interface, method);
        call.setArguments(arguments);
        return QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    }
    // The tooltip's title and text, as a tray host reads them.
    QString toolTip()
    {
        const QDBusMessage reply = callItem(QStringLiteral("Get"), {itemInterface, QStringLiteral("ToolTip")},
                                            QStringLiteral("org.freedesktop.DBus.Properties"));
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        const QDBusArgument tip = qvariant_cast<QDBusVariant>(reply.arguments().first()).variant().value<QDBusArgument>();
        QString icon, title, text;
        tip.beginStructure();
        tip >> icon;
        tip.beginArray();
        while (!tip.atEnd()) {
            int w = 0, h = 0;
            QByteArray data;
            tip.beginStructure();
            tip >> w >> h >> data;
            tip.endStructure();
        }
        tip.endArray();
        tip >> title >> text;
        tip.endStructure();
        return title + QLatin1Char('|') + text;
    }

    testsupport::StatusNotifierWatcher watcher;
};

TEST_F(TrayItemTest, RegistersShowsTheCountAndOpensThePanelAndTheDashboard)
{
    launch(home.environment());
    ASSERT_TRUE(waitUntil([&] { return !watcher.registered().isEmpty(); })) << "the item never registered";
    EXPECT_TRUE(waitUntil([&] { return toolTip().contains(QStringLiteral("12,345")); })) << toolTip().toStdString();

    // The dashboard opens at launch; closed, it comes back with a click on the item.
    ASSERT_TRUE(waitUntil([&] { return screen.windowShown(QStringLiteral("Vantel")); }));
    screen.closeWindow(QStringLiteral("Vantel"));
    ASSERT_TRUE(waitUntil([&] { return !screen.windowShown(QStringLiteral("Vantel")); }));

    callItem(QStringLiteral("ContextMenu"), {0, 0});
    EXPECT_TRUE(waitUntil([&] { return screen.windowShown(QStringLiteral("Vantel panel")); }));
    const QSize panel = screen.windowSize(QStringLiteral("Vantel panel"));
    EXPECT_EQ(panel.width(), 300);

    callItem(QStringLiteral("Activate"), {0, 0});
    EXPECT_TRUE(waitUntil([&] { return screen.windowShown(QStringLiteral("Vantel")); }));
    EXPECT_TRUE(waitUntil([&] { return !screen.windowShown(QStringLiteral("Vantel panel")); }))
        << "a click on the item closes the panel";
}

} // namespace
