#pragma once
#include "platform/SystemUpdates.h"
#include "watchers/UpdateState.h"

#include <QMap>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <variant>

namespace platform {
class Clock;
class Defaults;
class Session;
}

// Follows the system's updates without any network: a few times a day reads the update state,
// keeps it for the talk, and tells when an update is offered, put off once more, or installed.
// Remembers what it told under "systemUpdates". Main thread; one instance for the life of the program.
class SystemUpdateWatch : public QObject {
    Q_OBJECT
public:
    using Later = std::function<void(std::chrono::milliseconds, std::function<void()>)>;

    struct News {
        struct Offered {
            PendingUpdate update;
            bool operator==(const Offered&) const = default;
        };
        struct PutOff {
            PendingUpdate update;
            bool operator==(const PutOff&) const = default;
        };
        struct Installed {
            QString from;
            QString to;
            bool operator==(const Installed&) const = default;
        };
        using What = std::variant<Offered, PutOff, Installed>;
        What what;
        QDateTime at;  // when the read that found it began
        bool operator==(const News&) const = default;
    };

    // What is stored under "systemUpdates".
    struct Saved {
        std::optional<QString> version;  // running at the latest read
        std::optional<QDateTime> since;  // when that version started
        QStringList told;                // versions told as offered, oldest first, at most 10
        QMap<QString, qint64> putOff;    // each version's put-offs when last seen pending
        bool operator==(const Saved&) const = default;

        QByteArray encode() const;
        static std::optional<Saved> decode(const QByteArray& data);
    };

    struct Services {
        const platform::Clock& clock;
        platform::Defaults* defaults;         // none: nothing restored or stored
        platform::SystemUpdates& updates;
        platform::Session* session = nullptr;  // its wakes may read
        Later later = {};                      // runs work after a delay; a main-thread timer by default
    };

    explicit SystemUpdateWatch(Services services, QObject* parent = nullptr);

    // Told of each event; set before start.
    std::function<void(const News&)> heard;

    // Once: reads 60 s later, every 6 hours after that, and on a wake when the last read is 6 hours old.
    void start();
    bool started() const { return m_started; }

    const std::optional<UpdateState>& state() const { return m_state; }
    // A reading made elsewhere, as the talk's tests stage one.
    void setState(std::optional<UpdateState> state) { m_state = std::move(state); }
    const Saved& saved() const { return m_saved; }
    const QDateTime& lastRead() const { return m_lastRead; }

    void woke();

private:
    void read();
    void schedule();
    void readDone(const QDateTime& now, const platform::SystemUpdates::Reading& reading);
    void persist();

    Services m_services;
    const platform::Clock& m_clock;
    std::optional<UpdateState> m_state;
    Saved m_saved;
    QDateTime m_lastRead;
    bool m_started = false;
    bool m_reading = false;
};
