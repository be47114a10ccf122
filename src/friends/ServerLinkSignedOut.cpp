#include "friends/ServerLink.h"

#include "friends/FriendsReplies.h"

#include <QDebug>

#include <utility>

// What a signed call's "signed_out" comes to: one signed GET /v1/me for every refusal that comes
// together. Refused too, or no profile behind the token: the account is gone and every waiting call
// is told so. The profile found: the refusal was not the server's word, and the calls read as
// offline. No answer: nothing is known, and nothing goes.

bool ServerLink::isMeRead(QByteArrayView method, const QString& path)
{
    return method == "GET" && path == QLatin1StringView("/v1/me");
}

void ServerLink::confirmSignedOut(const std::shared_ptr<Call>& call, quint64 order)
{
    // The last check was asked after this request was made: its answer is the newer word.
    if (!m_checkingMe && m_lastVerdict && order < m_checkOrder)
        return fail(call, *m_lastVerdict == MeVerdict::gone ? Failure::signedOut() : Failure::offline());
    m_confirming.append(call);
    if (std::exchange(m_checkingMe, true))
        return;
    send(QStringLiteral("GET"), QStringLiteral("/v1/me"), std::nullopt, true, [this](Answer answer) {
        if (const auto* problem = std::get_if<Problem>(&answer)) {
            // Refused in the server's own words (told as gone by finish()), or offline.
            return meChecked(problem->reason == QLatin1StringView("signed_out") ? MeVerdict::gone : MeVerdict::unknown);
        }
        const std::optional<std::optional<friendsrecords::MeReply>> me
            = read<std::optional<friendsrecords::MeReply>>(std::get<QByteArray>(answer));
        if (!me)
            return meChecked(MeVerdict::unknown);
        if (!*me) {
            emit accountGone();  // the server holds no profile for the token
            return meChecked(MeVerdict::gone);
        }
        qWarning("Vantel: a \"signed_out\" answer was not confirmed: the server still knows this "
                 "computer's profile, so the account stays");
        meChecked(MeVerdict::stands);
    }, {});
    m_checkOrder = m_lastCall;
}

void ServerLink::meChecked(MeVerdict verdict)
{
    m_checkingMe = false;
    m_lastVerdict = verdict;
    const QList<std::shared_ptr<Call>> waiting = std::exchange(m_confirming, {});
    for (const std::shared_ptr<Call>& call : waiting)
        fail(call, verdict == MeVerdict::gone ? Failure::signedOut() : Failure::offline());
}
