#pragma once
#include "watchers/Display.h"
#include "watchers/DisplayLog.h"

#include <QDateTime>
#include <QHash>
#include <QObject>

#include <chrono>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace platform {
class Clock;
class Defaults;
class Displays;
class Session;
}
class SoundWatch;

// Follows the displays connected to the computer: re-reads the list when the desktop reports a
// change or a wake, waits for a burst of changes to settle, compares with the list from before the
// burst and tells at most one piece of news per decision, each kind with its cool-down. Keeps the
// day log of external-display use beside it. One for the whole process, on the main thread.
class DisplayWatch : public QObject {
    Q_OBJECT
public:
    using Display = watchers::Display;
    struct News {
        struct Connected {
            Display display;
            bool firstTime = false;
            int today = 0;  // connections of the day, this one counted
            int total = 0;  // displays connected now, the built-in panel included
            bool operator==(const Connected&) const = default;
        };
        struct Disconnected {
            Display display;
            std::optional<int> minutes;  // none when it was there when watching began
            bool operator==(const Disconnected&) const = default;
        };
        struct Mirroring {
            Display on;
            bool operator==(const Mirroring&) const = default;
        };
        struct Clamshell {
            Display on;
            bool operator==(const Clamshell&) const = default;
        };
        using What = std::variant<Connected, Disconnected, Mirroring, Clamshell>;
        What what;
        QDateTime at;
        bool operator==(const News&) const = default;
    };

    using Later = std::function<void(std::chrono::milliseconds, std::function<void()>)>;
    struct Services {
        const platform::Clock& clock;
        platform::Defaults* defaults = nullptr;
        platform::Displays& displays;
        const SoundWatch* sound;               // names a network display by its sound output; may be none
        platform::Session* session = nullptr;  // sleep and wake
        Later later = {};                      // a main-thread timer unless given
    };

    explicit DisplayWatch(const Services& services, QObject* parent = nullptr);

    std::function<void(const News&)> heard;

    // Starts once; later calls do nothing.
    void start();
    bool started() const { return m_started; }

    const std::vector<Display>& displays() const { return m_displays; }
    std::vector<Display> externals() const;
    bool clamshell() const;

    const DisplayLog& log() const { return m_log; }
    qint64 bigScreenSeconds(const std::optional<QString>& day, const QDateTime& now) const
    {
        return m_log.bigScreenSeconds(day, now);
    }
    qint64 bigScreenSeconds(const QString& day, int hour, const QDateTime& now) const
    {
        return m_log.bigScreenSeconds(day, hour, now);
    }

    // What the desktop tells: screen parameters changed, the computer or its screens went to sleep
    // or woke, the program ends.
    void changed();
    void asleep(const QDateTime& now);
    void woke(const QDateTime& now);
    void terminating(const QDateTime& now);

    // The network display's name: the sound output's when it is a network (AirPlay-like) sink.
    std::optional<QString> airplay() const;

private:
    void refresh(const QDateTime& now);
    void decide();
    void note(const std::vector<Display>& displays);
    void remember(const std::vector<Display>& displays);
    void updateSpan(const QDateTime& now);
    void rollOver(const QDateTime& now);
    void persist();
    bool coolingDown(const QString& key, int seconds, const QDateTime& now);
    void tell(News::What what, const QDateTime& now);

    Services m_services;
    std::vector<Display> m_displays;
    DisplayLog m_log;
    QHash<quint32, QDateTime> m_connectedAt;
    bool m_started = false;
    quint64 m_pending = 0;       // the pending re-read's number; 0: none
    std::optional<QDateTime> m_pendingSince;
    std::optional<std::vector<Display>> m_before;
    quint64 m_deciding = 0;      // the scheduled decision's number; 0: none
    quint64 m_scheduled = 0;     // numbers handed out
    QDateTime m_settleUntil;
    bool m_screensAsleep = false;
    QHash<QString, QDateTime> m_told;
};
