#pragma once
// The real program with its system bus on the test's private bus, where the test serves UPower
// (one battery) and logind (delay inhibitors and PrepareForSleep).
#include "e2e/RunningApp.h"
#include "support/BusRoundTrip.h"
#include "support/BusServices.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <optional>

namespace e2e {

inline QDBusConnection bus() { return QDBusConnection::sessionBus(); }

class UPower : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UPower")
public:
    int enumerations = 0;
public Q_SLOTS:
    QList<QDBusObjectPath> EnumerateDevices()
    {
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

inline const QString kBattery = QStringLiteral("/org/freedesktop/UPower/devices/battery_BAT0");

class DeviceWatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VANTEL_REQUIRE(xvfb.isRunning(), "Xvfb did not start");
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

} // namespace e2e
