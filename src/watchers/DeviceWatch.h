#pragma once
#include "activity/DayKey.h"
#include "platform/PowerSource.h"
#include "watchers/CameraUse.h"
#include "watchers/DeviceLog.h"
#include "watchers/PowerReader.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <chrono>
#include <functional>
#include <optional>
#include <variant>

class SoundWatch;
namespace platform {
class Cameras;
class Clock;
class Defaults;
}

// The one watcher of the computer itself: battery and charger, heat, power saving, sleep and the
// cameras in use. Keeps a week of device log in the user defaults ("deviceDays") and holds at most
// one waiting event for the mascot's talk. Main thread; one instance for the life of the program.
class DeviceWatch : public QObject {
    Q_OBJECT
public:
    using Day = DeviceLog::Day;
    using Level = DeviceLog::Level;
    using Thermal = platform::PowerSource::Thermal;
    using Later = std::function<void(std::chrono::milliseconds, std::function<void()>)>;

    // A call the sound watcher logged today.
    struct Call {
        QDateTime start;
        QDateTime lastSeen;
    };

    // One event for the talk layer.
    struct News {
        struct CameraOn {
            CameraUse use;
            bool operator==(const CameraOn&) const = default;
        };
        struct CameraOff {
            CameraUse use;
            std::optional<CameraUse> before;  // the latest earlier use of today without a call
            bool operator==(const CameraOff&) const = default;
        };
        struct CameraFlicker {
            int times = 0;
            bool operator==(const CameraFlicker&) const = default;
        };
        struct PluggedIn {
            PowerState power;
            std::optional<int> watts;
            std::optional<double> onBattery;  // seconds on battery before
            bool operator==(const PluggedIn&) const = default;
        };
        struct Unplugged {
            PowerState power;
            std::optional<double> charged;  // seconds on the charger before
            bool wasHeld = false;
            bool operator==(const Unplugged&) const = default;
        };
        struct Low {
            int level = 0;
            int percent = 0;
            bool operator==(const Low&) const = default;
        };
        struct Full {
            std::optional<int> from;
            std::optional<double> after;
            bool operator==(const Full&) const = default;
        };
        struct Held {
            int percent = 0;
            bool operator==(const Held&) const = default;
        };
        struct Hot {
            double celsius = 0;
            bool operator==(const Hot&) const = default;
        };
        struct WeakCharger {
            std::optional<int> watts;
            bool operator==(const WeakCharger&) const = default;
        };
        struct ThermalRise {
            Thermal state = Thermal::nominal;
            bool operator==(const ThermalRise&) const = default;
        };
        struct LowPower {
            bool on = false;
            bool operator==(const LowPower&) const = default;
        };
        using What = std::variant<CameraOn, CameraOff, CameraFlicker, PluggedIn, Unplugged, Low, Full, Held, Hot,
                                  WeakCharger, ThermalRise, LowPower>;

        What what;
        QDateTime at;
        bool operator==(const News&) const = default;
    };

    struct Services {
        const platform::Clock& clock;
        platform::Defaults* defaults;      // none: nothing restored or saved
        platform::PowerSource& power;
        platform::Cameras& cameras;
        const SoundWatch* sound = nullptr;  // whether a call runs now
        std::function<QList<Call>()> callsToday = {};  // none yet: no call overlaps a camera use
        Later later = {};                   // runs work after a delay; a main-thread timer by default
    };

    explicit DeviceWatch(Services services, QObject* parent = nullptr);

    // Once: listens to the power source, the heat, power saving and the cameras, and takes the first
    // readings. Later calls do nothing.
    void start();
    bool started() const { return m_started; }

    // --- what the talk layer and the model read ---
    const std::optional<CameraUse>& camera() const { return m_camera; }
    bool cameraOn() const { return m_camera && !m_cameraOffSince; }
    const std::optional<PowerState>& power() const { return m_power; }
    const std::optional<BatteryFacts>& battery() const { return m_battery; }
    Thermal thermal() const { return m_thermal; }
    bool lowPower() const { return m_lowPower; }
    const Day& today() const { return m_log.today; }
    const QList<Day>& days() const { return m_log.days; }
    const DeviceLog& log() const { return m_log; }
    const std::optional<QDateTime>& pluggedSince() const { return m_log.pluggedSince; }
    const std::optional<QDateTime>& unpluggedSince() const { return m_log.unpluggedSince; }
    const std::optional<int>& percentAtSwitch() const { return m_log.percentAtSwitch; }
    const std::optional<int>& firstCycles() const { return m_log.firstCycles; }
    const std::optional<QString>& firstCyclesDay() const { return m_log.firstCyclesDay; }
    std::optional<Day> yesterday();
    struct LevelAt {
        int percent = 0;
        bool plugged = false;
        bool operator==(const LevelAt&) const = default;
    };
    std::optional<LevelAt> percent(const QDateTime& at);
    int secondOfDay(const QDateTime& at);
    struct CameraMinutes {
        int minutes = 0;
        QList<CameraUse> uses;
    };
    CameraMinutes cameraMinutes(const QDateTime& from, const QDateTime& to) const;

    // --- the waiting event ---
    const std::optional<News>& news() const { return m_news; }
    // The waiting event, once, while it is still worth telling.
    std::optional<News> takeNews(const QDateTime& now);

    // --- inputs; public so that the session wiring and tests drive them ---
    void rollOver(const QDateTime& now);
    void persist(const QDateTime& now, bool soon);
    void take(const std::optional<PowerState>& power, const QDateTime& now);
    void take(Thermal state, const QDateTime& now);
    void takeLowPower(bool on, const QDateTime& now);
    void take(const std::optional<CameraUse::Kind>& kind, const QDateTime& now);
    void settle(const QDateTime& now);
    void refreshBattery(const QDateTime& now, bool force);
    void camerasChanged();
    void readCameras(const QDateTime& now);
    void endCamera(const QDateTime& now, bool quietly);
    // The computer is about to sleep: the running camera use is closed quietly and the log saved.
    void asleep(const QDateTime& now);
    // It woke: the cameras and the power are read afresh.
    void woke(const QDateTime& now);
    // The program quits: the log is saved at once.
    void quitting(const QDateTime& now);

    // Reads the battery facts; PowerReader::battery of the power source by default.
    std::function<std::optional<BatteryFacts>()> readBattery;

signals:
    void newsChanged();  // a new event waits, or the slot emptied

private:
    void restore();
    void tell(News::What what, const QString& key, double coolDown, const QDateTime& now);
    void setNews(std::optional<News> news);
    void pluggedIn(const PowerState& p, const QDateTime& now);
    void unplugged(const PowerState& p, bool wasHeld, const QDateTime& now);
    void settle(double afterSeconds);
    void firstReading(const PowerState& p);
    void endStep(const QDateTime& now);
    bool callOn() const;
    static QSet<int> levelsAtOrAbove(int percent);

    Services m_services;
    const platform::Clock& m_clock;
    DayKey m_dayKey;
    DeviceLog m_log;

    std::optional<CameraUse> m_camera;
    std::optional<QDateTime> m_cameraOffSince;
    std::optional<PowerState> m_power;
    std::optional<BatteryFacts> m_battery;
    Thermal m_thermal = Thermal::nominal;
    bool m_lowPower = false;
    std::optional<QDateTime> m_lowPowerSince;
    std::optional<News> m_news;
    bool m_started = false;
    QHash<QString, QDateTime> m_told;
    bool m_dirty = false;
    QDateTime m_lastSaved;        // invalid: the distant past
    QDateTime m_lastBatteryRead;  // invalid: the distant past
    QSet<quint32> m_cameraDevices;
    quint64 m_cameraPending = 0;  // the debounced read that may still run
    QList<QDateTime> m_cameraStarts;
    std::optional<QDateTime> m_cameraCheckDue;
    QSet<int> m_lowSaid;
    bool m_fullSaid = false;
    bool m_heldSaid = false;
    bool m_weakSaid = false;
    bool m_hotSaid = false;
    int m_peakOnCharger = 0;
    struct PlugDue {
        QDateTime at;
        std::optional<double> onBattery;
    };
    std::optional<PlugDue> m_plugDue;
    struct UnplugDue {
        QDateTime at;
        std::optional<double> charged;
        bool wasHeld = false;
    };
    std::optional<UnplugDue> m_unplugDue;
};
