#pragma once
#include "platform/PowerSource.h"

#include <QString>

namespace platform::native {

// The power supplies and thermal zones as the kernel lists them under /sys.
namespace SysfsPower {

// Every battery under <root>/class/power_supply; only one of system scope is the internal battery.
// `online`: whether a mains or USB supply feeds the computer.
QList<PowerSource::Source> sources(const QString& root);
// The internal battery's own facts: cycles, capacities in mAh, temperature in hundredths of °C.
std::optional<PowerSource::Battery> battery(const QString& root);
// A USB power-delivery supply that is online: its voltage times current.
std::optional<qint64> adapterWatts(const QString& root);
// How hot the machine runs against its thermal zones' trip points.
PowerSource::Thermal thermal(const QString& root);
// The health condition of a supply folder, empty while good or unknown.
QString healthCondition(const QString& supplyFolder);

} // namespace SysfsPower

} // namespace platform::native
