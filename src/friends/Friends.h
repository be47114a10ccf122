#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

class QNetworkAccessManager;
namespace platform {
class Defaults;
class Keychain;
}

// The friends client: the one way to the Vantel server.
class Friends : public QObject {
    Q_OBJECT
public:
    // Why a server operation failed: the server's refusal code, "offline" or "signed_out".
    struct Problem {
        QString reason;
        std::optional<QString> suggestion;
        QString message;  // for the user; the refusal's own words until messages are translated

        static Problem offline() { return {QStringLiteral("offline"), std::nullopt, {}}; }
        static Problem signedOut() { return {QStringLiteral("signed_out"), std::nullopt, {}}; }
    };
    // This computer's profile on the server.
    struct Profile {
        QString id;
        QString name;
    };
    // The body of a successful reply, or why there is none.
    using Answer = std::variant<QByteArray, Problem>;

    static constexpr qint64 largestReply = 16 * 1024 * 1024;  // anything longer is not the server's

    Friends(platform::Keychain& keychain, const platform::Defaults& defaults, QObject* parent = nullptr);
    ~Friends() override;

    // One request to the server (method, a path under "/v1/", a JSON body or none), signed with
    // the bearer token when asked; `done` runs once, on the main thread. Without a server set, a
    // transport failure, a reply that is not JSON or one over 16 MiB: offline. Without a token:
    // signed_out, and nothing is sent. A JSON {error, suggestion} reply is a refusal.
    void answer(const QString& method, const QString& path, const std::optional<QJsonObject>& body, bool isSigned,
                std::function<void(Answer)> done);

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

    // A hello or a gift from a friend, waiting to be shown on this computer.
    struct Hello {
        QString id;
        QString from;  // the friend's id
        bool operator==(const Hello&) const = default;
    };
    const QList<Hello>& waiting() const { return m_waiting; }
    void setWaiting(QList<Hello> waiting)
    {
        if (waiting == m_waiting)
            return;
        m_waiting = std::move(waiting);
        emit waitingChanged();
    }

    // A friend request someone sent the user that is not answered yet.
    struct Request {
        QString id;    // the asker's profile id
        QString name;  // as the asker gave it: outside text
        bool operator==(const Request&) const = default;
    };
    const QList<Request>& incoming() const { return m_incoming; }
    void setIncoming(QList<Request> incoming)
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
    void tripChanged();
    void waitingChanged();
    void incomingChanged();

private:
    void send(const QString& method, const QUrl& url, const QByteArray& body, const QByteArray& token,
              std::function<void(Answer)> done);

    platform::Keychain& m_keychain;
    const platform::Defaults& m_defaults;
    QNetworkAccessManager* m_network;
    std::optional<Profile> m_me;
    std::optional<Trip> m_trip;
    QList<Hello> m_waiting;
    QList<Request> m_incoming;
};
