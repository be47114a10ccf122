// The settings card of the real program on a private X server and the test's private session bus:
// the card is opened and its switches clicked with XTEST, and what it shows is read from the
// accessibility bus, as a screen reader reads it.
#include "e2e/ReadableApp.h"
#include "support/NotificationServer.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace settingsscreentest {

using namespace e2e;

// How long a change may take to show: the app answers every reading of its widgets over the
// accessibility bus, which under the sanitizers and a busy machine takes seconds.
constexpr std::chrono::seconds settleTime{30};

const QString windowTitle = QStringLiteral("Vantel");

class SettingsScreenTest : public ReadableApp {
protected:

    // Starts the program, which opens its dashboard, and waits until the dashboard can be read.
    void start()
    {
        QProcessEnvironment environment = home.environment();
        AccessibilityBus::publishFrom(environment);
        launch(environment);
        ASSERT_TRUE(waitUntil([&] { return gearOf(tree()) >= 0; })) << "the dashboard published no gear";
    }
    // The gear: the button whose tooltip names the settings' shortcut.
    static int gearOf(const AccessibleTree& tree)
    {
        return tree.find([](const AccessibleTree::Node& node) {
            return node.role == QLatin1String("push button") && node.showing
                && node.description.contains(QLatin1String("ctrl+,"), Qt::CaseInsensitive);
        });
    }
    // Whether a mark shows over the gear: one of its children on screen, drawn in the badge's orange.
    bool badgeShows()
    {
        const AccessibleTree now = tree();
        const int gear = gearOf(now);
        const int mark = now.find([&](const AccessibleTree::Node& node) { return node.parent == gear && node.showing; });
        if (gear < 0 || mark < 0)
            return false;
        const QImage window = screen.windowImage(windowTitle);
        const QRect area = now.extents(mark).translated(-screen.frameGeometry(windowTitle).topLeft());
        int orange = 0;
        for (int y = std::max(0, area.top()); y <= std::min(window.height() - 1, area.bottom()); ++y)
            for (int x = std::max(0, area.left()); x <= std::min(window.width() - 1, area.right()); ++x) {
                const QColor c = window.pixelColor(x, y);
                orange += std::abs(c.red() - 0xFF) < 24 && std::abs(c.green() - 0x95) < 24 && c.blue() < 48;
            }
        return orange >= 20;
    }
    // Clicks the gear and waits for the card's page; its reading once it shows.
    AccessibleTree openSettings()
    {
        const AccessibleTree dashboard = tree();
        click(dashboard.extents(gearOf(dashboard)).center());
        std::optional<AccessibleTree> page;
        const bool shown = waitUntil([&] {
            page.emplace(tree());
            const int row = page->named(QStringLiteral("Launch at login"));
            return row >= 0 && page->nodes()[row].showing;
        }, settleTime);
        EXPECT_TRUE(shown) << "the settings card did not open";
        return std::move(*page);
    }
    // What a row of the permissions section shows on screen after its title, up to the next row's.
    static QStringList rowShows(const AccessibleTree& page, const QString& title, const QString& next)
    {
        const int from = page.named(title), to = page.named(next, from + 1);
        QStringList shown;
        for (int i = from + 1; from >= 0 && i < to; ++i)
            if (page.nodes()[i].showing && !page.nodes()[i].name.isEmpty())
                shown << page.nodes()[i].name;
        return shown;
    }
    static bool warns(const AccessibleTree& page)
    {
        return page.find([](const AccessibleTree::Node& node) {
            return node.showing && node.name.endsWith(QLatin1String(" off"));
        }) >= 0;
    }

};

TEST_F(SettingsScreenTest, WithANotificationServiceTheRowReadsAllowedAndNothingWarns)
{
    testsupport::NotificationServer notifications;
    ASSERT_TRUE(notifications.serve());
    const auto stop = qScopeGuard([&] { notifications.stop(); });  // the name is the connection's, not the object's
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_FALSE(badgeShows());
    const AccessibleTree page = openSettings();
    const QStringList row = rowShows(page, QStringLiteral("Notifications"), QStringLiteral("Launch at login"));
    EXPECT_TRUE(row.contains(QStringLiteral("Allowed"))) << row.join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(warns(page));
    const QString file = testsupport::TestEnvironment::galleryFolder() + QStringLiteral("/settings-xvfb-allowed.png");
    EXPECT_TRUE(screen.windowImage(windowTitle).save(file));
}

TEST_F(SettingsScreenTest, WithoutOneTheWarningAndTheGearsBadgeShow)
{
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_TRUE(waitUntil([&] { return badgeShows(); }, settleTime));
    const AccessibleTree page = openSettings();
    const int title = page.named(QStringLiteral("Notifications are off"));
    ASSERT_GE(title, 0) << page.text().toStdString();
    EXPECT_TRUE(page.nodes()[title].showing);
    EXPECT_GE(page.named(QStringLiteral("Break and bedtime reminders can't reach you. Turn it on below.")), 0);
    const QStringList row = rowShows(page, QStringLiteral("Notifications"), QStringLiteral("Launch at login"));
    EXPECT_FALSE(row.contains(QStringLiteral("Allowed"))) << row.join(QStringLiteral(" | ")).toStdString();
    const QString file = testsupport::TestEnvironment::galleryFolder() + QStringLiteral("/settings-xvfb-warning.png");
    EXPECT_TRUE(screen.windowImage(windowTitle).save(file));
}

TEST_F(SettingsScreenTest, TheLoginSwitchRemovesAndWritesTheAutostartEntry)
{
    // A fresh install starts at login: the program writes the entry on its first start.
    const QString entry = home.path(QStringLiteral("config/autostart/vantel.desktop"));
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(entry); }, settleTime));
    // Where the switch is once the page has settled: a page that rebuilds after a change has its
    // widgets replaced for a moment.
    const auto switchAt = [&] {
        QRect at;
        waitUntil([&] {
            const AccessibleTree page = tree();
            at = page.extents(page.enclosing(page.named(QStringLiteral("Launch at login")), QStringLiteral("check box")));
            return at.isValid();
        }, settleTime);
        return at;
    };
    openSettings();
    const QRect on = switchAt();
    ASSERT_TRUE(on.isValid());
    click(QPoint(on.right() - 20, on.center().y()));
    ASSERT_TRUE(waitUntil([&] { return !QFile::exists(entry); }, settleTime));

    const QRect off = switchAt();
    ASSERT_TRUE(off.isValid());
    click(QPoint(off.right() - 20, off.center().y()));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(entry); }, settleTime));
    QFile written(entry);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.contains("Exec=")) << text.constData();
    EXPECT_TRUE(text.contains("--login")) << text.constData();
}

} // namespace settingsscreentest
