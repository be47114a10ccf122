#pragma once
#include "platform/PowerSource.h"
#include "platform/linux/ToldProperties.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

class QTimer;

namespace platform::native {

class UdevMonitor;

// The power as the desktop tells it:
// - sources from UPower on the system bus, changes from its PropertiesChanged; without UPower,
//   from sysfs power_supply, changes from udev;
// - the battery's facts and the adapter's watts from sysfs;
// - heat from the thermal zones, looked at every 10 s, and power-profiles-daemon's degraded
//   performance; power saving from its active profile.
// Only the services' own unique names are listened to. Asked asynchronously; nothing blocks.
class LinuxPowerSource final : public PowerSource {
    Q_OBJECT
public:
    explicit LinuxPowerSource(QObject* parent = nullptr);
    // `sysfs` is the folder that stands for /sys (tests give a recorded tree).
    LinuxPowerSource(const QDBusConnection& systemBus, QString sysfs, QObject* parent = nullptr);
    ~LinuxPowerSource() override;

    std::optional<QList<Source>> sources() const override;
    std::optional<Battery> battery() const override;
    std::optional<qint64> adapterWatts() const override;
    Thermal thermal() const override { return std::max(m_zones, m_degraded ? Thermal::serious : Thermal::nominal); }
    bool lowPowerMode() const override { return m_lowPower; }

    bool usesUPower() const { return !m_upower.isEmpty(); }

private Q_SLOTS:
    void onDevicePropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated,
                                   const QDBusMessage& message);
    void onDevicesChanged();
    void onProfilesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    void findUPower();
    void enumerate();
    void readDevice(const QString& path);
    void findProfiles(int which);
    void applyProfiles(const QVariantMap& properties);
    void pollZones();
    void setThermal(Thermal zones, bool degraded);

    QDBusConnection m_bus;
    QString m_sysfs;
    QString m_upower;   // UPower's unique name once found
    QHash<QString, QVariantMap> m_devices;  // UPower device path -> properties
    QSet<QString> m_watched;                // device paths whose changes are listened to
    QHash<QString, ToldProperties> m_deviceTold;  // device path -> what its change signals told
    quint64 m_generation = 0;               // enumerations answered late are dropped
    QString m_profiles; // power-profiles-daemon's unique name
    QString m_profilesInterface;
    ToldProperties m_profilesTold;
    UdevMonitor* m_udev = nullptr;
    QTimer* m_zonesTimer = nullptr;
    Thermal m_zones = Thermal::nominal;
    bool m_degraded = false;
    bool m_lowPower = false;
};

} // namespace platform::native
