#include "friends/ServerLink.h"

#include "Version.h"

#include "friends/ServerAttempt.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/Keychain.h"
#include "ui/ServerSetting.h"

#include <QDebug>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// The two hosts, primary first, from the settings as they are now. An unset fallback, or one equal
// to the primary, is none.
QStringList hostsIn(const platform::Defaults& defaults)
{
    QStringList hosts{defaults.get(platform::keys::primaryHost).trimmed()};
    const QString fallback = defaults.get(platform::keys::fallbackHost).trimmed();
    if (!fallback.isEmpty() && fallback != hosts.first())
        hosts.append(fallback);
    return hosts;
}

} // namespace

// One call on its way: what it sends, and what it reports to.
struct ServerLink::Call {
    QByteArray method;
    QString path;
    QByteArray body;
    std::optional<QJsonObject> json;  // the body as given, for the live channel
    QByteArray token;  // empty for the unsigned calls
    int generation = 0;
    quint64 order = 0;  // made as the how-manyth request
    QStringList hosts;
    int tries = 0;  // hosts asked so far: each at most once
    // The server may have carried it out without a reply heard here: no reply came in time, or
    // its success was cut short. A write failing so leaves its outcome unknown.
    bool maybeDone = false;
    // The reply asked for credentials (a WWW-Authenticate challenge): a password-protected proxy's
    // or a portal's 401, never the server's.
    bool challenged = false;
    QDeadlineTimer deadline;  // the whole call's, over every host it tries
    std::function<void(Answer)> done;
    Late late;
};

// A base's URL for a path: empty when the text does not make one. Anything but a bare scheme,
// host and port is a setting gone wrong, not a server.
QUrl ServerLink::urlFor(const QString& base, const QString& path)
{
    // A host written the usual ways is its https address; another scheme is kept as written, to be
    // refused as a connection would be (a read then asks the fallback); anything else is none.
    QString address = serversetting::addressOf(base);
    if (address.isEmpty()) {
        const QUrl root(base, QUrl::StrictMode);
        if (!root.isValid() || root.host().isEmpty() || !root.path().isEmpty() || root.hasQuery() || root.hasFragment()
            || !root.userInfo().isEmpty())
            return {};
        address = base;
    }
    const QUrl url(address + path, QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

ServerLink::ServerLink(Services services, QObject* parent)
    : QObject(parent), s(services), m_token(services.keychain), m_network(new QNetworkAccessManager(this))
{
    // Redirects are judged, never followed: the token must not go to an address the settings don't
    // name. Nothing is kept between requests.
    m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_network->setCookieJar(nullptr);
    m_network->setCache(nullptr);
    connect(&s.defaults, &platform::Defaults::changed, this, [this](const QString& key) {
        if (key != platform::keys::primaryHost.name && key != platform::keys::fallbackHost.name)
            return;
        m_current = 0;
        m_toldUntrusted = false;
        closeLive();
        emit hostChanged();
    });
}

ServerLink::~ServerLink() = default;

QString ServerLink::versionHeader()
{
    return QStringLiteral(VANTEL_VERSION);
}

void ServerLink::answer(const QString& method, const QString& path, const std::optional<QJsonObject>& body,
                        bool isSigned, std::function<void(Answer)> done)
{
    send(method, path, body, isSigned, std::move(done), {});
}

void ServerLink::send(const QString& method, const QString& path, const std::optional<QJsonObject>& body,
                      bool isSigned, std::function<void(Answer)> done, Late late)
{
    auto call = std::make_shared<Call>();
    call->method = method.toUtf8();
    call->path = path;
    call->body = body ? QJsonDocument(*body).toJson(QJsonDocument::Compact) : QByteArray();
    call->json = body;
    call->generation = m_generation;
    call->order = ++m_lastCall;
    call->hosts = hostsIn(s.defaults);
    call->done = std::move(done);
    call->late = std::move(late);
    call->deadline = QDeadlineTimer(m_callDeadline);
    // Without a primary host there is no server to ask; a malformed path is never sent.
    if (call->hosts.first().isEmpty() || !path.startsWith(QLatin1StringView("/v1/"))) {
        QTimer::singleShot(0, this, [this, call] { fail(call, Failure::offline()); });
        return;
    }
    const int first = call->method == "GET" && m_current < call->hosts.size() ? m_current : 0;
    if (!isSigned)
        return QTimer::singleShot(0, this, [this, call, first] { fetch(call, first); });
    m_token.read([this, call, first](BearerToken::Read read) {
        switch (read.status) {
        case BearerToken::Status::found:
            call->token = read.token;
            // While the live channel is up a signed call travels over it; only a frame that never
            // reached the socket goes by HTTPS instead, so nothing is carried out twice.
            if (m_isLive && m_live && ask(QString::fromLatin1(call->method), call->path, call->json,
                                          [this, call](AskEnd end) {
                                              if (auto* reply = std::get_if<LiveReply>(&end))
                                                  return finish(call, reply->status, reply->body);
                                              fail(call, std::get<Failure>(end));
                                          },
                                          call->late)) {
                call->maybeDone = true;
                return;
            }
            return fetch(call, first);
        case BearerToken::Status::missing: return fail(call, Failure::signedOut());
        case BearerToken::Status::unavailable: return fail(call, Failure::offline());
        }
    });
}

bool ServerLink::moveOn(const std::shared_ptr<Call>& call, int host)
{
    // The current host first, then the other: from the fallback back to the primary too.
    if (call->tries >= call->hosts.size())
        return false;
    fetch(call, (host + 1) % int(call->hosts.size()));
    return true;
}

void ServerLink::fetch(std::shared_ptr<Call> call, int host)
{
    ++call->tries;
    const QUrl url = urlFor(call->hosts.at(host), call->path);
    if (url.isEmpty())
        return fail(call, Failure::offline());
    if (url.scheme() != QLatin1StringView("https")) {
        // Refused here, as if the connection had been: the token and the body never go in the clear.
        if (ServerAttempt::judge(call->method, 0, {}, ServerAttempt::Trouble::neverReached)
                == ServerAttempt::Verdict::nextHost
            && moveOn(call, host))
            return;
        return fail(call, Failure::offline());
    }

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader(QByteArrayLiteral("x-vantel-version"), versionHeader().toUtf8());
    if (!call->token.isEmpty())
        request.setRawHeader(QByteArrayLiteral("authorization"), QByteArrayLiteral("Bearer ") + call->token);
    request.setTransferTimeout(int(m_transferTimeout.count()));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // The time the call has left, over the hosts tried before this one; none left: given up.
    const qint64 left = call->deadline.remainingTime();
    if (left == 0)
        return fail(call, Failure::offline());
    QNetworkReply* reply = m_network->sendCustomRequest(request, call->method, call->body);
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [reply] {
        reply->setProperty("pastDeadline", true);
        reply->abort();
    });
    deadline->start(std::chrono::milliseconds(left));

    // A reply that says or turns out to be over the limit is dropped before it is all in memory.
    const auto over = [reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (reply->bytesAvailable() > largestReply || (length.isValid() && length.toLongLong() > largestReply)) {
            reply->setProperty("tooLong", true);
            reply->abort();
        }
    };
    // Qt's own words for the first certificate fault, for the log.
    connect(reply, &QNetworkReply::sslErrors, reply, [reply](const QList<QSslError>& errors) {
        if (!errors.isEmpty() && !reply->property("sslError").isValid())
            reply->setProperty("sslError", errors.first().errorString());
    });
    connect(reply, &QNetworkReply::metaDataChanged, reply, over);
    connect(reply, &QNetworkReply::readyRead, reply, over);
    connect(reply, &QNetworkReply::finished, this, [this, call, reply, host] { settle(call, reply, host); });
}

void ServerLink::settle(std::shared_ptr<Call> call, QNetworkReply* reply, int host)
{
    reply->deleteLater();
    const ServerAttempt::Trouble trouble = ServerAttempt::troubleOf(reply->error());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray type = reply->rawHeader(QByteArrayLiteral("content-type"));
    const ServerAttempt::Verdict verdict = ServerAttempt::judge(call->method, status, type, trouble);
    // Refused before anything was sent, as every certificate this computer does not trust is; the
    // user is told why, and the log says it once for each run of such refusals.
    const bool untrusted = reply->error() == QNetworkReply::SslHandshakeFailedError;
    if (untrusted && !m_toldUntrusted) {
        m_toldUntrusted = true;
        qWarning().noquote() << QStringLiteral("Vantel: refused %1: its certificate isn't trusted on this computer (%2); "
                                               "nothing was sent")
                                    .arg(reply->url().authority(),
                                         reply->property("sslError").toString().isEmpty()
                                             ? reply->errorString()
                                             : reply->property("sslError").toString());
    } else if (status > 0) {
        m_toldUntrusted = false;
    }    // Nothing heard from a server that may have had it, or the server's success cut short.
    if ((status == 0 && trouble != ServerAttempt::Trouble::neverReached)
        || (status >= 200 && status < 300 && verdict == ServerAttempt::Verdict::final))
        call->maybeDone = true;
    if (reply->property("tooLong").toBool())
        return fail(call, Failure::offline());
    if (reply->property("pastDeadline").toBool()) {
        // Whatever had come of the reply, the server may have carried a write out; and the call's
        // time is up for every host.
        call->maybeDone = true;
        return fail(call, Failure::offline());
    }
    switch (verdict) {
    case ServerAttempt::Verdict::nextHost:
        if (moveOn(call, host))
            return;
        return fail(call, Failure::offline());
    case ServerAttempt::Verdict::offline:
        return fail(call, Failure::offline());
    case ServerAttempt::Verdict::final: break;
    }
    m_current = host;
    call->challenged = reply->hasRawHeader(QByteArrayLiteral("www-authenticate"));
    const QByteArray body = reply->readAll();
    // A success cut short is no success.
    if (status >= 200 && status < 300 && reply->error() != QNetworkReply::NoError)
        return fail(call, Failure::offline());
    finish(call, status, body);
}

void ServerLink::finish(const std::shared_ptr<Call>& call, int status, const QByteArray& body)
{
    call->maybeDone = false;  // the server's own status: done as it says
    if (status == 401) {
        // A recovery stored a new token while this was under way: the refusal was of the old one.
        if (call->generation != m_generation)
            return fail(call, Failure::offline());
        // Only the server's own refusal may sign this computer out: a proxy with a password or a
        // captive portal answers every request 401, with a challenge or a page of its own.
        const std::optional<Refusal> refusal = Refusal::read(body);
        if (!refusal || call->challenged)
            return fail(call, Failure::offline());
        if (refusal->error == QLatin1StringView("moved")) {
            emit movedAway();
            return fail(call, Failure::signedOut());
        }
        if (call->token.isEmpty())
            return fail(call, Failure::signedOut());
        // GET /v1/me is the check itself: its refusal is the server's word on the token.
        if (isMeRead(call->method, call->path)) {
            emit accountGone();
            return fail(call, Failure::signedOut());
        }
        return confirmSignedOut(call, call->order);
    }
    if (status >= 200 && status < 300) {
        const quint64 outer = std::exchange(m_answering, call->order);
        call->done(body);
        m_answering = outer;
        return serverAnswered();
    }
    const std::optional<Refusal> refusal = Refusal::read(body);
    if (!refusal)
        return fail(call, Failure::offline());
    fail(call, Failure::refused(refusal->error, refusal->suggestion));
}

void ServerLink::fail(const std::shared_ptr<Call>& call, const Failure& failure)
{
    if (failure.kind == Failure::Kind::offline && call->maybeDone && call->method != "GET")
        lostOutcome();
    call->done(problem(failure));
}

void ServerLink::serverAnswered()
{
    if (std::exchange(m_outcomesUnknown, false))
        emit outcomesToRead();
}

void ServerLink::lateReply(const Late& late, int status, const QByteArray& body)
{
    if (status < 200 || status >= 300)
        return;
    if (late)
        late(body);
    serverAnswered();
}

std::optional<QJsonValue> ServerLink::replyValue(const QByteArray& body)
{
    if (body.trimmed().isEmpty())
        return QJsonValue(QJsonObject());
    // Wrapped, so that a bare null, number or text reads as well as an object or a list does.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson("[" + body + "]", &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        return std::nullopt;
    return document.array().first();
}

std::optional<ServerLink::Refusal> ServerLink::Refusal::read(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return std::nullopt;
    const QJsonValue error = document.object().value(QLatin1StringView("error"));
    if (!error.isString())
        return std::nullopt;
    Refusal refusal{error.toString(), std::nullopt};
    const QJsonValue suggestion = document.object().value(QLatin1StringView("suggestion"));
    if (suggestion.isString())
        refusal.suggestion = suggestion.toString();
    else if (!suggestion.isUndefined() && !suggestion.isNull())
        return std::nullopt;  // a suggestion of another type: not a refusal this client reads
    return refusal;
}

ServerLink::Problem ServerLink::problem(const Failure& failure) const
{
    switch (failure.kind) {
    case Failure::Kind::refused: return problem(failure.code, failure.suggestion);
    case Failure::Kind::signedOut: return problem(QStringLiteral("signed_out"));
    case Failure::Kind::offline: break;
    }
    // Offline all the same to every caller, but worded as what the user can mend while the host
    // last asked refused for its certificate.
    Problem offline = problem(QStringLiteral("offline"));
    if (m_toldUntrusted)
        offline.message = problem(QStringLiteral("untrusted")).message;
    return offline;
}

ServerLink::Problem ServerLink::problem(const QString& reason, const std::optional<QString>& suggestion) const
{
    return {reason, suggestion,
            Problem::messageFor(reason, suggestion, Language::interface(s.defaults), s.translations, s.words)};
}

bool ServerLink::hasServer() const
{
    const QString written = s.defaults.get(platform::keys::primaryHost).trimmed();
    if (written.isEmpty())
        return false;
    if (!serversetting::addressOf(written).isEmpty())
        return true;
    // Said once for each value: the screens tell the user, the log tells what was read. A password
    // written into the address stays out of the log.
    if (written != m_toldUnusable) {
        m_toldUnusable = written;
        const QUrl asUrl(written);
        const QString shown = asUrl.password().isEmpty() ? written : asUrl.toString(QUrl::RemovePassword);
        qWarning().noquote() << QStringLiteral("Vantel: \"%1\" is \"%2\", which is no https server address: nothing is "
                                               "sent to it")
                                    .arg(platform::keys::primaryHost.name, shown);
    }
    return false;
}

QDateTime ServerLink::now() const
{
    return s.clock.now();
}

double ServerLink::secondsSince(const QDateTime& at) const
{
    if (!at.isValid())
        return std::numeric_limits<double>::infinity();
    return double(at.msecsTo(now())) / 1000.0;
}

int ServerLink::requestsInFlight() const
{
    const QList<QNetworkReply*> replies = m_network->findChildren<QNetworkReply*>();
    return int(std::count_if(replies.cbegin(), replies.cend(), [](const QNetworkReply* reply) { return !reply->isFinished(); }));
}
