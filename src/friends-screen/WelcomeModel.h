#pragma once
#include "friends/FriendsState.h"
#include "text/Phrase.h"

#include <QObject>
#include <QString>

#include <optional>

class FriendLists;
class FriendsAccount;
class FriendsInbox;
class FriendsSending;
class FriendsUpkeep;
class FriendsVisits;

// The join screen's decisions: the nickname typed, whether Join may be pressed and what it reads,
// the join itself with its guard against a second one, and the problem of the last failed try.
class WelcomeModel final : public QObject {
    Q_OBJECT
public:
    // `userName` is the user's name, which the field starts from.
    WelcomeModel(FriendsState& friends, FriendsAccount& account, const QString& userName, QObject* parent = nullptr);

    const QString& nickname() const { return m_nickname; }
    // Every change keeps the first 16 characters; nothing else is filtered.
    void setNickname(const QString& nickname);
    bool working() const { return m_working; }
    // A join runs: this screen's, or one the client started by itself.
    bool busy() const;
    bool canJoin() const;
    Phrase joinLabel() const;  // "Joining…" while busy, else "Join"
    const std::optional<ServerLink::Problem>& problem() const { return m_problem; }

    // Joins with the trimmed nickname; does nothing while busy or with fewer than 2 characters.
    void join();
    // Takes the server's proposal into the field and joins with it at once.
    void useSuggestion();

signals:
    void changed();

private:
    FriendsState& m_friends;
    FriendsAccount& m_account;
    QString m_nickname;
    bool m_working = false;
    std::optional<ServerLink::Problem> m_problem;
};
