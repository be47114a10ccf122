#include "app/NotificationQueue.h"

#include "platform/Clock.h"
#include "platform/DefaultsKey.h"
#include "ui/Settings.h"

#include <QDebug>
#include <QLocale>

NotificationQueue::NotificationQueue(Host& host, const platform::Clock& clock, platform::Defaults& defaults,
                                     const Settings& settings, Notifier& notifier, Nudge::Voice& voice)
    : m_host(host), m_clock(clock), m_defaults(defaults), m_settings(settings), m_notifier(notifier), m_voice(voice),
      m_lastNotified(defaults.find(platform::keys::lastNotified))
{
}

bool NotificationQueue::switchedOff() const
{
    return m_defaults.get(platform::keys::notificationsOff);
}

void NotificationQueue::send(const Nudge& nudge, Completion completion)
{
    if (m_host.muted() || switchedOff())
        return;
    const QDateTime now = m_clock.now();
    if (!m_host.onCall() && (!m_lastNotified || m_lastNotified->secsTo(now) >= spacing)) {
        deliver(nudge, std::move(completion));
        return;
    }
    // The newest of a kind replaces the one held before; the older completion is never called.
    const QString key = nudge.kind();
    m_waiting.insert(key, Waiting{nudge, now, std::move(completion)});
    m_queuedOrder.insert(key, m_order++);
}

void NotificationQueue::sendWaiting(const QDateTime& now)
{
    if (m_waiting.isEmpty() || m_host.muted() || switchedOff() || m_host.resting() || m_host.onCall())
        return;
    if (m_lastNotified && m_lastNotified->secsTo(now) < spacing)
        return;
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (it->at.secsTo(now) < lifetime && m_host.stillMatters(it->nudge, it->at, now)) {
            ++it;
        } else {
            m_queuedOrder.remove(it.key());
            it = m_waiting.erase(it);
        }
    }
    auto oldest = m_waiting.end();
    for (auto it = m_waiting.begin(); it != m_waiting.end(); ++it)
        if (oldest == m_waiting.end() || it->at < oldest->at
            || (it->at == oldest->at && m_queuedOrder.value(it.key()) < m_queuedOrder.value(oldest.key())))
            oldest = it;
    if (oldest == m_waiting.end())
        return;
    Waiting next = std::move(*oldest);
    m_queuedOrder.remove(oldest.key());
    m_waiting.erase(oldest);
    deliver(next.nudge, std::move(next.completion));
}

void NotificationQueue::deliver(const Nudge& nudge, Completion completion)
{
    // The spacing counts from every attempt: a denied or failed post is not retried sooner.
    const QDateTime now = m_clock.now();
    m_lastNotified = now;
    m_defaults.set(platform::keys::lastNotified, now);

    const MascotCharacter character = m_settings.mascot();
    const QString name = QLocale(QStringLiteral("en_US")).toLower(Mascot::written(character));
    const auto [title, body] = nudge.message(name, m_voice);
    if (body.trimmed().isEmpty()) {
        // Every kind but a payout has words of its own, so this is a table without a line in the
        // mascot's language: say so once per attempt rather than stay silent.
        qWarning().noquote() << QStringLiteral("Vantel: no words for a \"%1\" notice; nothing posted").arg(nudge.kind());
        if (completion)
            completion(Notifier::Outcome::failed);
        return;
    }
    QImage picture;
    if (!m_host.notificationsDenied())
        picture = Nudge::picture(character, nudge.mascotState(m_host.mascotNow()), m_host.palette(), m_host.shade(),
                                 m_host.costumes());
    m_notifier.post(nudge.kind(), title, body, picture, std::move(completion));
}
