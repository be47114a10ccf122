#include "friends/FriendsPresence.h"

#include "friends/FriendLook.h"
#include "friends/FriendsLiveRules.h"
#include "friends/FriendsModel.h"
#include "friends/FriendsState.h"
#include "friends/ServerCall.h"
#include "friends/ServerLink.h"
#include "friends/SharedStat.h"

FriendsPresence::FriendsPresence(ServerLink& link, FriendsState& state, platform::Defaults& defaults, QObject* parent)
    : QObject(parent), m_link(link), m_state(state), m_defaults(defaults)
{
    connect(&m_link, &ServerLink::liveConfirmed, this, &FriendsPresence::confirmed);
}

FriendsPresence::Look FriendsPresence::lookNow() const
{
    const FriendsModel* model = m_state.model();
    if (!model)
        return Look::calm;
    return friendslive::lookOf(model->isAway(), model->fatigue());
}

void FriendsPresence::confirmed()
{
    m_awaySaid = false;
    m_lookSaid.reset();
    m_lookSaidAt = QDateTime();
    sayPresence(m_state.model() && m_state.model()->isAway());
}

void FriendsPresence::sayPresence(bool away)
{
    if (!m_state.isJoined() || !m_link.isLive() || !m_state.model())
        return;
    if (!sharedstat::chosen(m_defaults).contains(SharedStat::online))
        return;
    const Look look = lookNow();
    const bool lookDue = friendslive::lookDue(look, m_lookSaid, m_state.secondsSince(m_lookSaidAt));
    if (away == m_awaySaid && !lookDue)
        return;
    m_awaySaid = away;
    if (lookDue) {
        m_lookSaid = look;
        m_lookSaidAt = m_state.now();
    }
    // A change of the away flag goes at once, with the look last said while a new one is not due.
    sendPresence(away, look);
}

void FriendsPresence::sendPresence(bool away, Look fallback)
{
    const QJsonObject body{{QStringLiteral("away"), away},
                           {QStringLiteral("look"), friendsrecords::look::rawValue(m_lookSaid.value_or(fallback))}};
    // Not retried: the next change, the next due look or the next channel says it again.
    (new ServerCall(m_link, {QStringLiteral("PUT"), QStringLiteral("/v1/presence"), body, true}, this))->start();
}
