#include "watchers/PowerReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

using Source = platform::PowerSource::Source;

bool BatteryFacts::weakCharger() const
{
    if (!watts || *watts < 1)
        return false;
    const int need = design && *design >= 7500 ? 60 : design && *design >= 5500 ? 45 : 30;
    return *watts < need;
}

namespace PowerReader {

namespace {

template <typename T>
std::optional<int> within(const std::optional<T>& value, qint64 low, qint64 high)
{
    if (value && *value >= low && *value <= high)
        return int(*value);
    return std::nullopt;
}

} // namespace

std::optional<PowerState> power(const std::optional<QList<Source>>& sources)
{
    if (!sources)
        return std::nullopt;
    for (const Source& source : *sources) {
        if (source.type != Source::internalBattery || !source.current || !source.max || *source.max < 1)
            continue;
        PowerState state;
        state.plugged = source.state == Source::acPower;
        state.minutesLeft = within(state.plugged ? source.timeToFull : source.timeToEmpty, 1, 1439);
        state.percent = int(std::min<qint64>(*source.current * 100 / *source.max, 100));
        state.charging = source.charging;
        state.charged = source.charged;
        return state;
    }
    return std::nullopt;
}

std::optional<BatteryFacts> battery(const std::optional<platform::PowerSource::Battery>& entry,
                                    const std::optional<QList<Source>>& sources, std::optional<qint64> adapterWatts)
{
    if (!entry)
        return std::nullopt;
    BatteryFacts facts;
    if (entry->cycleCount && *entry->cycleCount >= 0)
        facts.cycles = int(std::min<qint64>(*entry->cycleCount, std::numeric_limits<int>::max()));
    facts.ratedCycles = entry->designCycles && *entry->designCycles >= 1
                            ? int(std::min<qint64>(*entry->designCycles, std::numeric_limits<int>::max()))
                            : 1000;
    if (entry->designCapacity && *entry->designCapacity >= 1)
        facts.design = int(std::min<qint64>(*entry->designCapacity, std::numeric_limits<int>::max()));
    if (facts.design && entry->fullCapacity && *entry->fullCapacity > 0) {
        const double percent = std::floor(double(*entry->fullCapacity) / double(*facts.design) * 100.0);
        facts.health = int(std::clamp(percent, 1.0, 110.0));
    }
    if (const auto t = entry->temperature; t && *t != 0 && *t >= -2000 && *t <= 9000)
        facts.temperature = double(*t) / 100.0;
    facts.hottestEver = within(entry->hottestEver, 20, 90);
    facts.lowestToday = within(entry->lowestToday, 0, 100);
    facts.highestToday = within(entry->highestToday, 0, 100);
    if (adapterWatts && *adapterWatts >= 1)
        facts.watts = int(std::min<qint64>(*adapterWatts, std::numeric_limits<int>::max()));
    if (sources) {
        for (const Source& source : *sources) {
            if (source.type != Source::internalBattery)
                continue;
            facts.condition = source.healthCondition.isEmpty() ? std::nullopt : std::optional(source.healthCondition);
        }
    }
    return facts;
}

std::optional<PowerState> power(const platform::PowerSource& source)
{
    return power(source.sources());
}

std::optional<BatteryFacts> battery(const platform::PowerSource& source)
{
    return battery(source.battery(), source.sources(), source.adapterWatts());
}

} // namespace PowerReader
