#pragma once
#include "activity/SleepWindow.h"
#include "watchers/ComputerNight.h"
#include "watchers/DisplayWatch.h"
#include "watchers/SystemUpdateWatch.h"

#include <QDateTime>
#include <QList>
#include <QObject>

#include <functional>
#include <optional>
#include <variant>

class NightWatch;
namespace platform {
class Clock;
}

// The computer's one-shot news (a display came or went, a night it went through, a system update
// offered, put off or installed), kept until the mascot tells it. The queue lives in memory only:
// what waits at quit is not worth telling after a restart. Main thread.
class ComputerNews : public QObject {
    Q_OBJECT
public:
    using What = std::variant<DisplayWatch::News::What, ComputerNight, SystemUpdateWatch::News::What>;
    struct Item {
        What what;
        QDateTime at;
        bool operator==(const Item&) const = default;
    };

    // The watchers whose news this is; any left out stays quiet.
    struct Services {
        const platform::Clock& clock;       // dates the nights as they are told
        DisplayWatch* displays = nullptr;
        NightWatch* nights = nullptr;
        SystemUpdateWatch* updates = nullptr;
        // The learned sleep window the nights are judged by; none (or left out): 0:00 to 7:00.
        std::function<std::optional<SleepWindow>()> sleepWindow = {};
    };

    static constexpr int kept = 4;

    explicit ComputerNews(const Services& services, QObject* parent = nullptr);

    // Wires the watchers' callbacks and starts them; once: a second start changes nothing.
    void start();
    bool started() const { return m_started; }
    // Drops what has gone stale and hands out the newest of the rest, which leaves the queue.
    std::optional<Item> take(const QDateTime& now);

    const std::optional<Item>& latest() const { return m_latest; }
    const QList<Item>& waiting() const { return m_waiting; }

    // How long news of each kind stays worth telling, in seconds.
    static qint64 freshFor(const What& what);
    // Whether an item is a display event.
    static bool isDisplay(const What& what) { return what.index() == 0; }

    // The callbacks start installs; public so that the watchers' news can be played in tests.
    void post(What what, const QDateTime& at);
    // The sleep window the night watcher judges nights by: the learned one, else 0:00 to 7:00.
    ComputerNight::Window window() const;

signals:
    void latestChanged();

private:
    Services m_services;
    bool m_started = false;
    std::optional<Item> m_latest;
    QList<Item> m_waiting;
};
