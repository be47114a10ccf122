#pragma once
#include "friends/GiftOutcome.h"

#include <QJsonObject>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

class DuelsRefresh;
class FriendLists;
class FriendsAccount;
class FriendsSignIn;
class FriendsState;
class ListReads;
class Inventory;
class ServerLink;
struct ServerProblem;
namespace friendsrecords {
struct Hello;
struct Inbox;
struct Person;
struct Receipt;
}

// The receiving side: one inbox round at a time takes new hellos and gifts into the waiting list,
// acknowledges them, applies what became of the gifts and the receipts of what the user sent;
// beside it, the ids of the shown visits go back to the server, and the server's pushes about
// friends change their entries in place.
class FriendsInbox : public QObject {
    Q_OBJECT
public:
    using Hello = friendsrecords::Hello;
    using GiftOutcome = friendsrecords::GiftOutcome;
    using Problem = ServerProblem;

    // `duels`: fetched again when the server pushes news of one; none: no duels.
    FriendsInbox(ServerLink& link, FriendsState& state, FriendsSignIn& signIn, FriendsAccount& account, FriendLists& lists,
                 Inventory& inventory, DuelsRefresh* duels, QObject* parent = nullptr);

    // One inbox round (or one more after the round under way); `done` once it is over.
    void poll(std::function<void()> done = {});
    // When the last round began; invalid is the distant past.
    const QDateTime& lastPoll() const { return m_lastPoll; }
    // The last inbox round left hellos on the server: too many from one sender were waiting.
    bool heldOnServer() const { return m_heldOnServer; }
    // Hellos that arrived while the user had the app muted.
    const QSet<QString>& shushedArrivals() const { return m_shushedArrivals; }
    // A hello may be shown: it is not a gift of this run whose acknowledgement is still owed.
    bool showable(const Hello& hello) const;
    // What the visit display does as it puts a waiting hello on screen: out of the waiting list
    // into the guestbook, a gift's costume handed over, reported seen. Gives the gift's outcome
    // and whether it arrived while muted.
    struct Shown {
        std::optional<GiftOutcome> outcome;
        bool shushed = false;
    };
    Shown shown(Hello hello);  // a copy: it leaves the waiting list
    // A record the server pushed about a friend.
    void pushed(const QJsonObject& push);

signals:
    // A round ended well: a waiting visit may be shown.
    void roundEnded();
    // The rounds asked for are over, and no other follows: what was asked with poll() is done.
    void roundsOver();
    // The friend saw the hello the mascot carried on its trip.
    void tripSeen(const QString& id);

private:
    using Inbox = friendsrecords::Inbox;
    using Receipt = friendsrecords::Receipt;
    using Person = friendsrecords::Person;
    // The inbox itself, read once the profile is synced and the seen ids are told.
    void readInbox();
    void takeIn(Inbox inbox);
    void acknowledge(const QStringList& ids, const Inbox& inbox);
    void settleLists(const Inbox& inbox);
    void pollEnded(const std::optional<Problem>& problem);
    void noteReceipts(const QList<Receipt>& receipts);
    void reportSeen(const QString& id);
    void flushSeen(std::function<void()> done = {});
    // The ids of hellos that were shown: never taken in again, whatever the server says.
    bool wasShown(const QString& id) const;
    QDateTime now() const;

    ServerLink& m_link;
    FriendsState& m_state;
    FriendsSignIn& m_signIn;
    FriendsAccount& m_account;
    FriendLists& m_lists;
    Inventory& m_inventory;
    DuelsRefresh* m_duels;
    ListReads* m_duelReads;  // the duels, read again at the server's news of one
    QDateTime m_lastPoll;
    bool m_polling = false;
    bool m_pollAgain = false;
    bool m_heldOnServer = false;
    QSet<QString> m_unacked;  // gifts taken in this run whose acknowledgement has not come back
    QSet<QString> m_shushedArrivals;
    QSet<QString> m_shownThisRun;  // the ids of the hellos shown since the program started
};
