#pragma once
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace platform {

// The computer's power as the system describes it: its power sources, the battery's own entry, the
// connected adapter, how hot the machine runs and whether power saving is on. Raw values only: the
// watcher's logic turns them into percents and facts. Main thread.
class PowerSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // One power source.
    struct Source {
        static inline const QString internalBattery = QStringLiteral("InternalBattery");
        static inline const QString acPower = QStringLiteral("AC Power");

        QString type;                        // internalBattery for the computer's own battery
        std::optional<qint64> current;       // charge or energy now ...
        std::optional<qint64> max;           // ... and when full, in the same unit
        QString state;                       // acPower while on the charger
        std::optional<qint64> timeToFull;    // minutes; -1 while the system is still estimating
        std::optional<qint64> timeToEmpty;   // minutes
        bool charging = false;
        bool charged = false;
        QString healthCondition;             // empty while the battery is in good health
        bool operator==(const Source&) const = default;
    };
    // The battery's own entry: slower facts about it.
    struct Battery {
        std::optional<qint64> cycleCount;
        std::optional<qint64> designCycles;
        std::optional<qint64> designCapacity;  // mAh
        std::optional<qint64> fullCapacity;    // mAh it holds now when full
        std::optional<qint64> temperature;     // hundredths of a degree Celsius
        std::optional<qint64> hottestEver;     // whole degrees Celsius
        std::optional<qint64> lowestToday;     // percent, as the battery itself counts
        std::optional<qint64> highestToday;    // percent
        bool operator==(const Battery&) const = default;
    };
    enum class Thermal { nominal = 0, fair = 1, serious = 2, critical = 3 };

    // Nothing when the system cannot list its power sources at all.
    virtual std::optional<QList<Source>> sources() const = 0;
    // Nothing when there is no battery entry to read.
    virtual std::optional<Battery> battery() const = 0;
    // The connected adapter's rating; nothing when unknown or none is connected.
    virtual std::optional<qint64> adapterWatts() const = 0;
    virtual Thermal thermal() const = 0;
    virtual bool lowPowerMode() const = 0;

signals:
    // Main thread, whenever a source may have changed; readers read afresh.
    void sourcesChanged();
    void thermalChanged();
    void lowPowerModeChanged();
};

} // namespace platform
