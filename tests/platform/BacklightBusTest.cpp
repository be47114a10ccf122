// The backlight against a sysfs tree of its own and logind served by the test on a private bus.
#include "support/WriteFile.h"
#include "platform/linux/SysfsBacklight.h"
#include "support/BusServices.h"
#include "support/WaitUntil.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testsupport::writeFile;

// logind's session object as far as the backlight uses it: it writes the level into the tree.
class BacklightLoginSession : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
public:
    explicit BacklightLoginSession(QString brightness) : m_brightness(std::move(brightness)) {}
    QList<uint> values;
    bool refuse = false;
public Q_SLOTS:
    void SetBrightness(const QString& subsystem, const QString& name, uint value)
    {
        if (refuse || subsystem != QLatin1String("backlight") || name != QLatin1String("intel_backlight")) {
            sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), QStringLiteral("not yours"));
            return;
        }
        values << value;
        QFile file(m_brightness);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray::number(value) + '\n');
    }

private:
    QString m_brightness;
};

struct Panel {
    Panel()
    {
        writeFile(root + QStringLiteral("/intel_backlight/type"), "raw");
        writeFile(root + QStringLiteral("/intel_backlight/max_brightness"), "100\n");
        writeFile(root + QStringLiteral("/intel_backlight/actual_brightness"), "50\n");
        const QString connector = dir.path() + QStringLiteral("/drm/card0-eDP-1");
        QDir().mkpath(connector);
        QFile::link(connector, root + QStringLiteral("/intel_backlight/device"));
        EXPECT_TRUE(services.serve(QStringLiteral("org.freedesktop.login1"),
                                   QStringLiteral("/org/freedesktop/login1/session/auto"), &session));
    }
    QTemporaryDir dir;
    QString root = dir.path() + QStringLiteral("/backlight");
    BacklightLoginSession session{root + QStringLiteral("/intel_backlight/actual_brightness")};
    // logind is served from a connection of its own, as another process would.
    QDBusConnection serving = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-logind"));
    testsupport::BusServices services{serving};
};

} // namespace

TEST(SysfsBacklightBus, LevelZeroWritesOneRawStep)
{
    Panel panel;
    platform::native::SysfsBacklight backlight(panel.root, QDBusConnection::sessionBus());
    EXPECT_EQ(backlight.display(), QStringLiteral("eDP-1"));
    ASSERT_TRUE(backlight.setLevel(0.0));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !backlight.busy(); }));
    EXPECT_EQ(panel.session.values, QList<uint>{1});
    EXPECT_DOUBLE_EQ(*backlight.level(), 0.01);
}

TEST(SysfsBacklightBus, SetsWithoutWaitingAndTheNewestLevelWins)
{
    Panel panel;
    platform::native::SysfsBacklight backlight(panel.root, QDBusConnection::sessionBus());
    ASSERT_TRUE(backlight.setLevel(0.3));
    ASSERT_TRUE(backlight.setLevel(0.4));
    ASSERT_TRUE(backlight.setLevel(0.5));
    // Until logind has it, the level reads as the one on its way.
    EXPECT_DOUBLE_EQ(*backlight.level(), 0.5);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !backlight.busy(); }));
    EXPECT_EQ(panel.session.values, (QList<uint>{30, 50}));
    EXPECT_DOUBLE_EQ(*backlight.level(), 0.5);

    // A refusal comes back later: the panel keeps its level and the next set still goes out.
    panel.session.refuse = true;
    ASSERT_TRUE(backlight.setLevel(0.7));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !backlight.busy(); }));
    EXPECT_DOUBLE_EQ(*backlight.level(), 0.5);
    panel.session.refuse = false;
    ASSERT_TRUE(backlight.setLevel(0.7));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !backlight.busy(); }));
    EXPECT_DOUBLE_EQ(*backlight.level(), 0.7);
}

TEST(SysfsBacklightBus, NoBacklightNoSet)
{
    QTemporaryDir empty;
    platform::native::SysfsBacklight backlight(empty.path(), QDBusConnection::sessionBus());
    EXPECT_FALSE(backlight.level());
    EXPECT_FALSE(backlight.setLevel(0.5));
    EXPECT_EQ(backlight.display(), QString());
}

#include "BacklightBusTest.moc"
