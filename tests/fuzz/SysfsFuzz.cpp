// The texts the power watcher reads under /sys: any values in a battery's, an adapter's and a
// thermal zone's files give facts without overflow. The files live in one folder made once.
#include "FuzzCheck.h"

#include "platform/linux/SysfsPower.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The files written, in the order the input's lines fill them.
const char* const batteryFiles[] = {"type", "scope", "status", "capacity", "cycle_count", "energy_now",
                                    "energy_full", "energy_full_design", "voltage_min_design", "charge_now",
                                    "charge_full", "charge_full_design", "temp", "health", "time_to_full_now",
                                    "time_to_empty_now"};
const char* const adapterFiles[] = {"type", "online", "voltage_max", "current_max", "usb_type"};
const char* const zoneFiles[] = {"temp", "trip_point_0_type", "trip_point_0_temp", "trip_point_1_type",
                                 "trip_point_1_temp"};

struct Tree {
    // In memory where the system offers it: the files are rewritten for every input.
    QTemporaryDir dir{
        (QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath())
        + QStringLiteral("/vantel-sysfs-fuzz-XXXXXX")};
    QString battery = dir.filePath(QStringLiteral("class/power_supply/BAT0"));
    QString adapter = dir.filePath(QStringLiteral("class/power_supply/ucsi-source-psy-1"));
    QString zone = dir.filePath(QStringLiteral("class/thermal/thermal_zone0"));
    Tree()
    {
        for (const QString& folder : {battery, adapter, zone})
            QDir().mkpath(folder);
    }
};

void write(const QString& folder, const char* name, const QByteArray& value)
{
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        file.write(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Tree tree;
    const QList<QByteArray> lines = fuzz::bytes(data, size).split('\n');
    qsizetype at = 0;
    const auto next = [&] { return at < lines.size() ? lines[at++] : QByteArray(); };
    for (const char* name : batteryFiles)
        write(tree.battery, name, next());
    for (const char* name : adapterFiles)
        write(tree.adapter, name, next());
    for (const char* name : zoneFiles)
        write(tree.zone, name, next());

    using namespace platform::native;
    const QString root = tree.dir.path();
    (void)SysfsPower::sources(root);
    (void)SysfsPower::battery(root);
    (void)SysfsPower::adapterWatts(root);
    (void)SysfsPower::thermal(root);
    (void)SysfsPower::healthCondition(tree.battery);
    return 0;
}
