// Runs on a private session bus (dbus-run-session), which stands in for the system bus: the test
// serves UPower and power-profiles-daemon there. The kernel's folders are recorded trees.
#include "platform/linux/LinuxPowerSource.h"
#include "platform/linux/SysfsPower.h"
#include "support/BusRoundTrip.h"
#include "support/BusServices.h"
#include "support/Prerequisite.h"
#include "support/WaitUntil.h"
#include "watchers/PowerReader.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QMetaProperty>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::native::LinuxPowerSource;
using testsupport::busRoundTrip;
using testsupport::waitUntil;
using Thermal = platform::PowerSource::Thermal;

namespace {

QDBusConnection powerBus() { return QDBusConnection::sessionBus(); }

class UPower : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UPower")
public:
    QList<QDBusObjectPath> devices;
public Q_SLOTS:
    QList<QDBusObjectPath> EnumerateDevices() { return devices; }
};

class UPowerDevice : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UPower.Device")
    Q_PROPERTY(uint Type MEMBER type)
    Q_PROPERTY(bool PowerSupply MEMBER powerSupply)
    Q_PROPERTY(bool IsPresent MEMBER present)
    Q_PROPERTY(bool Online MEMBER online)
    Q_PROPERTY(double Energy MEMBER energy)
    Q_PROPERTY(double EnergyFull MEMBER energyFull)
    Q_PROPERTY(uint State MEMBER state)
    Q_PROPERTY(qlonglong TimeToFull MEMBER timeToFull)
    Q_PROPERTY(qlonglong TimeToEmpty MEMBER timeToEmpty)
    Q_PROPERTY(QString NativePath MEMBER nativePath)
public:
    uint type = 2;
    bool powerSupply = true;
    bool present = true;
    bool online = false;
    double energy = 0;
    double energyFull = 0;
    uint state = 2;
    qlonglong timeToFull = 0;
    qlonglong timeToEmpty = 0;
    QString nativePath = QStringLiteral("BAT0");
};

class Profiles : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UPower.PowerProfiles")
    Q_PROPERTY(QString ActiveProfile MEMBER active)
    Q_PROPERTY(QString PerformanceDegraded MEMBER degraded)
public:
    QString active = QStringLiteral("balanced");
    QString degraded;
};

void write(const QString& folder, const QString& name, const QString& value)
{
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(value.toUtf8() + '\n');
}

// One recorded machine: its battery, charger and USB power-delivery port.
struct Machine {
    const char* what;
    qint64 now, full;                     // charge in mAh (UPower: Wh x 10)
    std::optional<qint64> design;         // mAh
    bool online = false;
    const char* status = "Discharging";
    std::optional<qint64> tempTenths;
    std::optional<qint64> watts;
    // What the records read.
    std::optional<int> percent;
    std::optional<int> health;
    std::optional<double> celsius;
    bool weak = false;
    bool held = false;

    void record(const QString& sys) const
    {
        const QString bat = sys + QStringLiteral("/class/power_supply/BAT0");
        write(bat, QStringLiteral("type"), QStringLiteral("Battery"));
        write(bat, QStringLiteral("status"), QString::fromLatin1(status));
        write(bat, QStringLiteral("charge_now"), QString::number(now * 1000));
        write(bat, QStringLiteral("charge_full"), QString::number(full * 1000));
        if (design)
            write(bat, QStringLiteral("charge_full_design"), QString::number(*design * 1000));
        if (tempTenths)
            write(bat, QStringLiteral("temp"), QString::number(*tempTenths));
        write(bat, QStringLiteral("cycle_count"), QStringLiteral("42"));
        const QString ac = sys + QStringLiteral("/class/power_supply/AC");
        write(ac, QStringLiteral("type"), QStringLiteral("Mains"));
        write(ac, QStringLiteral("online"), online ? QStringLiteral("1") : QStringLiteral("0"));
        // A mouse's battery is no power source of the computer.
        const QString mouse = sys + QStringLiteral("/class/power_supply/hidpp_battery_0");
        write(mouse, QStringLiteral("type"), QStringLiteral("Battery"));
        write(mouse, QStringLiteral("scope"), QStringLiteral("Device"));
        write(mouse, QStringLiteral("capacity"), QStringLiteral("5"));
        if (watts) {
            const QString port = sys + QStringLiteral("/class/power_supply/ucsi-source-psy-USBC000:001");
            write(port, QStringLiteral("type"), QStringLiteral("USB"));
            write(port, QStringLiteral("usb_type"), QStringLiteral("C [PD] PD_PPS"));
            write(port, QStringLiteral("online"), QStringLiteral("1"));
            write(port, QStringLiteral("voltage_max"), QStringLiteral("20000000"));
            write(port, QStringLiteral("current_max"), QString::number(*watts * 50000));
        }
    }
};

// what, charge now and full, design, charger, status, temperature in tenths, adapter watts ->
// percent, health, °C, weak charger, held
const Machine kMachines[] = {
    {"4500 of 5000", 4500, 5000, 5000, false, "Discharging", 305, std::nullopt, 90, 100, 30.5, false, false},
    {"5100 of 5000", 5100, 5000, 5000, true, "Full", std::nullopt, std::nullopt, 100, 100, std::nullopt, false, false},
    {"full 0 is skipped", 4500, 0, 5000, false, "Discharging", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, false, false},
    {"health 84", 2100, 4200, 5000, false, "Discharging", std::nullopt, std::nullopt, 50, 84, std::nullopt, false, false},
    {"health 110", 3000, 6000, 5000, false, "Discharging", std::nullopt, std::nullopt, 50, 110, std::nullopt, false, false},
    {"health 1", 5, 5, 5000, false, "Discharging", std::nullopt, std::nullopt, 100, 1, std::nullopt, false, false},
    {"30 W at 4500 mAh", 2000, 4000, 4500, true, "Charging", std::nullopt, 30, 50, 88, std::nullopt, false, false},
    {"30 W at 5500 mAh", 2000, 4000, 5500, true, "Charging", std::nullopt, 30, 50, 72, std::nullopt, true, false},
    {"59 W at 7500 mAh", 2000, 4000, 7500, true, "Charging", std::nullopt, 59, 50, 53, std::nullopt, true, false},
    {"60 W at 7500 mAh", 2000, 4000, 7500, true, "Charging", std::nullopt, 60, 50, 53, std::nullopt, false, false},
    {"45 W without design", 2000, 4000, std::nullopt, true, "Charging", std::nullopt, 45, 50, std::nullopt, std::nullopt, false, false},
    {"held at 75 %", 3000, 4000, 4000, true, "Not charging", std::nullopt, std::nullopt, 75, 100, std::nullopt, false, true},
    {"held at 85 %", 3400, 4000, 4000, true, "Not charging", std::nullopt, std::nullopt, 85, 100, std::nullopt, false, true},
    {"not held at 86 %", 3440, 4000, 4000, true, "Not charging", std::nullopt, std::nullopt, 86, 100, std::nullopt, false, false},
    {"a temperature no sensor gives", 4500, 5000, 5000, false, "Discharging", 5000050000004200000, std::nullopt, 90, 100, std::nullopt, false, false},
};

class PowerOnABus : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(powerBus().isConnected()) << "needs a session bus: run under dbus-run-session"; }
    void TearDown() override { services.clear(); }
    void serve(const QString& service, const QString& path, QObject* object)
    {
        ASSERT_TRUE(services.serve(service, path, object));
    }
    // UPower with the machine's battery and charger.
    void serveUPower(const Machine& m)
    {
        battery.energy = double(m.now) / 100.0;
        battery.energyFull = double(m.full) / 100.0;
        const QString status = QString::fromLatin1(m.status);
        battery.state = status == QLatin1String("Charging") ? 1 : status == QLatin1String("Full") ? 4
                        : status == QLatin1String("Not charging")                                 ? 5
                                                                                                  : 2;
        line.type = 1;
        line.powerSupply = true;
        line.online = m.online;
        upower.devices = {QDBusObjectPath(kBattery), QDBusObjectPath(kLine)};
        serve(QStringLiteral("org.freedesktop.UPower"), QStringLiteral("/org/freedesktop/UPower"), &upower);
        serve(QStringLiteral("org.freedesktop.UPower"), kBattery, &battery);
        serve(QStringLiteral("org.freedesktop.UPower"), kLine, &line);
    }

    static inline const QString kBattery = QStringLiteral("/org/freedesktop/UPower/devices/battery_BAT0");
    static inline const QString kLine = QStringLiteral("/org/freedesktop/UPower/devices/line_power_AC");
    UPower upower;
    UPowerDevice battery, line;
    Profiles profiles;
    testsupport::BusServices services;
};

void expectReadings(const Machine& m, const platform::PowerSource& source, const char* from)
{
    const auto power = PowerReader::power(source);
    EXPECT_EQ(power ? std::optional(power->percent) : std::nullopt, m.percent) << m.what << " from " << from;
    if (power) {
        EXPECT_EQ(power->plugged, m.online) << m.what << " from " << from;
        EXPECT_EQ(power->held(), m.held) << m.what << " from " << from;
    }
    const auto facts = PowerReader::battery(source);
    ASSERT_TRUE(facts) << m.what;
    EXPECT_EQ(facts->health, m.health) << m.what << " from " << from;
    EXPECT_EQ(facts->temperature, m.celsius) << m.what << " from " << from;
    EXPECT_EQ(facts->weakCharger(), m.weak) << m.what << " from " << from;
    EXPECT_EQ(facts->watts, m.watts) << m.what << " from " << from;
    EXPECT_EQ(facts->cycles, 42);
    EXPECT_EQ(facts->ratedCycles, 1000);
}

} // namespace

TEST_F(PowerOnABus, ReadingsFromTheKernelAndFromUPower)
{
    for (const Machine& m : kMachines) {
        QTemporaryDir sys;
        m.record(sys.path());
        {
            LinuxPowerSource kernel(QDBusConnection(QStringLiteral("none")), sys.path());
            EXPECT_FALSE(kernel.usesUPower());
            expectReadings(m, kernel, "sysfs");
        }
        serveUPower(m);
        LinuxPowerSource desktop(powerBus(), sys.path());
        ASSERT_TRUE(waitUntil([&] {
            const auto sources = desktop.sources();
            return desktop.usesUPower() && sources && sources->size() == 1;
        })) << m.what;
        expectReadings(m, desktop, "UPower");
        services.clear();
    }
}

TEST_F(PowerOnABus, UPowerChangesAreTold)
{
    QTemporaryDir sys;
    kMachines[0].record(sys.path());
    serveUPower(kMachines[0]);
    LinuxPowerSource desktop(powerBus(), sys.path());
    int changes = 0;
    QObject::connect(&desktop, &LinuxPowerSource::sourcesChanged, [&] { ++changes; });
    ASSERT_TRUE(waitUntil([&] { return PowerReader::power(desktop).has_value(); }));

    QDBusMessage changed = QDBusMessage::createSignal(kBattery, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("PropertiesChanged"));
    changed << QStringLiteral("org.freedesktop.UPower.Device")
            << QVariantMap{{QStringLiteral("Energy"), 40.0}} << QStringList();
    const int before = changes;
    // The program listens to a device only once UPower has listed it, which the readings from
    // /sys can precede: the change is sent again until it is heard.
    ASSERT_TRUE(waitUntil([&] {
        powerBus().send(changed);
        return PowerReader::power(desktop)->percent == 80;
    }));
    EXPECT_GT(changes, before);

    // The same from anyone but UPower changes nothing.
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other"));
    QDBusMessage forged = QDBusMessage::createSignal(kBattery, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    forged << QStringLiteral("org.freedesktop.UPower.Device") << QVariantMap{{QStringLiteral("Energy"), 5.0}}
           << QStringList();
    other.send(forged);
    ASSERT_TRUE(busRoundTrip(other));
    ASSERT_TRUE(busRoundTrip(powerBus()));
    EXPECT_EQ(PowerReader::power(desktop)->percent, 80);
    QDBusConnection::disconnectFromBus(QStringLiteral("other"));
}

TEST_F(PowerOnABus, PowerSavingAndDegradedPerformanceFromThePowerProfiles)
{
    QTemporaryDir sys;
    profiles.active = QStringLiteral("power-saver");
    serve(QStringLiteral("org.freedesktop.UPower.PowerProfiles"), QStringLiteral("/org/freedesktop/UPower/PowerProfiles"),
          &profiles);
    LinuxPowerSource desktop(powerBus(), sys.path());
    ASSERT_TRUE(waitUntil([&] { return desktop.lowPowerMode(); }));
    EXPECT_EQ(desktop.thermal(), Thermal::nominal);

    int thermalChanges = 0;
    QObject::connect(&desktop, &LinuxPowerSource::thermalChanged, [&] { ++thermalChanges; });
    QDBusMessage changed = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/UPower/PowerProfiles"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("PropertiesChanged"));
    changed << QStringLiteral("org.freedesktop.UPower.PowerProfiles")
            << QVariantMap{{QStringLiteral("ActiveProfile"), QStringLiteral("balanced")},
                           {QStringLiteral("PerformanceDegraded"), QStringLiteral("high-operating-temperature")}}
            << QStringList();
    powerBus().send(changed);
    ASSERT_TRUE(waitUntil([&] { return !desktop.lowPowerMode(); }));
    EXPECT_EQ(desktop.thermal(), Thermal::serious);
    EXPECT_EQ(thermalChanges, 1);
}

// UPower and the power profiles on a connection of their own, where answers travel through the bus
// and can be held back: an answer asked for before a change and arriving after it keeps the change.
TEST_F(PowerOnABus, AnAnswerOvertakenByAChangeKeepsWhatTheChangeTold)
{
    QDBusConnection service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("service"));
    ASSERT_TRUE(service.isConnected());
    const QString profilesPath = QStringLiteral("/org/freedesktop/UPower/PowerProfiles");
    testsupport::HeldObject heldBattery, heldProfiles;
    {
        QTemporaryDir sys;
        testsupport::BusServices served(service);
        upower.devices = {QDBusObjectPath(kBattery)};
        ASSERT_TRUE(served.serve(QStringLiteral("org.freedesktop.UPower"), QStringLiteral("/org/freedesktop/UPower"),
                                 &upower));
        ASSERT_TRUE(service.registerVirtualObject(kBattery, &heldBattery));
        ASSERT_TRUE(service.registerVirtualObject(profilesPath, &heldProfiles));
        ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.UPower.PowerProfiles")));
        LinuxPowerSource desktop(powerBus(), sys.path());
        ASSERT_TRUE(waitUntil([&] { return !heldBattery.questions.isEmpty() && !heldProfiles.questions.isEmpty(); }));

        const auto changed = [&](const QString& path, const QString& interface, const QVariantMap& values) {
            QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                             QStringLiteral("PropertiesChanged"));
            signal << interface << values << QStringList();
            service.send(signal);
        };
        changed(kBattery, QStringLiteral("org.freedesktop.UPower.Device"), {{QStringLiteral("Energy"), 40.0}});
        changed(profilesPath, QStringLiteral("org.freedesktop.UPower.PowerProfiles"),
                {{QStringLiteral("ActiveProfile"), QStringLiteral("power-saver")}});
        ASSERT_TRUE(waitUntil([&] { return desktop.lowPowerMode(); }));

        // The answers as they were before the changes.
        QVariantMap before;
        for (int i = battery.metaObject()->propertyOffset(); i < battery.metaObject()->propertyCount(); ++i) {
            const QMetaProperty property = battery.metaObject()->property(i);
            before.insert(QString::fromLatin1(property.name()), property.read(&battery));
        }
        before[QStringLiteral("Energy")] = 10.0;
        before[QStringLiteral("EnergyFull")] = 50.0;
        service.send(heldBattery.questions.takeFirst().createReply(QVariant::fromValue(before)));
        service.send(heldProfiles.questions.takeFirst().createReply(QVariant::fromValue(
            QVariantMap{{QStringLiteral("ActiveProfile"), QStringLiteral("balanced")},
                        {QStringLiteral("PerformanceDegraded"), QStringLiteral("high-operating-temperature")}})));
        ASSERT_TRUE(waitUntil([&] { return desktop.thermal() == Thermal::serious && PowerReader::power(desktop); }));
        EXPECT_TRUE(desktop.lowPowerMode());
        EXPECT_EQ(PowerReader::power(desktop)->percent, 80);  // 40 of 50, not 10 of 50
        service.unregisterObject(kBattery);
        service.unregisterObject(profilesPath);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("service"));
}

TEST_F(PowerOnABus, WithoutTheServicesThePowerIsNominalAndNotSaving)
{
    QTemporaryDir sys;
    LinuxPowerSource desktop(powerBus(), sys.path());
    ASSERT_TRUE(busRoundTrip(powerBus()));
    ASSERT_TRUE(busRoundTrip(powerBus()));
    EXPECT_FALSE(desktop.usesUPower());
    EXPECT_FALSE(desktop.lowPowerMode());
    EXPECT_EQ(desktop.thermal(), Thermal::nominal);
    EXPECT_FALSE(PowerReader::power(desktop));
    EXPECT_FALSE(PowerReader::battery(desktop));
}

TEST(SysfsPower, ThermalZonesAgainstTheirTripPoints)
{
    struct Zone {
        qint64 temp;
        Thermal state;
    };
    // passive at 90 °C, critical at 105 °C.
    const Zone zones[] = {
        {50000, Thermal::nominal}, {80000, Thermal::fair}, {89999, Thermal::fair}, {90000, Thermal::serious},
        {99999, Thermal::serious}, {100000, Thermal::critical}, {120000, Thermal::critical},
    };
    for (const Zone& zone : zones) {
        QTemporaryDir sys;
        const QString folder = sys.path() + QStringLiteral("/class/thermal/thermal_zone0");
        write(folder, QStringLiteral("temp"), QString::number(zone.temp));
        write(folder, QStringLiteral("trip_point_0_type"), QStringLiteral("passive"));
        write(folder, QStringLiteral("trip_point_0_temp"), QStringLiteral("90000"));
        write(folder, QStringLiteral("trip_point_1_type"), QStringLiteral("critical"));
        write(folder, QStringLiteral("trip_point_1_temp"), QStringLiteral("105000"));
        // A zone without trip points says nothing.
        write(sys.path() + QStringLiteral("/class/thermal/thermal_zone1"), QStringLiteral("temp"),
              QStringLiteral("150000"));
        EXPECT_EQ(platform::native::SysfsPower::thermal(sys.path()), zone.state) << zone.temp;
    }
}

TEST(SysfsPower, DesignFromEnergyOverTheLowestVoltage)
{
    QTemporaryDir sys;
    const QString bat = sys.path() + QStringLiteral("/class/power_supply/BAT1");
    write(bat, QStringLiteral("type"), QStringLiteral("Battery"));
    write(bat, QStringLiteral("scope"), QStringLiteral("System"));
    write(bat, QStringLiteral("energy_full_design"), QStringLiteral("57000000"));
    write(bat, QStringLiteral("energy_full"), QStringLiteral("47880000"));
    write(bat, QStringLiteral("voltage_min_design"), QStringLiteral("11400000"));
    write(bat, QStringLiteral("health"), QStringLiteral("Overheat"));
    const auto entry = platform::native::SysfsPower::battery(sys.path());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->designCapacity, 5000);
    EXPECT_EQ(entry->fullCapacity, 4200);
    EXPECT_EQ(entry->cycleCount, std::nullopt);
    const auto sources = platform::native::SysfsPower::sources(sys.path());
    ASSERT_EQ(sources.size(), 1);
    EXPECT_EQ(sources.first().healthCondition, QStringLiteral("Overheat"));
}

// The machine's own battery, where it has one.
TEST(SysfsPower, ThisMachinesBattery)
{
    const auto power = PowerReader::power(platform::native::SysfsPower::sources(QStringLiteral("/sys")));
    VANTEL_WHERE_PRESENT(power, "this machine has no internal battery to read");
    EXPECT_GE(power->percent, 0);
    EXPECT_LE(power->percent, 100);
    EXPECT_TRUE(PowerReader::battery(platform::native::SysfsPower::battery(QStringLiteral("/sys")), std::nullopt,
                                     std::nullopt));
}

#include "PowerSourceTest.moc"
