#pragma once
#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

class DayCommit;
class Inventory;
class KeyMonitor;
class KeyStore;
class LidWatch;
class MenuBarPress;
class ModelMascot;
class Muting;
class NotificationQueue;
class Payouts;
class Permissions;
class QTimer;
class Reminders;
class ScreenCare;
class Settings;
class SleepRhythm;
class WatcherNews;
class WorkSession;
namespace platform {
class Clock;
class Defaults;
class InputTap;
class Random;
}

// The app's one-second heartbeat. Each beat reads the time once and, in a fixed order, ends an
// expired mute, re-checks key capture, records clicks and time at the computer, steps the work
// session and the reminders, reads the body clock, samples brightness, sound and the lid, sends
// waiting notifications, commits the captured presses and saves.
class Heartbeat : public QObject {
    Q_OBJECT
public:
    // The model's state the beat drives.
    struct Model {
        Muting& muting;
        Permissions& permissions;
        WorkSession& session;
        Reminders& reminders;
        SleepRhythm& rhythm;
        DayCommit& commit;
        ScreenCare& screen;
        WatcherNews& news;
        Payouts& payouts;
        NotificationQueue& queue;
        const ModelMascot& mascot;
    };
    // Whether the app is in front or has a key window: presses then reach the store at once.
    using InFront = std::function<bool()>;

    Heartbeat(Model model, const platform::Clock& clock, platform::InputTap& input, KeyMonitor& monitor,
              KeyStore& store, platform::Defaults& defaults, platform::Random& random, const Settings& settings,
              Inventory& inventory, MenuBarPress& menuBarPress, LidWatch& lid, InFront inFront);
    ~Heartbeat() override;

    // Starts the timer and beats once at once.
    void start();
    // One beat; public so that tests drive it.
    void tick();
    // The presses captured since the last beat, taken into the day: at a quit, before the last
    // commit, so that the last second's keys are not left behind in the capture's list.
    void holdLastPresses(const QDateTime& now);
    // The days, the tiredness and the last sighting, whatever changed.
    void saveAll(const QDateTime& now);

private:
    int recordPointer(const QDateTime& now);
    void holdPresses(const QDateTime& now, int clicks, int activeSeconds);
    void updateSession(const QDateTime& now, double idle);
    void save(const QDateTime& now);
    bool quiet() const;

    Model m_model;
    const platform::Clock& m_clock;
    platform::InputTap& m_input;
    KeyMonitor& m_monitor;
    KeyStore& m_store;
    platform::Defaults& m_defaults;
    platform::Random& m_random;
    const Settings& m_settings;
    Inventory& m_inventory;
    MenuBarPress& m_menuBarPress;
    LidWatch& m_lid;
    InFront m_inFront;

    QTimer* m_timer = nullptr;
    struct ClickCounts {
        quint32 left = 0;
        quint32 right = 0;
    };
    std::optional<ClickCounts> m_lastClickCounts;
    QDateTime m_lastSave;
    bool m_savedOnce = false;
};
