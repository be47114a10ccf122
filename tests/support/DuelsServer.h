#pragma once
#include "support/AccountServer.h"
#include "support/FriendsServer.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>

#include <functional>
#include <optional>

namespace testsupport {

// The darts duels of the Vantel server, between friends of a FriendsServer: a challenge, its
// answer (a decline by the challenger is a withdrawal), each player's five boards aimed and thrown
// in their own time, the verdict once both are done, and one paying duel a day for each player.
// Every duel is told from the side of the profile that asks. Refusals: "duel_open" (the two have
// a duel asked or on), "duel_over" (the duel is past what was asked), "duel_thrown" (the player's
// boards are all thrown), "not_aimed" (a throw without a board up) and "no_duel". Replies are
// written by hand, never with the client's records.
class DuelsServer {
public:
    DuelsServer(TestServer& server, AccountServer& accounts, FriendsServer& friends, std::function<QDateTime()> now);

    struct Duel {
        QString id;
        QString from;  // the challenger's profile id
        QString to;
        QString status = QStringLiteral("asked");
        int rounds = 5;
        QList<qint64> fromPoints, toPoints;
        qint64 createdAt = 0;  // ms since 1970
        std::optional<qint64> endedAt;
        std::optional<qint64> prize;
        qint64 aimFor = 10000;
        std::optional<qint64> fromAimedAt, toAimedAt;  // when each side's board went up
    };

    // A challenge made on the other side: its id.
    QString challenge(const QString& from, const QString& to);
    Duel* duel(const QString& id);
    // A player's throw at their next board, made on their own computer (aimed and thrown at once).
    void throwFor(const QString& id, const QString& who, qint64 points);
    // Tells every open live channel that the duels changed.
    void push();

    QList<Duel> duels;  // oldest first
    qint64 prize = 30;  // what a paying duel gives its winner
    // What the next throws score, first first; 25 each once it is empty.
    QList<qint64> scores;
    // In place of the list's reply, when set.
    std::optional<TestServer::Response> listReply;
    // Points paid by profile id.
    QHash<QString, qint64> paid;

private:
    QJsonObject toJson(const Duel& duel, const QString& me) const;
    qint64 nowMs() const { return m_now().toMSecsSinceEpoch(); }
    TestServer::Response onDuel(const TestServer::Request& request,
                                const std::function<TestServer::Response(Duel& duel, const QString& me)>& work);
    // The throw of one side, and the verdict once both sides are done.
    void land(Duel& duel, bool challenger, qint64 points);

    TestServer& m_server;
    AccountServer& m_accounts;
    FriendsServer& m_friends;
    std::function<QDateTime()> m_now;
    QHash<QString, QString> m_paidDay;  // profile id to the day of its paying duel
    int m_made = 0;
};

} // namespace testsupport
