#pragma once
#include "friends/BearerToken.h"
#include "friends/Problem.h"
#include "friends/ServerCall.h"
#include "text/Language.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;
class QWebSocket;
class Translations;
class Words;
namespace platform {
class Alarm;
class Alarms;
class Clock;
class Defaults;
class Keychain;
}

// The one way to the Vantel server: the hosts, the bearer token, HTTPS and the live channel. It
// answers calls; what they mean is the clients' business.
class ServerLink : public QObject {
    Q_OBJECT
public:
    struct Services {
        platform::Keychain& keychain;
        platform::Defaults& defaults;
        Translations& translations;  // the problems' messages
        Words& words;
        const platform::Clock& clock;
        platform::Alarms& alarms;  // the live calls' time-outs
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

    using Problem = ServerProblem;
    // The body of a successful reply, or why there is none.
    using Answer = std::variant<QByteArray, Problem>;

    static constexpr qint64 largestReply = 16 * 1024 * 1024;  // anything longer is not the server's
    static constexpr std::chrono::milliseconds transferTimeout{15000};
    // However the reply comes, a call is given up this long after it was made: a body trickled a
    // byte at a time never ends the idle wait above.
    static constexpr std::chrono::milliseconds callDeadline{60000};
    static constexpr qint64 largestLiveMessage = 4 * 1024 * 1024;

    explicit ServerLink(Services services, QObject* parent = nullptr);
    ~ServerLink() override;

    // One request to the server: a method, a path under "/v1/" (with any query), a JSON body or
    // none, signed with the bearer token when asked. `done` runs once, on the main thread, with
    // the body of a 2xx reply (possibly empty) or the problem. A signed call without a usable token
    // sends nothing. Reads that the current host cannot answer go on to the other host; every
    // other request goes only to the primary host and is never sent twice. A write given up
    // while the server may still carry it out (no reply in time, the channel gone while waiting)
    // leaves its outcome unknown; should its reply come after all, the call object that made the
    // request hears it (ServerCall::lateReply).
    void answer(const QString& method, const QString& path, const std::optional<QJsonObject>& body, bool isSigned,
                std::function<void(Answer)> done);

    // The same request with its reply read as a record: any type with
    //     static std::optional<T> fromJson(const QJsonValue&)
    // (nothing for a value that does not read whole), or an optional of one, where a JSON null
    // reads as no record. An empty body reads as {}; a reply that does not read is offline (and
    // leaves a write's outcome unknown).
    template <typename T>
    void call(const QString& method, const QString& path, const std::optional<QJsonObject>& body, bool isSigned,
              std::function<void(std::variant<T, Problem>)> done);

    // The same request and reading as a call object made by `maker` and parented to it: `then`
    // hears the record or the problem once, while the maker lives. Returned started.
    template <typename T, typename Then>
    ServerCall* start(ServerCall::Request request, QObject* maker, Then then);
    // A call's answer read as a record, as call() reads it.
    template <typename T>
    std::variant<T, Problem> record(const Answer& answer, bool write);
    // A body read as a record, or nothing: for a late reply, whose failing to read changes nothing.
    template <typename T>
    static std::optional<T> read(const QByteArray& body)
    {
        const std::optional<QJsonValue> value = replyValue(body);
        return value ? Reader<T>::read(*value) : std::nullopt;
    }

    // A failure as the problem callers keep, its message in the interface language of this moment.
    Problem problem(const Failure& failure) const;
    Problem problem(const QString& reason, const std::optional<QString>& suggestion = std::nullopt) const;

    // The bearer token in the keyring.
    BearerToken& token() { return m_token; }
    // Grows each time a recovery stores a new token: a 401 to a request made under an older
    // generation is not about the token now held.
    int generation() const { return m_generation; }
    void newGeneration() { ++m_generation; }
    // While a successful reply is handed to its caller, the place of its request in the order the
    // requests were made (from 1); 0 at any other time. Two requests under way may answer in the
    // other order: this tells which was made later.
    quint64 answering() const { return m_answering; }
    // A primary host is set.
    bool hasServer() const;  // a primary host is set, and it is an address the link can use

    // Tests shorten the wait for a reply.
    void setTransferTimeout(std::chrono::milliseconds timeout) { m_transferTimeout = timeout; }
    void setCallDeadline(std::chrono::milliseconds deadline) { m_callDeadline = deadline; }
    // The version the requests carry: the project version in a release build, else "dev".
    static QString versionHeader();

    // ---- The live channel (ServerLinkLive.cpp) ----

    // Opens, pings, drops and reopens the channel with a growing wait; the clients call it while
    // this computer holds a profile and is awake.
    void keepLive();
    void closeLive();
    // The live channel answered its first ping: the server hears of us at once from now on.
    bool isLive() const { return m_isLive; }
    // The requests sent over HTTPS and not answered yet.
    int requestsInFlight() const;
    // What the channel waits for: a socket on its way or a ping whose answer has not come (while it
    // opens, the protocol's own), and the calls sent over it and not answered yet.
    int liveAwaited() const { return ((m_liveOpen && m_live.isNull()) || m_pingSent ? 1 : 0) + int(m_asked.size()); }
    // A socket is open or on its way, confirmed or not.
    bool liveOpen() const { return m_liveOpen; }
    // A write ended without its outcome known, and the server has not answered anything since.
    bool outcomesUnknown() const { return m_outcomesUnknown; }

signals:
    // A new live channel answered its first ping: anything due from the server may be asked now.
    void liveConfirmed();
    // The server's one-word news on the channel: "inbox", "receipts" or "friends".
    void heard(const QString& news);
    // A record the server pushed about a friend.
    void pushed(const QJsonObject& push);
    // The server's word that this computer's profile now lives on another computer.
    void movedAway();
    // The server confirmed that it no longer knows this computer's token: GET /v1/me was refused
    // too, or found no profile behind it. The account is to be forgotten here.
    void accountGone();
    // A write ended with its outcome unknown: the server may have carried it out.
    void outcomeLost();
    // The server answers again after one or more writes ended with their outcome unknown: what
    // they may have changed (the wallet) is to be read anew. Once for all of them.
    void outcomesToRead();
    // The primary or the fallback host was set anew (the user may edit the settings file while the
    // app runs): the live channel to the old one is closed, and the next call goes to the new one.
    void hostChanged();

private:
    friend class ServerCall;
    // The body of a 2xx reply that came for a write after its caller had been told offline.
    using Late = std::function<void(const QByteArray& body)>;
    // A request whose late reply, if any, goes to `late`: only a call object asks so.
    void send(const QString& method, const QString& path, const std::optional<QJsonObject>& body, bool isSigned,
              std::function<void(Answer)> done, Late late);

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

    // A base's URL for a path: empty when the text does not make one.
    static QUrl urlFor(const QString& base, const QString& path);
    QDateTime now() const;
    mutable QString m_toldUnusable;  // the last unusable host told in the log
    // A host refused for a certificate this computer does not trust, told in the log, and no server
    // has answered since: offline problems say so.
    bool m_toldUntrusted = false;
    double secondsSince(const QDateTime& at) const;
    struct Call;
    void fetch(std::shared_ptr<Call> call, int host);
    bool moveOn(const std::shared_ptr<Call>& call, int host);
    void settle(std::shared_ptr<Call> call, QNetworkReply* reply, int host);
    void finish(const std::shared_ptr<Call>& call, int status, const QByteArray& body);
    // ---- A "signed_out" checked before it is believed (ServerLinkSignedOut.cpp) ----
    // A proxy, a server fault or a bad deployment can refuse one request with the server's words;
    // a signed call's refusal is told only once a signed GET /v1/me is refused as well, else the
    // call is offline. Refusals that come while a check runs wait for it, and one to a request
    // made before the last check was asked takes that check's verdict.
    void confirmSignedOut(const std::shared_ptr<Call>& call, quint64 order);
    enum class MeVerdict { stands, gone, unknown };
    void meChecked(MeVerdict verdict);
    static bool isMeRead(QByteArrayView method, const QString& path);
    QList<std::shared_ptr<Call>> m_confirming;
    bool m_checkingMe = false;
    quint64 m_checkOrder = 0;  // the request of the check under way, or of the last one
    std::optional<MeVerdict> m_lastVerdict;
    void fail(const std::shared_ptr<Call>& call, const Failure& failure);
    // A write's outcome is unknown: the next answer from the server says so.
    void lostOutcome()
    {
        m_outcomesUnknown = true;
        emit outcomeLost();
    }
    // The server answered: when outcomes were lost, they are to be read now.
    void serverAnswered();
    // A reply to a write already given up: its body to whoever waits for it, and an answer.
    void lateReply(const Late& late, int status, const QByteArray& body);

    // A pending ask ends once: with the reply's status and body, or offline.
    struct LiveReply {
        int status = 0;
        QByteArray body;
    };
    using AskEnd = std::variant<LiveReply, Failure>;
    struct Asked {
        std::function<void(AskEnd)> done;
        platform::Alarm* timeout = nullptr;
        bool write = false;  // not a read: given up, its reply is still listened for
        Late late;
    };
    void openLive();
    void ping();
    void dropLive();
    void firstPong(quint64 socket);
    void lost(quint64 socket);
    bool isCurrent(quint64 socket) const;
    void said(const QString& text);
    void answered(const QString& text);
    // Sends a signed call over the channel; false when the frame never reached the socket.
    bool ask(const QString& method, const QString& path, const std::optional<QJsonObject>& body,
             std::function<void(AskEnd)> done, Late late);
    void endAsk(qint64 id, AskEnd end);

    Services s;
    BearerToken m_token;
    QNetworkAccessManager* m_network;
    std::chrono::milliseconds m_transferTimeout = transferTimeout;
    std::chrono::milliseconds m_callDeadline = callDeadline;
    int m_current = 0;  // the host reads go to first: the one that gave the latest final reply
    int m_generation = 0;
    quint64 m_lastCall = 0;
    quint64 m_answering = 0;

    QPointer<QWebSocket> m_live;
    quint64 m_liveSocket = 0;  // grows with each socket: a replaced one's late signals are told apart
    QDateTime m_lastPing, m_liveRetry;  // invalid is the distant past
    std::optional<QDateTime> m_pingSent;
    int m_liveFailures = 0;
    QHash<qint64, Asked> m_asked;
    // Writes given up on this socket, by request id, whose reply may still come.
    QHash<qint64, Late> m_givenUp;
    qint64 m_lastAsk = 0;
    bool m_outcomesUnknown = false;
    bool m_liveOpen = false;  // a socket is there
    bool m_isLive = false;    // and confirmed
};

template <typename T>
void ServerLink::call(const QString& method, const QString& path, const std::optional<QJsonObject>& body,
                      bool isSigned, std::function<void(std::variant<T, Problem>)> done)
{
    const bool write = method != QLatin1StringView("GET");
    answer(method, path, body, isSigned,
           [this, write, done = std::move(done)](Answer answer) { done(record<T>(answer, write)); });
}

template <typename T>
std::variant<T, ServerLink::Problem> ServerLink::record(const Answer& answer, bool write)
{
    if (const auto* problem = std::get_if<Problem>(&answer))
        return *problem;
    const std::optional<QJsonValue> value = replyValue(std::get<QByteArray>(answer));
    std::optional<T> got = value ? Reader<T>::read(*value) : std::nullopt;
    if (!got) {
        // Carried out, for all this computer can tell, with a result it cannot read.
        if (write)
            lostOutcome();
        return problem(Failure::offline());
    }
    return std::move(*got);
}

template <typename T, typename Then>
ServerCall* ServerLink::start(ServerCall::Request request, QObject* maker, Then then)
{
    const bool write = request.method != QLatin1StringView("GET");
    auto* call = new ServerCall(*this, std::move(request), maker);
    connect(call, &ServerCall::finished, maker, [this, write, then = std::move(then)](const ServerCall::Answer& answer) {
        then(record<T>(answer, write));
    });
    call->start();
    return call;
}
