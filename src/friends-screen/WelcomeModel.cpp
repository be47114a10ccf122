#include "friends-screen/WelcomeModel.h"

#include "friends/FriendsAccount.h"
#include "friends-screen/OwnCardTexts.h"
#include "friends/FriendsState.h"
#include "friends/ServerLink.h"
#include "platform/Bound.h"

WelcomeModel::WelcomeModel(FriendsState& friends, FriendsAccount& account, const platform::Defaults& defaults,
                           const QString& userName, const QString& settingsFile, QObject* parent)
    : QObject(parent), m_friends(friends), m_account(account), m_settingsFile(settingsFile),
      m_serverSet(serversetting::isSet(defaults)), m_hostWritten(defaults.get(platform::keys::primaryHost)), m_nickname(owncard::clipped(userName, owncard::nicknameLength))
{
    connect(&friends, &FriendsState::statusChanged, this, &WelcomeModel::changed);
    // A server set or removed while the screen is up brings Join back or takes it away; a host
    // written that cannot be used says so in place of Join.
    connect(&defaults, &platform::Defaults::changed, this, [this, &defaults](const QString& key) {
        const QString written = defaults.get(platform::keys::primaryHost);
        const bool set = serversetting::isSet(defaults);
        if (key != serversetting::key() || written == m_hostWritten)
            return;
        const bool told = !set && !written.trimmed().isEmpty();
        const bool same = set == m_serverSet && (set || told == !m_hostWritten.trimmed().isEmpty());
        m_serverSet = set;
        m_hostWritten = written;
        if (!same)
            emit changed();
    });
}

void WelcomeModel::setNickname(const QString& nickname)
{
    const QString kept = owncard::clipped(nickname, owncard::nicknameLength);
    if (kept == m_nickname)
        return;
    m_nickname = kept;
    emit changed();
}

std::optional<ServerProblem> WelcomeModel::problem() const
{
    if (m_problem)
        return m_problem;
    const friendsrecords::Status& status = m_friends.status();
    if (status.kind == friendsrecords::Status::Kind::offline && !status.message.isEmpty())
        return ServerProblem{QStringLiteral("offline"), std::nullopt, status.message};
    return std::nullopt;
}

bool WelcomeModel::busy() const
{
    return m_working || m_friends.status().kind == friendsrecords::Status::Kind::busy;
}

bool WelcomeModel::canJoin() const
{
    return offersJoin() && !busy() && owncard::characters(owncard::trimmedName(m_nickname)) >= 2;
}

Phrase WelcomeModel::joinLabel() const
{
    return busy() ? Phrase("Joining…") : Phrase("Join");
}

void WelcomeModel::join()
{
    if (!canJoin())
        return;
    m_working = true;
    emit changed();
    // The screen goes as soon as a join succeeds: the answer finds nothing to update then.
    using Problem = std::optional<ServerLink::Problem>;
    m_account.join(owncard::trimmedName(m_nickname), false, false, platform::bound<Problem>(this, [this](Problem problem) {
        m_problem = std::move(problem);
        m_working = false;
        emit changed();
    }));
}

void WelcomeModel::useSuggestion()
{
    if (!m_problem || !m_problem->suggestion || busy() || !offersJoin())
        return;
    setNickname(*m_problem->suggestion);
    join();
}
