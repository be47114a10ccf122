#include "friends/Friends.h"

#include "friends/FriendsLiveRules.h"
#include "friends/SharedStat.h"
#include "platform/Alarm.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"

#include <utility>

// Presence: whether the user is here and how tired they look, said over the live channel when it
// is due and only when the user shares being online; the user's pauses at the keys; own quiet
// hours.

namespace {
constexpr double longPause = 120;  // a pause this long may have missed news: the inbox is asked
constexpr std::chrono::milliseconds visitAfterReturn{1000};
} // namespace

Friends::Look Friends::lookNow() const
{
    if (!m_model)
        return Look::calm;
    return friendslive::lookOf(m_model->isAway(), m_model->fatigue());
}

void Friends::sayPresence(bool away)
{
    if (!isJoined() || !m_isLive || !m_model)
        return;
    if (!sharedstat::chosen(s.defaults).contains(SharedStat::online))
        return;
    const Look look = lookNow();
    const bool lookDue = friendslive::lookDue(look, m_lookSaid, secondsSince(m_lookSaidAt));
    if (away == m_awaySaid && !lookDue)
        return;
    m_awaySaid = away;
    if (lookDue) {
        m_lookSaid = look;
        m_lookSaidAt = now();
    }
    // A change of the away flag goes at once, with the look last said while a new one is not due.
    sendPresence(away, look);
}

void Friends::sendPresence(bool away, Look fallback)
{
    const QJsonObject body{{QStringLiteral("away"), away},
                           {QStringLiteral("look"), friendsrecords::look::rawValue(m_lookSaid.value_or(fallback))}};
    // Not retried: the next change, the next due look or the next channel says it again.
    answer(QStringLiteral("PUT"), QStringLiteral("/v1/presence"), body, true, [](Answer) {});
}

void Friends::atTheKeys(bool resting)
{
    if (!m_me)
        return;
    if (resting) {
        m_pausedAt = now();
        return;
    }
    const std::optional<QDateTime> pausedAt = std::exchange(m_pausedAt, std::nullopt);
    sayPresence(false);
    if (pausedAt && secondsSince(*pausedAt) >= longPause && secondsSince(m_lastPoll) >= pollGap() / 2)
        poll();
    if (!m_waiting.isEmpty() && m_life) {
        platform::Alarm* later = m_life->alarms.make(this);
        connect(later, &platform::Alarm::fired, this, [this, later] {
            later->deleteLater();
            showNextVisit();
        });
        later->start(visitAfterReturn);
    }
}

void Friends::setQuiet(int start, int end)
{
    if (start == m_quietStart && end == m_quietEnd)
        return;
    m_quietStart = start;
    m_quietEnd = end;
    emit quietChanged();
    s.defaults.set(platform::keys::friendsQuietStart, start);
    s.defaults.set(platform::keys::friendsQuietEnd, end);
    syncProfile();
}
