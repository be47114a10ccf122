#pragma once
#include "friends/FriendsStatus.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class FriendsModel;
class KeyStore;
class ServerLink;
struct ServerProblem;
namespace friendsrecords {
struct Hello;
struct Person;
struct Profile;
struct Sent;
struct Visit;
}
namespace platform {
class Alarms;
class Clock;
class Defaults;
class Keychain;
}

// What the friends clients share: the account's saved state on this computer (the profile, the
// lists, the visits both ways), kept between runs, and the app's model as they read it.
class FriendsState : public QObject {
    Q_OBJECT
public:
    struct Services {
        platform::Defaults& defaults;
        const platform::Clock& clock;
        platform::Keychain& keychain;  // the profile key, forgotten with the account
        platform::Alarms& alarms;      // the clients' waits
    };

    using Profile = friendsrecords::Profile;
    using Person = friendsrecords::Person;
    using Hello = friendsrecords::Hello;
    using Visit = friendsrecords::Visit;
    using Sent = friendsrecords::Sent;
    using Status = friendsrecords::Status;
    using Problem = ServerProblem;

    // Reads back what the last run kept; a saved profile whose token is gone is no account.
    FriendsState(ServerLink& link, Services services, QObject* parent = nullptr);
    ~FriendsState() override;

    // The app's model, read weakly; none: the user counts as present nowhere.
    void setModel(FriendsModel* model);
    FriendsModel* model() const;
    // The user's own day records, while the app's model is there; none when it is gone.
    const KeyStore* ownStore() const;

    // Absent until the user has joined or recovered a profile, and again after signing out.
    const std::optional<Profile>& me() const;
    void setMe(std::optional<Profile> me);
    // A profile is here and has not left friends.
    bool isJoined() const;

    // When the profile was last moved away from this computer.
    const std::optional<QDateTime>& movedAt() const { return m_movedAt; }
    void setMovedAt(std::optional<QDateTime> at);

    // The user's mascot away on a friend's screen or on its way there; `line` is shown meanwhile.
    struct Trip {
        QString to;
        QString name;
        QString id;
        QString line;
        bool operator==(const Trip&) const = default;
    };
    const std::optional<Trip>& trip() const { return m_trip; }
    void setTrip(std::optional<Trip> trip) { change(m_trip, std::move(trip), &FriendsState::tripChanged); }

    // Friends, and the requests either way.
    const QList<Person>& friends() const;
    void setFriends(QList<Person> friends);
    const QList<Person>& incoming() const;
    void setIncoming(QList<Person> incoming);
    const QList<Person>& outgoing() const;
    void setOutgoing(QList<Person> outgoing);

    // Hellos and gifts from friends, waiting to be shown on this computer, oldest first.
    const QList<Hello>& waiting() const;
    void setWaiting(QList<Hello> waiting);
    // Something waits to be shown.
    bool anyWaiting() const;
    const QList<Visit>& guestbook() const;
    void setGuestbook(QList<Visit> visits);
    const QList<Sent>& sentLog() const;
    void setSentLog(QList<Sent> sent);
    // The ids of the visits shown here whose sighting the server has not heard of yet.
    const QStringList& seenToReport() const { return m_seenToReport; }
    QStringList& seenToReport() { return m_seenToReport; }

    // The state of the last account operation.
    const Status& status() const { return m_status; }
    void setStatus(Status status) { change(m_status, std::move(status), &FriendsState::statusChanged); }

    // The nickname the server last refused, and the free one it proposed.
    struct NameTaken {
        QString name;
        QString suggestion;
        bool operator==(const NameTaken&) const = default;
    };
    const std::optional<NameTaken>& nameTaken() const { return m_nameTaken; }
    void setNameTaken(std::optional<NameTaken> taken)
    {
        change(m_nameTaken, std::move(taken), &FriendsState::nameTakenChanged);
    }

    // Own quiet hours, minutes of the day; equal means none. Setting them keeps them.
    int quietStart() const { return m_quietStart; }
    int quietEnd() const { return m_quietEnd; }
    void keepQuiet(int start, int end);
    bool quietNow() const;

    // When the user last sent or received something; invalid is the distant past.
    const QDateTime& lastExchange() const { return m_lastExchange; }
    void exchanged() { m_lastExchange = now(); }

    // Writes the saved state.
    void save();
    // Forgets the account on this computer: the token, the profile and what came with it.
    void forget();
    // Everything the account brought, gone from memory: the profile, the lists, what was owed.
    void dropState();
    // The lists and what was owed under the account, gone; the profile stays.
    void dropLists();
    // The server's news that the profile now lives on another computer: the account is forgotten
    // here and the user told when they come back.
    void movedAway();

    QDateTime now() const;
    // Seconds since `at`; infinite for the distant past (an invalid time).
    double secondsSince(const QDateTime& at) const;
    // Runs `work` once, `after` from now, while `context` lives.
    void later(QObject* context, std::chrono::milliseconds after, std::function<void()> work);
    platform::Alarms& alarms() const { return s.alarms; }

signals:
    void meChanged();
    void movedAtChanged();
    void tripChanged();
    void friendsChanged();
    void incomingChanged();
    void outgoingChanged();
    void waitingChanged();
    void guestbookChanged();
    void sentLogChanged();
    void statusChanged();
    void nameTakenChanged();
    void quietChanged();
    // A profile came to this computer, registered or found again behind its token.
    void profileArrived();
    // The lists went with the account: what each client owed under it goes too.
    void listsDropped();

private:
    template <typename T>
    void change(T& field, T value, void (FriendsState::*changed)())
    {
        if (value == field)
            return;
        field = std::move(value);
        emit(this->*changed)();
    }

    ServerLink& m_link;
    Services s;
    QPointer<FriendsModel> m_model;
    // The profile and the lists, held where their records are known: this header only names them,
    // so that what includes it does not take in every record.
    struct Records;
    std::unique_ptr<Records> m_records;
    std::optional<QDateTime> m_movedAt;
    std::optional<Trip> m_trip;
    QStringList m_seenToReport;
    Status m_status;
    std::optional<NameTaken> m_nameTaken;
    int m_quietStart = 0;
    int m_quietEnd = 0;
    QDateTime m_lastExchange;
};
