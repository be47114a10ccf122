#pragma once
#include "friends/Problem.h"
#include "text/Phrase.h"
#include "ui/ServerSetting.h"

#include <QObject>
#include <QString>

#include <optional>

class FriendLists;
class FriendsAccount;
class FriendsInbox;
class FriendsSending;
class FriendsState;
class FriendsUpkeep;
class FriendsVisits;
namespace platform {
class Defaults;
}

// The join screen's decisions: the nickname typed, whether Join may be pressed and what it reads,
// the join itself with its guard against a second one, and the problem of the last failed try.
// While no server is set there is nothing to join: the screen says where to set one instead.
class WelcomeModel final : public QObject {
    Q_OBJECT
public:
    // `userName` is the user's name, which the field starts from; `defaults` hold the server's host,
    // kept in `settingsFile` (empty: the usual place).
    WelcomeModel(FriendsState& friends, FriendsAccount& account, const platform::Defaults& defaults,
                 const QString& userName, const QString& settingsFile = {}, QObject* parent = nullptr);

    // The name field and Join are offered only while a server is set; without one, `notice` says
    // where to set it, in their place.
    bool offersJoin() const { return m_serverSet; }
    Phrase notice(Qt::LayoutDirection direction = Qt::LeftToRight) const
    {
        return serversetting::notice(m_settingsFile, direction, m_hostWritten);
    }

    const QString& nickname() const { return m_nickname; }
    // Every change keeps the first 16 characters; nothing else is filtered.
    void setNickname(const QString& nickname);
    bool working() const { return m_working; }
    // A join runs: this screen's, or one the client started by itself.
    bool busy() const;
    bool canJoin() const;
    Phrase joinLabel() const;  // "Joining…" while busy, else "Join"
    // The last failed try's, else, while the join on its own cannot reach the server, why.
    std::optional<ServerProblem> problem() const;

    // Joins with the trimmed nickname; does nothing while busy, with fewer than 2 characters, or
    // with no server set.
    void join();
    // Takes the server's proposal into the field and joins with it at once.
    void useSuggestion();

signals:
    void changed();

private:
    FriendsState& m_friends;
    FriendsAccount& m_account;
    QString m_settingsFile;
    bool m_serverSet;
    QString m_hostWritten;  // the host setting as written, usable or not
    QString m_nickname;
    bool m_working = false;
    std::optional<ServerProblem> m_problem;
};
