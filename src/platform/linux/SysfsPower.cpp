#include "platform/linux/SysfsPower.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace platform::native::SysfsPower {

namespace {

QString text(const QString& folder, const char* name)
{
    // Unbuffered into a buffer of its own: these files hold a word or a number, and they are read
    // by the dozen.
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    char buffer[4096];
    const qint64 size = file.read(buffer, sizeof buffer);
    return size > 0 ? QString::fromUtf8(buffer, qsizetype(size)).trimmed() : QString();
}

std::optional<qint64> number(const QString& folder, const char* name)
{
    bool ok = false;
    const qint64 value = text(folder, name).toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

QStringList supplies(const QString& root)
{
    const QDir dir(root + QStringLiteral("/class/power_supply"));
    QStringList folders;
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name))
        folders << dir.filePath(name);
    return folders;
}

bool systemBattery(const QString& folder)
{
    const QString scope = text(folder, "scope");
    return text(folder, "type") == QLatin1String("Battery") && (scope.isEmpty() || scope == QLatin1String("System"));
}

bool feeds(const QString& folder)
{
    const QString type = text(folder, "type");
    return (type == QLatin1String("Mains") || type.startsWith(QLatin1String("USB"))) && number(folder, "online") == 1;
}

// µWh to mAh at the battery's lowest design voltage.
std::optional<qint64> energyToCharge(std::optional<qint64> microWattHours, std::optional<qint64> microVolts)
{
    if (!microWattHours || !microVolts || *microVolts <= 0)
        return std::nullopt;
    return qint64(std::llround(double(*microWattHours) / double(*microVolts) * 1000.0));
}

std::optional<qint64> milli(std::optional<qint64> micro)
{
    if (!micro)
        return std::nullopt;
    return *micro / 1000;
}

} // namespace

QString healthCondition(const QString& supplyFolder)
{
    const QString health = text(supplyFolder, "health");
    if (health == QLatin1String("Good") || health == QLatin1String("Unknown"))
        return {};
    return health;
}

QList<PowerSource::Source> sources(const QString& root)
{
    const QStringList all = supplies(root);
    bool anyFeed = false;
    bool anyMains = false;
    for (const QString& folder : all) {
        anyFeed = anyFeed || feeds(folder);
        anyMains = anyMains || text(folder, "type") == QLatin1String("Mains");
    }
    QList<PowerSource::Source> found;
    for (const QString& folder : all) {
        if (text(folder, "type") != QLatin1String("Battery"))
            continue;
        PowerSource::Source source;
        source.type = systemBattery(folder) ? PowerSource::Source::internalBattery : QStringLiteral("Device");
        if (const auto now = number(folder, "energy_now")) {
            source.current = now;
            source.max = number(folder, "energy_full");
        } else if (const auto charge = number(folder, "charge_now")) {
            source.current = charge;
            source.max = number(folder, "charge_full");
        } else if (const auto capacity = number(folder, "capacity")) {
            source.current = capacity;
            source.max = 100;
        }
        const QString status = text(folder, "status");
        source.charging = status == QLatin1String("Charging");
        source.charged = status == QLatin1String("Full");
        // Without a mains supply to ask, a battery that charges or holds is on the charger.
        const bool plugged = anyMains || anyFeed ? anyFeed : status != QLatin1String("Discharging") && !status.isEmpty();
        source.state = plugged ? PowerSource::Source::acPower : QStringLiteral("Battery Power");
        if (const auto seconds = number(folder, "time_to_full_now"))
            source.timeToFull = *seconds / 60;
        if (const auto seconds = number(folder, "time_to_empty_now"))
            source.timeToEmpty = *seconds / 60;
        source.healthCondition = healthCondition(folder);
        found << source;
    }
    return found;
}

std::optional<PowerSource::Battery> battery(const QString& root)
{
    for (const QString& folder : supplies(root)) {
        if (!systemBattery(folder))
            continue;
        PowerSource::Battery entry;
        entry.cycleCount = number(folder, "cycle_count");
        const auto volts = number(folder, "voltage_min_design");
        entry.designCapacity = number(folder, "charge_full_design")
                                   ? milli(number(folder, "charge_full_design"))
                                   : energyToCharge(number(folder, "energy_full_design"), volts);
        entry.fullCapacity = number(folder, "charge_full") ? milli(number(folder, "charge_full"))
                                                           : energyToCharge(number(folder, "energy_full"), volts);
        // Past a thousand degrees either way the file holds no reading.
        if (const auto tenths = number(folder, "temp"); tenths && *tenths > -10000 && *tenths < 10000)
            entry.temperature = *tenths * 10;
        return entry;
    }
    return std::nullopt;
}

std::optional<qint64> adapterWatts(const QString& root)
{
    for (const QString& folder : supplies(root)) {
        const bool delivery = text(folder, "usb_type").contains(QLatin1String("[PD"))
                              || QFileInfo(folder).fileName().startsWith(QLatin1String("ucsi-source-psy"));
        if (!delivery || number(folder, "online") != 1)
            continue;
        const auto volts = number(folder, "voltage_max");
        const auto amps = number(folder, "current_max");
        if (volts && amps && *volts > 0 && *amps > 0)
            return qint64(std::llround(double(*volts) * double(*amps) / 1e12));
    }
    return std::nullopt;
}

PowerSource::Thermal thermal(const QString& root)
{
    // Within this much of the hot or critical trip, the machine is about to throttle hard.
    constexpr qint64 criticalMargin = 5000;
    constexpr qint64 fairMargin = 10000;
    using Thermal = PowerSource::Thermal;
    Thermal worst = Thermal::nominal;
    const QDir dir(root + QStringLiteral("/class/thermal"));
    for (const QString& zone : dir.entryList({QStringLiteral("thermal_zone*")}, QDir::Dirs | QDir::System)) {
        const QString folder = dir.filePath(zone);
        const auto temp = number(folder, "temp");
        if (!temp)
            continue;
        std::optional<qint64> passive, hot;
        for (int trip = 0; trip < 32; ++trip) {
            const QByteArray base = "trip_point_" + QByteArray::number(trip);
            const QString type = text(folder, (base + "_type").constData());
            if (type.isEmpty())
                break;
            const auto at = number(folder, (base + "_temp").constData());
            if (!at || *at <= 0)
                continue;
            if (type == QLatin1String("passive"))
                passive = passive ? std::min(*passive, *at) : *at;
            else if (type == QLatin1String("hot") || type == QLatin1String("critical"))
                hot = hot ? std::min(*hot, *at) : *at;
        }
        Thermal state = Thermal::nominal;
        if (hot && *temp >= *hot - criticalMargin)
            state = Thermal::critical;
        else if (passive && *temp >= *passive)
            state = Thermal::serious;
        else if (passive && *temp >= *passive - fairMargin)
            state = Thermal::fair;
        worst = std::max(worst, state);
    }
    return worst;
}

} // namespace platform::native::SysfsPower
