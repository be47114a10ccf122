#pragma once
#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

class QSslServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

namespace testsupport {

// A small HTTPS server on loopback that speaks the Vantel server's interface as far as a test
// needs: the test registers a handler per method and path, and reads back every request it got.
// Its certificate is signed by a CA made when the server starts; trust() makes this process's
// HTTPS clients accept it, and nothing else changes. One instance is one host: a second one
// serves as the fallback host, an untrusted one as a stranger's.
//
// Answers are scripted whole, the way a real server, a proxy or a broken network gives them: any
// status, headers and raw bytes, no content type at all, no answer (a stall), or a dropped
// connection. JSON bodies are written by hand in the tests, never with the client's own records.
class TestServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QString path;                        // with its query
        QHash<QByteArray, QByteArray> headers;  // names lower-cased
        QByteArray body;
        bool live = false;                   // came as a frame on the live channel
        QJsonObject json() const;            // the body as a JSON object; empty when it is not one
    };
    struct Response {
        enum class Way {
            answer,
            stall,    // keeps the connection open and says nothing
            reset,    // drops the connection without a word
            trickle,  // the head at once, then the body a byte at a time, `trickleEvery` apart
        };
        Response(int status = 200, QByteArray body = {}, QByteArray contentType = "application/json",
                 std::optional<qint64> declaredLength = std::nullopt)
            : status(status), body(std::move(body)), contentType(std::move(contentType)), declaredLength(declaredLength)
        {
        }
        int status;
        QByteArray body;
        QByteArray contentType;                // empty: no content type header at all
        std::optional<qint64> declaredLength;  // a Content-Length other than the body's (a lying server)
        QList<std::pair<QByteArray, QByteArray>> headers;  // any others, as given ("Location", ...)
        Way way = Way::answer;
        std::chrono::milliseconds trickleEvery{1000};

        static Response json(const QJsonObject& object, int status = 200);
        static Response refusal(const QString& error, int status = 400);
        // Bytes exactly as given, under a content type or none.
        static Response raw(int status, const QByteArray& contentType, const QByteArray& body);
        static Response stall() { return ending(Way::stall); }
        // An answer whose body comes a byte at a time: a slow or hostile middlebox.
        static Response trickled(Response response, std::chrono::milliseconds every)
        {
            response.way = Way::trickle;
            response.trickleEvery = every;
            return response;
        }
        static Response reset() { return ending(Way::reset); }
        static Response ending(Way way)
        {
            Response response;
            response.way = way;
            return response;
        }
    };
    using Handler = std::function<Response(const Request&)>;

    explicit TestServer(QObject* parent = nullptr);
    ~TestServer() override;

    // "https://127.0.0.1:<port>"
    QString base() const;
    // The base of a loopback port that nothing listens on: every connection is refused.
    static QString closedBase();
    void route(const QByteArray& method, const QString& path, Handler handler);
    // While set, every request is read and its connection dropped unanswered: a server that is down.
    bool down = false;
    // While set, every request gets this answer and the live channel's upgrade is refused: a
    // proxy with a password, or a captive portal, in front of the server.
    std::optional<Response> inFront;
    // Every path that starts with `prefix` and has no route of its own ("/v1/friends/" for
    // "/v1/friends/<id>/accept"); the path reaches the handler as it was sent, still encoded.
    void routeUnder(const QByteArray& method, const QString& prefix, Handler handler);
    QList<Request> requests() const { return m_requests; }
    int requestCount() const { return int(m_requests.size()); }
    // The exchanges under way: requests read whose answer is not written yet, while their
    // connection lasts. One held back on purpose (a stall) is not under way.
    int openExchanges() const { return int(m_exchanges.size()); }
    // The requests for one path, in the order they came.
    QList<Request> requests(const QString& path) const;

    const QSslCertificate& authority() const { return m_authority; }
    // Makes the HTTPS clients of this process trust the server's authority from now on.
    void trust() const;
    // Writes the authority into `folder` under the name OpenSSL finds it by (its subject hash,
    // "<hash>.0"): bound over the system's certificate folder, it makes another process trust the
    // server, and only it.
    bool writeTrustFolder(const QString& folder) const;

    // ---- The live channel: a WebSocket upgrade of "/v1/live" on the same port ----

    // How the channel behaves; the test changes it at any time.
    struct Live {
        enum class Upgrade {
            accept,
            stall,   // recorded and never answered
            refuse,  // recorded and the connection dropped
        };
        Upgrade upgrades = Upgrade::accept;
        bool answerPings = true;     // the text "pong" for each text "ping"
        bool holdReplies = false;    // replies wait for releaseReplies()
        // When set, the text sent back for a request frame instead of the routes' answer (empty:
        // nothing at all).
        std::function<QString(const QJsonObject& frame)> replyWith;
    };
    Live live;
    // The open channels.
    int liveSockets() const;
    // Text frames received on the channels, pings included, in order.
    const QStringList& liveFrames() const { return m_liveFrames; }
    // A text frame to every open channel: a notice, a push or a reply made by hand.
    void sendLive(const QString& text);
    // Sends the held replies, the last one first.
    void releaseReplies();
    // Closes every open channel with a close code; given a bearer token, only the channels opened
    // with it.
    void closeLive(int code, const QByteArray& token = {});

private:
    bool upgrade(QTcpSocket* socket);
    void heardLive(QWebSocket* socket, const QString& text);
    Response respond(const Request& request);
    QWebSocketServer* m_liveServer;
    QList<QWebSocket*> m_live;
    QHash<QWebSocket*, QHash<QByteArray, QByteArray>> m_liveHeaders;  // each channel's upgrade headers
    QStringList m_liveFrames;
    QList<std::pair<QWebSocket*, QString>> m_heldReplies;

    void serve(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Request& request);

    QSslCertificate m_authority;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QSslServer* m_server;
    QHash<QString, Handler> m_routes;  // "METHOD path"
    QList<std::pair<QString, Handler>> m_prefixRoutes;  // "METHOD prefix"
    QList<Request> m_requests;
    QSet<QTcpSocket*> m_exchanges;
};

} // namespace testsupport
