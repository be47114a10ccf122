#include "friends/FriendsSignIn.h"

#include "friends/FriendsReplies.h"
#include "friends/FriendsState.h"
#include "friends/ServerLink.h"

#include <QtGlobal>

#include <utility>

FriendsSignIn::FriendsSignIn(ServerLink& link, FriendsState& state, QObject* parent)
    : QObject(parent), m_link(link), m_state(state)
{
}

void FriendsSignIn::heardMe(const Profile& fresh)
{
    if (m_state.me() && m_state.me()->id != fresh.id)
        return;
    const quint64 from = m_link.answering();
    if (m_state.me() && from != 0 && from < m_meFrom)
        return rereadMe();
    m_meFrom = std::max(m_meFrom, from);
    m_state.setMe(fresh);
}

void FriendsSignIn::rereadMe()
{
    if (std::exchange(m_rereadingMe, true))
        return;
    askMe(this, [this](const MeAnswer& answer) {
        m_rereadingMe = false;
        // Refused or offline: the profile held stays until the next read.
        const auto* reply = std::get_if<std::optional<friendsrecords::MeReply>>(&answer);
        if (reply && *reply) {
            heardMe((**reply).me);
            m_state.save();
        }
    });
}

void FriendsSignIn::accountFailed(const Problem& problem, QObject* context, std::function<void(const Problem&)> then)
{
    const auto settled = [this, then = std::move(then)](const Problem& told) {
        if (told.reason == QLatin1StringView("offline"))
            m_state.setStatus({friendsrecords::Status::Kind::offline, told.message});
        else
            m_state.setStatus({friendsrecords::Status::Kind::failed, told.message});
        if (then)
            then(told);
    };
    if (problem.reason != QLatin1StringView("signed_out"))
        return settled(problem);
    // Heard only while this check lives, and the caller too when it asked to hear.
    confirmSignedOut(context && then ? context : this, [this, problem, settled](bool forgotten) {
        settled(forgotten ? problem : m_link.problem(ServerLink::Failure::offline()));
    });
}

void FriendsSignIn::confirmSignedOut(QObject* context, std::function<void(bool forgotten)> done)
{
    // The link hands out a "signed_out" only once GET /v1/me confirmed it, and has had the account
    // forgotten then (ServerLink::accountGone); a refusal for want of a token needs no asking. What
    // is still held goes, and whoever asked hears so on a later turn, as from a call.
    if (m_state.me())
        m_state.forget();
    if (done)
        QMetaObject::invokeMethod(context, [done = std::move(done)] { done(true); }, Qt::QueuedConnection);
}

void FriendsSignIn::askMe(QObject* maker, std::function<void(const MeAnswer&)> answered)
{
    m_link.start<std::optional<friendsrecords::MeReply>>({QStringLiteral("GET"), QStringLiteral("/v1/me"), std::nullopt, true},
                                                         maker, std::move(answered));
}
