#pragma once
#include "friends/BearerToken.h"
#include "friends/FriendsReplies.h"
#include "friends/FriendsSaved.h"
#include "text/Language.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QNetworkAccessManager;
class QNetworkReply;
class Translations;
class Words;
namespace platform {
class Defaults;
class Keychain;
}

// The friends client: the one way to the Vantel server, for every feature that talks to it.
class Friends : public QObject {
    Q_OBJECT
public:
    struct Services {
        platform::Keychain& keychain;
        platform::Defaults& defaults;
        Translations& translations;  // the problems' messages
        Words& words;
    };

    // How a server call failed.
    struct Failure {
        enum class Kind {
            refused,    // the server said no, with its snake_case reason
            offline,    // out of reach, or an answer that could not be read
            signedOut,  // the server does not know this computer's token, or there is none
        };
        Kind kind = Kind::offline;
        QString code;                        // the refusal's reason
        std::optional<QString> suggestion;   // the refusal's proposal ("nickname_taken": a free name)

        static Failure refused(QString code, std::optional<QString> suggestion = std::nullopt)
        {
            return {Kind::refused, std::move(code), std::move(suggestion)};
        }
        static Failure offline() { return {}; }
        static Failure signedOut() { return {Kind::signedOut, {}, {}}; }
    };

    // The body of every reply whose status is not a success: {"error": reason, "suggestion": ...}.
    // A body without an "error" text is not one.
    struct Refusal {
        QString error;
        std::optional<QString> suggestion;

        static std::optional<Refusal> read(const QByteArray& body);
    };

    // What every caller keeps and shows of a failure: the server's reason, "offline" or
    // "signed_out", and the user's message in the interface language when it was made.
    struct Problem {
        QString reason;
        std::optional<QString> suggestion;
        QString message;

        // The message for a reason, in a language; the suggestion is said only for "nickname_taken".
        static QString messageFor(const QString& reason, const std::optional<QString>& suggestion, Language language,
                               Translations& translations, Words& words);
    };
    // The records of the wire and of the saved state.
    using Profile = friendsrecords::Profile;
    using Person = friendsrecords::Person;
    using Hello = friendsrecords::Hello;
    using Visit = friendsrecords::Visit;
    using Sent = friendsrecords::Sent;
    using Look = friendsrecords::Look;
    using GiftOutcome = friendsrecords::GiftOutcome;
    using Status = friendsrecords::Status;
    using Saved = friendsrecords::Saved;
    using Joined = friendsrecords::Joined;
    using MeReply = friendsrecords::MeReply;
    using Lists = friendsrecords::Lists;
    using AddReply = friendsrecords::AddReply;
    using Added = friendsrecords::Added;
    using Delivery = friendsrecords::Delivery;
    using Receipt = friendsrecords::Receipt;
    using Inbox = friendsrecords::Inbox;
    using Acked = friendsrecords::Acked;
    // When the quiet span holding `at` ends, on the wall clock; none outside it.
    static std::optional<QDateTime> quietEnds(qint64 start, qint64 end, const QDateTime& at)
    {
        return friendsrecords::quietEnds(start, end, at);
    }
    // The body of a successful reply, or why there is none.
    using Answer = std::variant<QByteArray, Problem>;

    static constexpr qint64 largestReply = 16 * 1024 * 1024;  // anything longer is not the server's
    static constexpr std::chrono::milliseconds transferTimeout{15000};

    explicit Friends(Services services, QObject* parent = nullptr);
    ~Friends() override;

    // One request to the server: a method, a path under "/v1/" (with any query), a JSON body or
    // none, signed with the bearer token when asked. `done` runs once, on the main thread, with
    // the body of a 2xx reply (possibly empty) or the problem. A signed call without a usable token
    // sends nothing. Reads that the current host cannot answer go on to the other host; every
    // other request goes only to the primary host and is never sent twice.
    void answer(const QString& method, const QString& path, const std::optional<QJsonObject>& body, bool isSigned,
                std::function<void(Answer)> done);

    // The same request with its reply read as a record: any type with
    //     static std::optional<T> fromJson(const QJsonValue&)
    // (nothing for a value that does not read whole), or an optional of one, where a JSON null
    // reads as no record. An empty body reads as {}; a reply that does not read is offline.
    template <typename T>
    void call(const QString& method, const QString& path, const std::optional<QJsonObject>& body, bool isSigned,
              std::function<void(std::variant<T, Problem>)> done);

    // A failure as the problem callers keep, its message in the interface language of this moment.
    Problem problem(const Failure& failure) const;
    Problem problem(const QString& reason, const std::optional<QString>& suggestion = std::nullopt) const;

    // The bearer token in the keyring.
    BearerToken& token() { return m_token; }
    // Grows each time a recovery stores a new token: a 401 to a request made under an older
    // generation is not about the token now held.
    int generation() const { return m_generation; }
    void newGeneration() { ++m_generation; }

    // The server's news that this computer's profile now lives on another computer: the account is
    // forgotten here and the user told when they come back.
    void movedAway();
    // Forgets the account on this computer: the token, the profile and what came with it.
    void forget();
    // When the profile was last moved away from this computer.
    const std::optional<QDateTime>& movedAt() const { return m_movedAt; }

    // Tests shorten the wait for a reply.
    void setTransferTimeout(std::chrono::milliseconds timeout) { m_transferTimeout = timeout; }

    // Absent until the user has joined or recovered a profile, and again after signing out.
    const std::optional<Profile>& me() const { return m_me; }

    // The user's mascot away on a friend's screen or on its way there; `line` is shown meanwhile.
    struct Trip {
        QString to;
        QString name;
        QString id;
        QString line;
        bool operator==(const Trip&) const = default;
    };
    const std::optional<Trip>& trip() const { return m_trip; }
    void setTrip(std::optional<Trip> trip)
    {
        if (trip == m_trip)
            return;
        m_trip = std::move(trip);
        emit tripChanged();
    }
    void setMe(std::optional<Profile> me);

    // Hellos and gifts from friends, waiting to be shown on this computer, oldest first.
    const QList<Hello>& waiting() const { return m_waiting; }
    void setWaiting(QList<Hello> waiting)
    {
        if (waiting == m_waiting)
            return;
        m_waiting = std::move(waiting);
        emit waitingChanged();
    }

    // People who asked to be the user's friend and wait for an answer.
    const QList<Person>& incoming() const { return m_incoming; }
    void setIncoming(QList<Person> incoming)
    {
        if (incoming == m_incoming)
            return;
        m_incoming = std::move(incoming);
        emit incomingChanged();
    }

    // The version the requests carry: the project version in a release build, else "dev".
    static QString versionHeader();

signals:
    void meChanged();
    void movedAtChanged();
    void tripChanged();
    void waitingChanged();
    void incomingChanged();

private:
    template <typename T>
    struct Reader {
        static std::optional<T> read(const QJsonValue& value) { return T::fromJson(value); }
    };
    template <typename T>
    struct Reader<std::optional<T>> {
        static std::optional<std::optional<T>> read(const QJsonValue& value)
        {
            if (value.isNull())
                return std::optional<T>();
            if (auto record = T::fromJson(value))
                return std::optional<T>(std::move(*record));
            return std::nullopt;
        }
    };
    // The reply's JSON value, the empty body as {}; nothing when it is not JSON.
    static std::optional<QJsonValue> replyValue(const QByteArray& body);

    struct Call;
    void fetch(std::shared_ptr<Call> call, int host);
    bool moveOn(const std::shared_ptr<Call>& call, int host);
    void settle(std::shared_ptr<Call> call, QNetworkReply* reply, int host);
    void finish(const std::shared_ptr<Call>& call, int status, const QByteArray& body);
    void fail(const std::shared_ptr<Call>& call, const Failure& failure);

    Services s;
    BearerToken m_token;
    QNetworkAccessManager* m_network;
    std::chrono::milliseconds m_transferTimeout = transferTimeout;
    int m_current = 0;  // the host reads go to first: the one that gave the latest final reply
    int m_generation = 0;
    std::optional<QDateTime> m_movedAt;
    std::optional<Profile> m_me;
    std::optional<Trip> m_trip;
    QList<Hello> m_waiting;
    QList<Person> m_incoming;
};

template <typename T>
void Friends::call(const QString& method, const QString& path, const std::optional<QJsonObject>& body, bool isSigned,
                   std::function<void(std::variant<T, Problem>)> done)
{
    answer(method, path, body, isSigned, [this, done = std::move(done)](Answer answer) {
        if (auto* problem = std::get_if<Problem>(&answer))
            return done(std::move(*problem));
        const std::optional<QJsonValue> value = replyValue(std::get<QByteArray>(answer));
        std::optional<T> record = value ? Reader<T>::read(*value) : std::nullopt;
        if (!record)
            return done(problem(Failure::offline()));
        done(std::move(*record));
    });
}
