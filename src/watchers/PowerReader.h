#pragma once
#include "platform/PowerSource.h"

#include <QString>

#include <optional>

// The internal battery's charge level and charger state.
struct PowerState {
    int percent = 0;  // 0...100
    bool plugged = false;
    bool charging = false;
    bool charged = false;
    std::optional<int> minutesLeft;  // to full while plugged, to empty on battery; 1...1439
    bool operator==(const PowerState&) const = default;

    // Plugged, neither charging nor full, between 75 and 85 %: a charge limit holds it below full.
    bool held() const { return plugged && !charging && !charged && percent >= 75 && percent <= 85; }
};

// Slower facts about the battery and the adapter; each absent when it cannot be read.
struct BatteryFacts {
    std::optional<int> cycles;
    std::optional<int> ratedCycles;
    std::optional<int> health;        // full-charge capacity in percent of design, 1...110
    std::optional<double> temperature;  // °C
    std::optional<int> hottestEver;
    std::optional<int> lowestToday;
    std::optional<int> highestToday;
    std::optional<int> design;        // mAh
    std::optional<int> watts;         // the adapter's rating
    std::optional<QString> condition;
    bool operator==(const BatteryFacts&) const = default;

    // The adapter gives less than the battery needs to charge while the computer works.
    bool weakCharger() const;
};

// Turns what the power source reports into the two records; stateless.
namespace PowerReader {

std::optional<PowerState> power(const platform::PowerSource& source);
std::optional<BatteryFacts> battery(const platform::PowerSource& source);

// The same from readings already taken.
std::optional<PowerState> power(const std::optional<QList<platform::PowerSource::Source>>& sources);
std::optional<BatteryFacts> battery(const std::optional<platform::PowerSource::Battery>& entry,
                                    const std::optional<QList<platform::PowerSource::Source>>& sources,
                                    std::optional<qint64> adapterWatts);

} // namespace PowerReader
