#include "platform/linux/LinuxPowerSource.h"

#include "platform/linux/DBusAsk.h"
#include "platform/linux/SysfsPower.h"
#include "platform/linux/UdevMonitor.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cmath>

namespace platform::native {

namespace {

const QString kUPower = QStringLiteral("org.freedesktop.UPower");
const QString kUPowerPath = QStringLiteral("/org/freedesktop/UPower");
const QString kDevice = QStringLiteral("org.freedesktop.UPower.Device");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

struct Profiles {
    const char* service;
    const char* path;
};
// The current name first, then the one older daemons use.
constexpr Profiles kProfiles[] = {
    {"org.freedesktop.UPower.PowerProfiles", "/org/freedesktop/UPower/PowerProfiles"},
    {"net.hadess.PowerProfiles", "/net/hadess/PowerProfiles"},
};

enum DeviceType : uint { linePower = 1, batteryType = 2 };
enum DeviceState : uint { chargingState = 1, fullyCharged = 4 };

QVariantMap unwrapped(const QVariantMap& properties)
{
    QVariantMap plain;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        plain.insert(it.key(), it->canConvert<QDBusVariant>() && it->userType() == qMetaTypeId<QDBusVariant>()
                                   ? it->value<QDBusVariant>().variant()
                                   : *it);
    return plain;
}

std::optional<qint64> milli(const QVariant& wattHours)
{
    bool ok = false;
    const double value = wattHours.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return qint64(std::llround(value * 1000.0));
}

} // namespace

LinuxPowerSource::LinuxPowerSource(QObject* parent)
    : LinuxPowerSource(QDBusConnection::systemBus(), QStringLiteral("/sys"), parent) {}

LinuxPowerSource::LinuxPowerSource(const QDBusConnection& systemBus, QString sysfs, QObject* parent)
    : PowerSource(parent), m_bus(systemBus), m_sysfs(std::move(sysfs))
{
    m_zones = SysfsPower::thermal(m_sysfs);
    // Zones are looked at only where there are any.
    if (!QDir(m_sysfs + QStringLiteral("/class/thermal")).entryList({QStringLiteral("thermal_zone*")},
                                                                   QDir::Dirs | QDir::System).isEmpty()) {
        m_zonesTimer = new QTimer(this);
        m_zonesTimer->setInterval(10000);
        m_zonesTimer->setTimerType(Qt::VeryCoarseTimer);
        connect(m_zonesTimer, &QTimer::timeout, this, &LinuxPowerSource::pollZones);
        m_zonesTimer->start();
    }
    // Until UPower answers (or for good without it) the kernel's own list stands in, and udev tells
    // of its changes.
    m_udev = new UdevMonitor("power_supply", this);
    connect(m_udev, &UdevMonitor::changed, this, [this] {
        if (!usesUPower())
            emit sourcesChanged();
    });
    if (m_bus.isConnected()) {
        findUPower();
        findProfiles(0);
    }
}

LinuxPowerSource::~LinuxPowerSource() = default;

// ---------------------------------------------------------------------------------------------
// UPower

void LinuxPowerSource::findUPower()
{
    askOwner(m_bus, kUPower, this, [this](const QString& owner) {
        if (owner.isEmpty())
            return;
        m_upower = owner;
        m_bus.connect(m_upower, kUPowerPath, kUPower, QStringLiteral("DeviceAdded"), this, SLOT(onDevicesChanged()));
        m_bus.connect(m_upower, kUPowerPath, kUPower, QStringLiteral("DeviceRemoved"), this,
                      SLOT(onDevicesChanged()));
        enumerate();
    });
}

void LinuxPowerSource::enumerate()
{
    const quint64 generation = ++m_generation;
    auto message = QDBusMessage::createMethodCall(m_upower, kUPowerPath, kUPower, QStringLiteral("EnumerateDevices"));
    ask(m_bus, message, this, [this, generation](const QDBusMessage& reply) {
        if (generation != m_generation || !answered(reply))
            return;
        const auto paths = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().first());
        QHash<QString, QVariantMap> kept;
        for (const QDBusObjectPath& path : paths)
            kept.insert(path.path(), m_devices.value(path.path()));
        m_devices = kept;
        for (const QDBusObjectPath& path : paths) {
            if (!m_watched.contains(path.path())) {
                m_bus.connect(m_upower, path.path(), propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                              SLOT(onDevicePropertiesChanged(QString, QVariantMap, QStringList, QDBusMessage)));
                m_watched.insert(path.path());
            }
        }
        for (const QDBusObjectPath& path : paths)
            readDevice(path.path());
        if (paths.isEmpty())
            emit sourcesChanged();
    });
}

void LinuxPowerSource::readDevice(const QString& path)
{
    auto message = QDBusMessage::createMethodCall(m_upower, path, propertiesInterface, QStringLiteral("GetAll"));
    message << kDevice;
    ask(m_bus, message, this, [this, path, askedAt = m_deviceTold[path].now()](const QDBusMessage& reply) {
        if (!answered(reply) || !m_devices.contains(path))
            return;
        // What a change told since the question was asked stays as told.
        QVariantMap& properties = m_devices[path];
        QVariantMap answer = unwrapped(qdbus_cast<QVariantMap>(reply.arguments().first()));
        const ToldProperties& told = m_deviceTold[path];
        for (auto it = answer.begin(); it != answer.end(); ++it) {
            if (told.stale(it.key(), askedAt) && properties.contains(it.key()))
                it.value() = properties.value(it.key());
        }
        properties = answer;
        emit sourcesChanged();
    });
}

void LinuxPowerSource::onDevicesChanged()
{
    enumerate();
}

void LinuxPowerSource::onDevicePropertiesChanged(const QString& interface, const QVariantMap& changed,
                                                 const QStringList& invalidated, const QDBusMessage& message)
{
    const QString path = message.path();
    if (interface != kDevice || !m_devices.contains(path))
        return;
    QVariantMap& properties = m_devices[path];
    const QVariantMap plain = unwrapped(changed);
    m_deviceTold[path].told(plain);
    for (auto it = plain.cbegin(); it != plain.cend(); ++it)
        properties.insert(it.key(), *it);
    if (!invalidated.isEmpty())
        readDevice(path);
    emit sourcesChanged();
}

std::optional<QList<PowerSource::Source>> LinuxPowerSource::sources() const
{
    if (!usesUPower())
        return SysfsPower::sources(m_sysfs);
    bool online = false;
    for (const QVariantMap& device : m_devices) {
        if (device.value(QStringLiteral("Type")).toUInt() == linePower && device.value(QStringLiteral("Online")).toBool())
            online = true;
    }
    QList<Source> found;
    for (const QVariantMap& device : m_devices) {
        if (device.value(QStringLiteral("Type")).toUInt() != batteryType)
            continue;
        Source source;
        const bool system = device.value(QStringLiteral("PowerSupply")).toBool()
                            && device.value(QStringLiteral("IsPresent"), true).toBool();
        source.type = system ? Source::internalBattery : QStringLiteral("Device");
        source.current = milli(device.value(QStringLiteral("Energy")));
        source.max = milli(device.value(QStringLiteral("EnergyFull")));
        source.state = online ? Source::acPower : QStringLiteral("Battery Power");
        const uint state = device.value(QStringLiteral("State")).toUInt();
        source.charging = state == chargingState;
        source.charged = state == fullyCharged;
        source.timeToFull = device.value(QStringLiteral("TimeToFull")).toLongLong() / 60;
        source.timeToEmpty = device.value(QStringLiteral("TimeToEmpty")).toLongLong() / 60;
        // UPower does not say how the battery is; the kernel's own folder does.
        const QString native = device.value(QStringLiteral("NativePath")).toString();
        if (!native.isEmpty()) {
            const QString folder = QFileInfo(native).isAbsolute()
                                       ? native
                                       : m_sysfs + QStringLiteral("/class/power_supply/") + QFileInfo(native).fileName();
            source.healthCondition = SysfsPower::healthCondition(folder);
        }
        found << source;
    }
    return found;
}

std::optional<PowerSource::Battery> LinuxPowerSource::battery() const
{
    return SysfsPower::battery(m_sysfs);
}

std::optional<qint64> LinuxPowerSource::adapterWatts() const
{
    return SysfsPower::adapterWatts(m_sysfs);
}

// ---------------------------------------------------------------------------------------------
// Heat and power saving

void LinuxPowerSource::findProfiles(int which)
{
    if (which >= int(std::size(kProfiles)))
        return;
    const Profiles profiles = kProfiles[which];
    askOwner(m_bus, QString::fromLatin1(profiles.service), this, [this, which, profiles](const QString& owner) {
        if (owner.isEmpty()) {
            findProfiles(which + 1);
            return;
        }
        m_profiles = owner;
        m_profilesInterface = QString::fromLatin1(profiles.service);
        const QString path = QString::fromLatin1(profiles.path);
        m_bus.connect(m_profiles, path, propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                      SLOT(onProfilesChanged(QString, QVariantMap, QStringList)));
        auto message = QDBusMessage::createMethodCall(m_profiles, path, propertiesInterface, QStringLiteral("GetAll"));
        message << m_profilesInterface;
        ask(m_bus, message, this, [this, askedAt = m_profilesTold.now()](const QDBusMessage& reply) {
            if (answered(reply)) {
                const QVariantMap answer = unwrapped(qdbus_cast<QVariantMap>(reply.arguments().first()));
                applyProfiles(m_profilesTold.fresh(answer, askedAt));
            }
        });
    });
}

void LinuxPowerSource::onProfilesChanged(const QString& interface, const QVariantMap& changed, const QStringList&)
{
    if (interface != m_profilesInterface)
        return;
    const QVariantMap plain = unwrapped(changed);
    m_profilesTold.told(plain);
    applyProfiles(plain);
}

void LinuxPowerSource::applyProfiles(const QVariantMap& properties)
{
    const auto active = properties.constFind(QStringLiteral("ActiveProfile"));
    if (active != properties.constEnd()) {
        const bool on = active->toString() == QLatin1String("power-saver");
        if (std::exchange(m_lowPower, on) != on)
            emit lowPowerModeChanged();
    }
    const auto degraded = properties.constFind(QStringLiteral("PerformanceDegraded"));
    if (degraded != properties.constEnd())
        setThermal(m_zones, degraded->toString() == QLatin1String("high-operating-temperature"));
}

void LinuxPowerSource::pollZones()
{
    setThermal(SysfsPower::thermal(m_sysfs), m_degraded);
}

void LinuxPowerSource::setThermal(Thermal zones, bool degraded)
{
    const Thermal before = thermal();
    m_zones = zones;
    m_degraded = degraded;
    if (thermal() != before)
        emit thermalChanged();
}

} // namespace platform::native
