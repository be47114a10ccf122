#pragma once
#include "catalog/Costume.h"
#include "catalog/Entrance.h"
#include "catalog/MascotAct.h"
#include "catalog/Note.h"
#include "friends/VisitorPlace.h"

#include <QJsonObject>
#include <QList>
#include <QObject>

#include <functional>
#include <optional>
#include <variant>

class FriendsAccount;
class FriendsPresence;
class FriendsState;
class FriendsVisits;
class Inventory;
class ServerLink;
struct ServerProblem;
class Settings;
class Translations;
class Words;
namespace platform {
class Defaults;
}
namespace friendsrecords {
struct Delivery;
struct Hello;
struct Person;
struct Sent;
struct Visit;
}

namespace sending {

// What a send came to.
struct Delivered {
    QString id;
    QDateTime arrives;
    std::optional<qint64> points;  // the user's points after the send
};

// One send under way, parented to the client that sends it: it runs to its end whoever asked for
// it, tells once how it went, and goes.
class Send : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // Delivered, logged, paid for, and the user's mascot sent off.
    void sent(const sending::Delivered& delivered);
    // Not sent, or not known to have gone ("offline"); a gift is back with the user unless the
    // server may have it.
    void refused(const ServerProblem& problem);
};

} // namespace sending

// The sending side: what the user may send, the send itself and its record, the answer to a
// visit, and the local hello with which a send is previewed.
class FriendsSending : public QObject {
    Q_OBJECT
public:
    using Hello = friendsrecords::Hello;
    using Visit = friendsrecords::Visit;
    using Sent = friendsrecords::Sent;
    using Person = friendsrecords::Person;
    using Problem = ServerProblem;
    using Delivered = sending::Delivered;
    using Send = sending::Send;

    struct Services {
        platform::Defaults& defaults;
        Translations& translations;  // the titles the lists are ordered by
        Words& words;
        Inventory& inventory;
        const Settings& settings;  // the user's mascot
    };
    FriendsSending(ServerLink& link, FriendsState& state, FriendsAccount& account, FriendsPresence& presence,
                   FriendsVisits& visits, Services services, QObject* parent = nullptr);

    // The moves every user may send.
    static const QList<MascotAct>& everyonesMoves();
    // The mascot's everyday acts: every user performs them, none is collected.
    static bool everyday(MascotAct act);
    // The moves the user may send: everyone's, then the owned ones, rarest first.
    QList<MascotAct> sendable() const;
    // The moves still to collect, commonest first, by title within a rarity.
    QList<MascotAct> notYetSendable() const;
    // The notes of a kind the user may send, the rarest owned first and the built-in ones last.
    QList<Note> sayable(Note::Kind kind) const;
    // The costumes the user may give, rarest first, by title within a rarity.
    QList<Costume> giftable() const;
    // The way in a hello carries: none for the light, nor for a move that brings its own.
    static std::optional<QString> entranceFor(MascotAct move, Entrance way);
    // A hello's price, which the wallet must hold before the composer or the quick hi asks.
    static constexpr qint64 helloPrice = 10;

    // What the user asks to send: a hello, or a gift when `gift` is set (friends/SendRequest.h).
    struct SendRequest;
    // Sends a hello or gift: the attempt enters the sent log before the server is asked, and is
    // settled by the reply, a late reply, a receipt or the wallet. A problem found before anything
    // is asked (too few points, a gift no longer owned) is answered at once.
    std::variant<Send*, Problem> send(SendRequest request);
    // The body of a send, as the server takes it ("look" is added as it goes).
    static QJsonObject bodyOf(const SendRequest& request);

    // Sends a hello or gift body as it is ("look" added here); changes nothing itself, unless the
    // send is reported offline and its reply comes after all: the send is then recorded in the sent
    // log here, since no caller waits for it any more.
    void deliver(QJsonObject body, std::function<void(std::variant<Delivered, Problem>)> done);
    // Records a send in the sent log.
    void noteSent(Sent sent);
    // Answers a visit with a hello of one's own; when it arrives, or why it was not sent.
    void reply(const Visit& visit, std::function<void(std::variant<QDateTime, Problem>)> done);
    // The local hello with which a move, gift, note or way in is shown on this computer.
    Hello preview(MascotAct move, std::optional<Costume> gift, std::optional<Note> note, Visitor::Place place,
                  Entrance entrance) const;

private:
    // The send itself, once the profile is synced: the look of the moment added when it is shared.
    // `attempt` names the sent log's entry the reply settles, late or not.
    void post(QJsonObject body, const std::optional<QString>& attempt,
              std::function<void(std::variant<Delivered, Problem>)> done);
    // The sent log's entry of a send body, with the server's id once known.
    static Sent sentOf(const QJsonObject& body, double at, std::optional<QString> id);
    // Gives the attempt's entry the server's id; false when it is no longer in the log.
    bool settle(const QString& attempt, const QString& id);
    // Takes the attempt's entry out of the log: the send did not go.
    void forget(const QString& attempt);
    // A send whose reply came after it was given up, recorded as the send would have.
    void noteLateSend(const QJsonObject& body, const std::optional<QString>& attempt,
                      const friendsrecords::Delivery& delivery, const QDateTime& at);
    // A gift that did not go comes back; when its outcome is unknown, the wallet says.
    void giftBack(Costume gift, const QString& attempt, const QString& reason);
    // The friend with that id; none for none.
    std::optional<Person> friendWithId(const std::optional<QString>& id) const;

    ServerLink& m_link;
    FriendsState& m_state;
    FriendsAccount& m_account;
    FriendsPresence& m_presence;
    FriendsVisits& m_visits;
    Services s;
};
