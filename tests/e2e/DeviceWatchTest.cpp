// The real program with its system bus on the test's private bus, where the test serves UPower and
// logind: the device log reaches the defaults file before the computer sleeps and when the program
// is told to end, and the program idles cheaply.
#include "e2e/RunningApp.h"
#include "support/BusRoundTrip.h"
#include "support/BusServices.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

using namespace e2e;
using namespace std::chrono_literals;

namespace {

QDBusConnection bus() { return QDBusConnection::sessionBus(); }

class UPower : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UPower")
public:
    QString caller;  // the program's name on the bus
    int enumerations = 0;
public Q_SLOTS:
    QList<QDBusObjectPath> EnumerateDevices()
    {
        caller = message().service();
        ++enumerations;
        return {QDBusObjectPath(QStringLiteral("/org/freedesktop/UPower/devices/battery_BAT0"))};
    }
};

class Battery : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UPower.Device")
    Q_PROPERTY(uint Type MEMBER type)
    Q_PROPERTY(bool PowerSupply MEMBER powerSupply)
    Q_PROPERTY(double Energy MEMBER energy)
    Q_PROPERTY(double EnergyFull MEMBER energyFull)
    Q_PROPERTY(uint State MEMBER state)
public:
    uint type = 2;
    bool powerSupply = true;
    double energy = 45;
    double energyFull = 50;
    uint state = 2;
};

class Logind : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    testsupport::Inhibitors inhibitors;
public Q_SLOTS:
    QDBusUnixFileDescriptor Inhibit(const QString&, const QString&, const QString&, const QString&)
    {
        return inhibitors.take();
    }
};

const QString kBattery = QStringLiteral("/org/freedesktop/UPower/devices/battery_BAT0");

class DeviceWatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(xvfb.isRunning()) << "Xvfb did not start";
        ASSERT_TRUE(bus().isConnected()) << "run under dbus-run-session";
        ASSERT_TRUE(services.serve(QStringLiteral("org.freedesktop.UPower"), QStringLiteral("/org/freedesktop/UPower"),
                                   &upower));
        ASSERT_TRUE(services.serve(QStringLiteral("org.freedesktop.UPower"), kBattery, &battery));
        ASSERT_TRUE(services.serve(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                                   &logind));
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
        QProcessEnvironment env = home.environment();
        // The program's system bus is the test's bus.
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
        app.setProcessEnvironment(env);
        testsupport::endWithThisProcess(app);
        app.start(binary(), {});
        ASSERT_TRUE(app.waitForStarted(5000));
    }
    // The device log in the program's defaults file, as it stands on disk.
    QJsonObject deviceDays() const
    {
        QFile file(home.path(QStringLiteral("config/Vantel/defaults.json")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QJsonObject entry = QJsonDocument::fromJson(file.readAll()).object()[QStringLiteral("deviceDays")].toObject();
        return QJsonDocument::fromJson(QByteArray::fromBase64(entry[QStringLiteral("data")].toString().toLatin1())).object();
    }
    std::optional<int> lowestSaved() const
    {
        const QJsonValue lowest = deviceDays()[QStringLiteral("today")].toObject()[QStringLiteral("lowest")];
        return lowest.isDouble() ? std::optional(lowest.toInt()) : std::nullopt;
    }
    // The battery's charge as UPower tells it to those who listen.
    void setEnergy(double wattHours)
    {
        battery.energy = wattHours;
        QDBusMessage changed = QDBusMessage::createSignal(kBattery, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("PropertiesChanged"));
        changed << QStringLiteral("org.freedesktop.UPower.Device") << QVariantMap{{QStringLiteral("Energy"), wattHours}}
                << QStringList();
        bus().send(changed);
    }
    void prepareForSleep(bool sleeping, QDBusConnection from = bus())
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                                         QStringLiteral("PrepareForSleep"));
        signal << sleeping;
        from.send(signal);
    }

    testsupport::Xvfb xvfb;
    Home home{xvfb.display()};
    QProcess app;
    UPower upower;
    Battery battery;
    Logind logind;
    testsupport::BusServices services;
};

// CPU time the process has used, in seconds.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(::sysconf(_SC_CLK_TCK));
}

} // namespace

TEST_F(DeviceWatchTest, TheLogIsSavedBeforeSleepAndOnSigterm)
{
    start();
    ASSERT_TRUE(waitUntil([&] { return logind.inhibitors.taken == 1 && lowestSaved() == 90; }, 20s))
        << "the first reading is saved at once";

    // Sleep from anyone but logind changes nothing: the program goes on holding the sleep back.
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other"));
    ASSERT_TRUE(other.isConnected());
    prepareForSleep(true, other);
    ASSERT_TRUE(testsupport::busRoundTrip(other));
    QDBusConnection::disconnectFromBus(QStringLiteral("other"));
    // UPower's own news reach the program after the forged signal: once it asks again, it has had both.
    const int enumerations = upower.enumerations;
    bus().send(QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/UPower"),
                                          QStringLiteral("org.freedesktop.UPower"), QStringLiteral("DeviceAdded"))
               << QVariant::fromValue(QDBusObjectPath(kBattery)));
    ASSERT_TRUE(waitUntil([&] { return upower.enumerations > enumerations; }));
    EXPECT_FALSE(logind.inhibitors.released());

    // A new level is held by the save throttle, but logind's sleep saves it before letting go.
    setEnergy(40);
    prepareForSleep(true);
    ASSERT_TRUE(waitUntil([&] { return logind.inhibitors.released(); }));
    EXPECT_EQ(lowestSaved(), 80);

    // Awake again, the program holds the next sleep back; the level read since waits for the
    // throttle until SIGTERM saves it.
    setEnergy(35);
    prepareForSleep(false);
    ASSERT_TRUE(waitUntil([&] { return logind.inhibitors.taken == 2; }));
    EXPECT_EQ(lowestSaved(), 80);
    ::kill(pid_t(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(10000));
    EXPECT_EQ(app.exitCode(), 0);
    EXPECT_EQ(lowestSaved(), 70);
    EXPECT_EQ(deviceDays()[QStringLiteral("today")].toObject()[QStringLiteral("levels")].toArray().size(), 3);
}

TEST_F(DeviceWatchTest, SixtyIdleSecondsCostLittle)
{
    start();
    ASSERT_TRUE(waitUntil([&] { return lowestSaved() == 90; }, 20s));
    Screen screen(xvfb.display());
    ASSERT_TRUE(waitUntil([&] { return screen.windowShown(QStringLiteral("Vantel")); }));
    screen.closeWindow(QStringLiteral("Vantel"));  // in the tray, as it spends most of the day
    ASSERT_TRUE(waitUntil([&] { return !screen.windowShown(QStringLiteral("Vantel")); }));
    // Settled after start: what is measured is the idle cost.
    QElapsedTimer settle;
    settle.start();
    waitUntil([&] { return settle.elapsed() >= 5000; }, 6s);

    const double before = cpuSeconds(app.processId());
    QElapsedTimer window;
    window.start();
    waitUntil([&] { return window.elapsed() >= 60000; }, 61s);
    const double used = cpuSeconds(app.processId()) - before;
    const double percent = used / (double(window.elapsed()) / 1000.0) * 100.0;
    std::printf("idle CPU over %.1f s: %.3f %% (%.3f s)\n", double(window.elapsed()) / 1000.0, percent, used);
    RecordProperty("idleCpuPercent", QString::number(percent, 'f', 3).toStdString());
    EXPECT_GE(before, 0);
    EXPECT_LT(percent, 0.5);
}

#include "DeviceWatchTest.moc"
