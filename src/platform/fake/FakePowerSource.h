#pragma once
#include "platform/PowerSource.h"

#include <utility>

namespace platform::fake {

// A power source the test sets; each setter tells the change as the system would.
class FakePowerSource final : public PowerSource {
    Q_OBJECT
public:
    using PowerSource::PowerSource;

    std::optional<QList<Source>> sources() const override { return m_sources; }
    std::optional<Battery> battery() const override { return m_battery; }
    std::optional<qint64> adapterWatts() const override { return m_watts; }
    Thermal thermal() const override { return m_thermal; }
    bool lowPowerMode() const override { return m_lowPower; }

    void setSources(std::optional<QList<Source>> sources)
    {
        m_sources = std::move(sources);
        emit sourcesChanged();
    }
    // The computer's own battery alone, at `percent` of 100.
    void setBattery(int percent, bool plugged, bool charging = false, bool charged = false)
    {
        Source source;
        source.type = Source::internalBattery;
        source.current = percent;
        source.max = 100;
        source.state = plugged ? Source::acPower : QStringLiteral("Battery Power");
        source.charging = charging;
        source.charged = charged;
        setSources(QList<Source>{source});
    }
    void setBatteryEntry(std::optional<Battery> battery) { m_battery = std::move(battery); }
    void setAdapterWatts(std::optional<qint64> watts) { m_watts = watts; }
    void setThermal(Thermal thermal)
    {
        if (std::exchange(m_thermal, thermal) != thermal)
            emit thermalChanged();
    }
    void setLowPowerMode(bool on)
    {
        if (std::exchange(m_lowPower, on) != on)
            emit lowPowerModeChanged();
    }

private:
    std::optional<QList<Source>> m_sources;
    std::optional<Battery> m_battery;
    std::optional<qint64> m_watts;
    Thermal m_thermal = Thermal::nominal;
    bool m_lowPower = false;
};

} // namespace platform::fake
