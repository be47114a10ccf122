#include "friends/FriendsSignIn.h"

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
    if (done)
        connect(this, &FriendsSignIn::signedOutChecked, context, std::move(done), Qt::SingleShotConnection);
    if (std::exchange(m_checking, true))
        return;
    askMe(this, [this](const MeAnswer& answer) {
        bool forgotten = false;
        if (const auto* problem = std::get_if<Problem>(&answer)) {
            // Offline, or a 401 about a token replaced meanwhile: nothing is known, nothing goes.
            forgotten = problem->reason == QLatin1StringView("signed_out");
        } else if (!std::get<std::optional<friendsrecords::MeReply>>(answer)) {
            forgotten = true;  // the server holds no profile for the token
        } else {
            qWarning("Vantel: a \"signed_out\" answer was not confirmed: the server still knows this "
                     "computer's profile, so the account stays");
        }
        if (forgotten)
            m_state.forget();
        m_checking = false;
        // Whoever asks from here on waits for a check of its own.
        emit signedOutChecked(forgotten);
    });
}

void FriendsSignIn::askMe(QObject* maker, std::function<void(const MeAnswer&)> answered)
{
    m_link.start<std::optional<friendsrecords::MeReply>>({QStringLiteral("GET"), QStringLiteral("/v1/me"), std::nullopt, true},
                                                         maker, std::move(answered));
}
