#pragma once
#include "sound/Notifier.h"
#include "sound/Nudge.h"

#include <QDateTime>
#include <QHash>

#include <functional>
#include <optional>

namespace platform {
class Clock;
class Defaults;
}
class Palette;
class Settings;

// The one gate every notification of the app core passes: posted at once when the user can take
// it, else held as the newest of its kind and posted later, oldest first, at least 1,800 s after
// the previous one and within 7,200 s of being queued.
class NotificationQueue {
public:
    static constexpr qint64 spacing = 1800;
    static constexpr qint64 lifetime = 7200;

    using Completion = Notifier::Completion;

    // What the queue asks of the model around it.
    class Host {
    public:
        virtual ~Host() = default;
        virtual bool muted() const = 0;
        virtual bool onCall() const = 0;
        virtual bool resting() const = 0;
        virtual bool stillMatters(const Nudge& nudge, const QDateTime& since, const QDateTime& now) const = 0;
        virtual bool notificationsDenied() const = 0;   // the cached authorization says denied
        virtual MascotState mascotNow() const = 0;      // the mascot as it is now, for the picture
        // How the picture looks: the palette, light or dark as the app shows now, the costumes worn.
        virtual const Palette& palette() const = 0;
        virtual Shade shade() const = 0;
        virtual QList<Costume> costumes() const = 0;
    };

    NotificationQueue(Host& host, const platform::Clock& clock, platform::Defaults& defaults,
                      const Settings& settings, Notifier& notifier, Nudge::Voice& voice);

    void send(const Nudge& nudge, Completion completion = {});
    void sendWaiting(const QDateTime& now);

    std::optional<QDateTime> lastNotified() const { return m_lastNotified; }
    int waitingCount() const { return int(m_waiting.size()); }
    bool isWaiting(const QString& key) const { return m_waiting.contains(key); }

private:
    struct Waiting {
        Nudge nudge;
        QDateTime at;
        Completion completion;
    };
    bool switchedOff() const;
    void deliver(const Nudge& nudge, Completion completion);

    Host& m_host;
    const platform::Clock& m_clock;
    platform::Defaults& m_defaults;
    const Settings& m_settings;
    Notifier& m_notifier;
    Nudge::Voice& m_voice;
    std::optional<QDateTime> m_lastNotified;
    QHash<QString, Waiting> m_waiting;
    quint64 m_order = 0;  // ties between nudges queued in the same instant go to the first queued
    QHash<QString, quint64> m_queuedOrder;
};
