#pragma once
#include "activity/DayKey.h"
#include "watchers/ComputerNight.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <optional>

namespace platform {
class Clock;
class Defaults;
class PowerLog;
class Session;
}

// The computer's recent nights. Notices it going away (asleep, or only its displays dark) and
// coming back, reads the power log soon after the start and after a long absence, rebuilds the
// nights from it, keeps at most 30 of the last 14 days under "macNights" and tells each new night
// once. Main thread; one instance for the life of the program.
class NightWatch : public QObject {
    Q_OBJECT
public:
    using Window = ComputerNight::Window;
    using Later = std::function<void(std::chrono::milliseconds, std::function<void()>)>;

    struct Services {
        const platform::Clock& clock;
        platform::Defaults* defaults;        // none: nothing restored or stored
        platform::PowerLog& log;
        platform::Session* session = nullptr;  // the sleeps, wakes and dark displays
        Later later = {};                      // runs work after a delay; a main-thread timer by default
    };

    // What is stored under "macNights".
    struct Saved {
        QList<ComputerNight> nights;
        std::optional<QDateTime> lastRead;
        std::optional<QDateTime> told;  // the back of the last night told
        QString readsOn;                // the day whose reads are counted
        int reads = 0;
        bool operator==(const Saved&) const = default;

        QByteArray encode() const;
        static std::optional<Saved> decode(const QByteArray& data);
    };

    explicit NightWatch(Services services, QObject* parent = nullptr);

    // Told of each new night once; set before start.
    std::function<void(const ComputerNight&)> heard;

    // Once: follows the session and reads the log 45 s later unless a read under three hours old
    // is kept. `window` gives the user's sleep window, asked each time nights are made.
    void start(std::function<Window()> window);
    bool started() const { return m_started; }
    // The sleep window nights are judged by now (0:00 to 7:00 until started).
    Window window() const { return m_window ? m_window() : Window{0, 420}; }

    const QList<ComputerNight>& nights() const { return m_saved.nights; }
    const QList<PowerLog::Holder>& holders() const { return m_holders; }
    const std::optional<QDateTime>& lastRead() const { return m_saved.lastRead; }
    const Saved& saved() const { return m_saved; }
    bool reading() const { return m_reading; }

    // The nights in the sleep window that ended within the last 7 days, oldest first.
    QList<ComputerNight> week(const QDateTime& now) const;
    // The newest night in the sleep window that ended less than `hours` ago.
    std::optional<ComputerNight> lastNight(double hours, const QDateTime& now) const;

    // The session's news (connected by start when a session is given).
    void willSleep();
    void screensDark();
    void back();

private:
    void read(std::optional<ComputerNight> live);
    void take(const PowerLog::Reading& reading, const QDateTime& now, const std::optional<ComputerNight>& live);
    void pass(const ComputerNight& night);
    void persist();

    Services m_services;
    std::function<Window()> m_window;
    const platform::Clock& m_clock;
    DayKey m_dayKey;
    Saved m_saved;
    QList<PowerLog::Holder> m_holders;
    bool m_started = false;
    bool m_reading = false;
    std::optional<QDateTime> m_sleptAt;
    std::optional<QDateTime> m_darkAt;
};
