#include "friends/ServerLink.h"

#include "friends/FriendsLiveRules.h"
#include "platform/Alarm.h"
#include "platform/Bound.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"

#include <QJsonDocument>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <algorithm>

// The live channel: one WebSocket to the primary host while this computer holds a profile. The
// server tells it at once that something changed, pushes small records about friends, and carries
// the signed calls while it is up. The tick keeps it: opens, pings, drops and reopens with a
// growing wait. Every socket signal first checks that its socket is still the current one.

namespace {

constexpr double pingEvery = 60;   // seconds between text pings on a confirmed channel
constexpr double pongWithin = 20;  // an unanswered ping older than this drops the channel
constexpr std::chrono::milliseconds askWithin{12'000};
constexpr int movedCloseCode = 4001;  // the server's word that the profile lives elsewhere now
constexpr qsizetype givenUpKept = 64;  // the latest writes given up whose reply is still listened for

} // namespace

bool ServerLink::isCurrent(quint64 socket) const
{
    return m_live && m_liveSocket == socket;
}

void ServerLink::keepLive()
{
    if (m_liveOpen) {
        if (m_pingSent && secondsSince(*m_pingSent) > pongWithin)
            return dropLive();
        if (m_isLive && secondsSince(m_lastPing) >= pingEvery)
            ping();
        return;
    }
    if (!m_liveRetry.isValid() || now() >= m_liveRetry)
        openLive();
}

void ServerLink::openLive()
{
    // Signed calls travel over the channel, so it goes only to the primary host, and never in the
    // clear.
    QUrl url = urlFor(s.defaults.get(platform::keys::primaryHost).trimmed(), QStringLiteral("/v1/live"));
    if (url.isEmpty() || url.scheme() != QLatin1StringView("https"))
        return;
    url.setScheme(QStringLiteral("wss"));
    // Opening from now on, while the token is read: the tick that opens is not settled either.
    const quint64 id = ++m_liveSocket;
    m_liveOpen = true;
    m_token.read(platform::bound<BearerToken::Read>(this, [this, url, id](BearerToken::Read read) {
        if (m_liveSocket != id)
            return;  // closed meanwhile
        ServerLink& f = *this;
        // Without a token nothing opens, and nothing waits: the next tick asks again.
        if (read.status != BearerToken::Status::found) {
            f.m_liveOpen = false;
            return;
        }
        auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, &f);
        socket->setMaxAllowedIncomingMessageSize(largestLiveMessage);
        f.m_live = socket;
        f.m_isLive = false;
        f.m_lastPing = f.now();
        f.m_pingSent = f.now();
        // The protocol's own ping, once per socket: its answer confirms the channel.
        connect(socket, &QWebSocket::connected, &f, [&f, id] {
            if (f.isCurrent(id))
                f.m_live->ping();
        });
        connect(socket, &QWebSocket::pong, &f, [&f, id] { f.firstPong(id); });
        connect(socket, &QWebSocket::textMessageReceived, &f, [&f, id](const QString& text) {
            if (!f.isCurrent(id))
                return;
            if (text.startsWith(u'{'))
                f.answered(text);
            else
                f.said(text);
        });
        connect(socket, &QWebSocket::disconnected, &f, [&f, id] { f.lost(id); });
        // An error may come before the close that tells why: the close is read after it.
        connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &f,
                [&f, id] { QTimer::singleShot(0, &f, [&f, id] { f.lost(id); }); });
        QNetworkRequest request(url);
        request.setRawHeader(QByteArrayLiteral("authorization"), QByteArrayLiteral("Bearer ") + read.token);
        request.setRawHeader(QByteArrayLiteral("x-vantel-version"), versionHeader().toUtf8());
        request.setTransferTimeout(60'000);
        socket->open(request);
    }));

}

void ServerLink::firstPong(quint64 socket)
{
    if (!isCurrent(socket) || m_isLive)
        return;
    m_isLive = true;
    m_pingSent.reset();
    ping();
    m_liveFailures = 0;
    emit liveConfirmed();
}

void ServerLink::ping()
{
    m_lastPing = now();
    m_pingSent = now();
    // A ping that never reaches the socket is a lost channel.
    if (m_live->sendTextMessage(QStringLiteral("ping")) <= 0)
        QTimer::singleShot(0, this, [this, id = m_liveSocket] {
            if (isCurrent(id))
                dropLive();
        });
}

void ServerLink::lost(quint64 socket)
{
    if (!isCurrent(socket))
        return;
    // Moved away: the account is forgotten here, and with it the channel, without a retry.
    if (m_live->closeCode() == movedCloseCode) {
        closeLive();
        emit movedAway();
        return;
    }
    dropLive();
}

void ServerLink::dropLive()
{
    closeLive();
    ++m_liveFailures;
    m_liveRetry = now().addMSecs(qint64(friendslive::backoff(m_liveFailures) * 1000));
}

void ServerLink::closeLive()
{
    ++m_liveSocket;  // a socket on its way is void, and the late signals of this one
    if (QWebSocket* socket = m_live) {
        m_live = nullptr;  // its own close and errors are no longer the channel's
        socket->close(QWebSocketProtocol::CloseCodeGoingAway);
        socket->deleteLater();
    }
    m_liveOpen = false;
    m_isLive = false;
    m_pingSent.reset();
    m_liveRetry = QDateTime();
    for (const qint64 id : m_asked.keys())
        endAsk(id, Failure::offline());
    // Their replies would come on the socket just closed.
    m_givenUp.clear();
}

void ServerLink::said(const QString& text)
{
    if (text == QLatin1StringView("pong"))
        m_pingSent.reset();
    else
        emit heard(text);
}

void ServerLink::answered(const QString& text)
{
    const friendslive::Frame frame = friendslive::readFrame(text);
    if (frame.push) {
        emit pushed(*frame.push);
        return;
    }
    if (!frame.answer)
        return;
    if (m_asked.contains(frame.answer->id))
        return endAsk(frame.answer->id, LiveReply{frame.answer->status, frame.answer->body});
    // A write's reply after its caller was told offline: the server carried it out after all.
    const auto givenUp = m_givenUp.constFind(frame.answer->id);
    if (givenUp == m_givenUp.cend())
        return;
    const Late late = *givenUp;
    m_givenUp.erase(givenUp);
    lateReply(late, frame.answer->status, frame.answer->body);
}

bool ServerLink::ask(const QString& method, const QString& path, const std::optional<QJsonObject>& body,
                  std::function<void(AskEnd)> done, Late late)
{
    if (!m_live || m_live->state() != QAbstractSocket::ConnectedState)
        return false;
    const qint64 id = ++m_lastAsk;
    const QJsonObject frame{{QStringLiteral("id"), id},
                            {QStringLiteral("m"), method},
                            {QStringLiteral("p"), path},
                            {QStringLiteral("b"), body.value_or(QJsonObject())}};
    const QString text = QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact));
    // Only a frame the socket took may be waited for: one it did not take goes by HTTPS.
    if (m_live->sendTextMessage(text) <= 0)
        return false;
    platform::Alarm* timeout = s.alarms.make(this);
    connect(timeout, &platform::Alarm::fired, this, [this, id] { endAsk(id, Failure::offline()); });
    timeout->start(askWithin);
    m_asked.insert(id, {std::move(done), timeout, method != QLatin1StringView("GET"), std::move(late)});
    return true;
}

void ServerLink::endAsk(qint64 id, AskEnd end)
{
    // Whoever takes the ask out ends it: the reply, the time-out or the channel's closing.
    const auto found = m_asked.constFind(id);
    if (found == m_asked.cend())
        return;
    Asked asked = *found;
    m_asked.erase(found);
    asked.timeout->stop();
    asked.timeout->deleteLater();
    if (asked.write && std::holds_alternative<Failure>(end)) {
        m_givenUp.insert(id, asked.late);
        if (m_givenUp.size() > givenUpKept)
            m_givenUp.remove(*std::min_element(m_givenUp.keyBegin(), m_givenUp.keyEnd()));
    }
    asked.done(std::move(end));
}
