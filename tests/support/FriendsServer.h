#pragma once
#include "support/AccountServer.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

namespace testsupport {

// The friends side of the Vantel server, over the profiles of an AccountServer: friendships and
// requests made by code, accepted, blocked and removed; hellos and gifts from one profile to
// another, held until the receiver's quiet hours end and handed out by the inbox until they are
// acknowledged; receipts once they are acknowledged and seen; the payouts for a caught visitor and
// for the hide-and-seek find (once a day). Replies are written by hand, never with the client's
// records; the knobs below script failures.
class FriendsServer {
public:
    FriendsServer(TestServer& server, AccountServer& accounts, std::function<QDateTime()> now);

    struct Delivery {
        QString id;
        QString kind = QStringLiteral("hello");  // "hello", "gift", or anything a newer server sends
        QString from;  // profile ids
        QString to;
        std::optional<QString> costume;
        QString move = QStringLiteral("wave");
        qint64 sentAt = 0;        // ms since 1970
        qint64 deliverAfter = 0;  // ms since 1970
        std::optional<qint64> deliveredAt, seenAt;
        QString outcome = QStringLiteral("yours");  // a gift's, told when it is acknowledged
        std::optional<QString> note, place, entrance;
    };

    // A profile id's token, and back.
    QString idOf(const QByteArray& token);
    // `from` sends a hello (or a gift with a costume) to `to`; held until the receiver's quiet
    // hours end. Its delivery id.
    QString send(const QString& from, const QString& to, const QString& kind = QStringLiteral("hello"),
                 std::optional<QString> costume = std::nullopt);
    // Makes the two friends at once, or leaves a request from `from` to `to`.
    void befriend(const QString& a, const QString& b) { m_friendships.insert(pair(a, b)); }
    void request(const QString& from, const QString& to) { m_requests.insert({from, to}); }
    // `to` answers the request from `from` on their own computer: a yes makes the two friends.
    void answer(const QString& to, const QString& from, bool yes)
    {
        if (m_requests.remove({from, to}) && yes)
            befriend(from, to);
    }
    bool areFriends(const QString& a, const QString& b) const { return m_friendships.contains(pair(a, b)); }
    bool requested(const QString& from, const QString& to) const { return m_requests.contains({from, to}); }
    bool blocked(const QString& by, const QString& whom) const { return m_blocks.contains({by, whom}); }
    // What the server holds of one delivery.
    Delivery* delivery(const QString& id);
    // The receiver's side, as its own computer would do it.
    void acknowledge(const QString& id);
    void see(const QString& id);

    // Knobs. So many acknowledgements (or seen reports) answer 500 before one is taken.
    int failAcks = 0;
    int failSeen = 0;
    // The wallet per profile id, which the payouts and the gifts fill.
    QHash<QString, qint64> points;
    QHash<QString, QStringList> owned;
    qint64 caughtPays = 5;
    // What a send costs (the sender's points after it are in the reply), and how many undelivered
    // ones one sender may have waiting for one friend before "full".
    qint64 sendCosts = 0;
    int mostWaiting = 10;
    // The bodies of the sends, in order.
    QList<QJsonObject> sends;
    qint64 seekPays = 40;
    // In place of the catch's or the find's reply, when set.
    std::optional<TestServer::Response> caughtReply, seekReply;

private:
    static std::pair<QString, QString> pair(const QString& a, const QString& b)
    {
        return a < b ? std::pair(a, b) : std::pair(b, a);
    }
    QJsonObject person(const QString& id);
    QJsonObject profileOf(const QString& id);
    QJsonObject brief(const QString& id) const;
    qint64 nowMs() const { return m_now().toMSecsSinceEpoch(); }
    TestServer::Response signedIn(const TestServer::Request& request,
                                  const std::function<TestServer::Response(const QString& me)>& work);
    TestServer::Response onFriend(const TestServer::Request& request, const QString& action,
                                  const std::function<TestServer::Response(const QString& me, const QString& them)>& work);

    TestServer& m_server;
    AccountServer& m_accounts;
    std::function<QDateTime()> m_now;
    QSet<std::pair<QString, QString>> m_friendships;  // ordered pairs of ids
    QSet<std::pair<QString, QString>> m_requests;     // from, to
    QSet<std::pair<QString, QString>> m_blocks;       // by, whom
    QList<Delivery> m_deliveries;
    QHash<QString, QString> m_seekDay;  // profile id to the day of its last find
    int m_sent = 0;
    int m_codes = 0;
};

} // namespace testsupport
