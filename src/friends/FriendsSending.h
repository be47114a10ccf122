#pragma once
#include "economy/Costume.h"
#include "economy/Entrance.h"
#include "economy/Note.h"
#include "friends/FriendsState.h"
#include "friends/VisitorPlace.h"

#include <QJsonObject>
#include <QList>
#include <QObject>

#include <functional>
#include <optional>
#include <variant>

class FriendsAccount;
class FriendsPresence;
class FriendsVisits;
class Inventory;
class Settings;
class Translations;
class Words;
enum class MascotAct;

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
    struct Delivered {
        QString id;
        QDateTime arrives;
        std::optional<qint64> points;  // the user's points after the send
    };
    // Sends a hello or gift (the body of the send, "look" added here); changes nothing itself,
    // unless the send is reported offline and its reply comes after all: the send is then
    // recorded in the sent log here, since no caller waits for it any more.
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
    void send(QJsonObject body, std::function<void(std::variant<Delivered, Problem>)> done);
    // A send whose reply came after it was given up, recorded as its caller would have.
    void noteLateSend(const QJsonObject& body, const friendsrecords::Delivery& delivery, const QDateTime& at);
    // The friend with that id; none for none.
    std::optional<Person> friendWithId(const std::optional<QString>& id) const;

    ServerLink& m_link;
    FriendsState& m_state;
    FriendsAccount& m_account;
    FriendsPresence& m_presence;
    FriendsVisits& m_visits;
    Services s;
};
