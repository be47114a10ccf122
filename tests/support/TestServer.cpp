#include "support/TestServer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>
#include <utility>

namespace testsupport {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Cert = std::unique_ptr<X509, decltype(&X509_free)>;

void check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(what);
}

Key newKey()
{
    Key key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    check(key != nullptr, "key");
    return key;
}

void addExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    check(extension != nullptr, "extension");
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

Cert newCertificate(EVP_PKEY* key, const char* name, long serial, X509* issuer, EVP_PKEY* issuerKey, bool authority)
{
    Cert cert(X509_new(), &X509_free);
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* subject = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
    X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : subject);
    X509* signer = issuer ? issuer : cert.get();
    if (authority) {
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
    }
    check(X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()) > 0, "sign");
    return cert;
}

QByteArray pem(X509* cert)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_X509(bio.get(), cert);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, size);
}

QByteArray pem(EVP_PKEY* key)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, size);
}

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    default: return "Status";
    }
}

} // namespace

QJsonObject TestServer::Request::json() const
{
    return QJsonDocument::fromJson(body).object();
}

TestServer::Response TestServer::Response::json(const QJsonObject& object, int status)
{
    return raw(status, "application/json", QJsonDocument(object).toJson(QJsonDocument::Compact));
}

TestServer::Response TestServer::Response::refusal(const QString& error, int status)
{
    return json(QJsonObject{{QStringLiteral("error"), error}}, status);
}

TestServer::Response TestServer::Response::raw(int status, const QByteArray& contentType, const QByteArray& body)
{
    return Response(status, body, contentType);
}

TestServer::TestServer(QObject* parent)
    : QObject(parent),
      m_liveServer(new QWebSocketServer(QStringLiteral("Vantel test"), QWebSocketServer::NonSecureMode, this)),
      m_server(new QSslServer(this))
{
    // Each server has an authority of its own name: a process that trusts several must never
    // take one for another.
    static int made = 0;
    const QByteArray authorityName = "Vantel test authority " + QByteArray::number(QCoreApplication::applicationPid())
                                     + '-' + QByteArray::number(++made) + '-' + QByteArray::number(QDateTime::currentMSecsSinceEpoch());
    const Key caKey = newKey();
    const Cert ca = newCertificate(caKey.get(), authorityName.constData(), 1, nullptr, nullptr, true);
    const Key serverKey = newKey();
    const Cert server = newCertificate(serverKey.get(), "127.0.0.1", 2, ca.get(), caKey.get(), false);
    m_authority = QSslCertificate(pem(ca.get()));
    m_certificate = QSslCertificate(pem(server.get()));
    m_key = QSslKey(pem(serverKey.get()), QSsl::Ec);

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(m_certificate);
    configuration.setPrivateKey(m_key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server->setSslConfiguration(configuration);
    // The TLS is the HTTPS server's: the WebSocket server only takes over upgraded connections.
    connect(m_liveServer, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket* socket = m_liveServer->nextPendingConnection()) {
            socket->setParent(this);  // ends with the server, still open or not
            m_live.append(socket);
            m_liveHeaders.insert(socket, {});
            const QNetworkRequest upgrade = socket->request();
            for (const QByteArray& name : upgrade.rawHeaderList())
                m_liveHeaders[socket].insert(name.toLower(), upgrade.rawHeader(name));
            connect(socket, &QWebSocket::textMessageReceived, this,
                    [this, socket](const QString& text) { heardLive(socket, text); });
            connect(socket, &QWebSocket::disconnected, this, [this, socket] {
                m_live.removeAll(socket);
                m_liveHeaders.remove(socket);
                socket->deleteLater();
            });
        }
    });
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket* socket = m_server->nextPendingConnection())
            serve(socket);
    });
    check(m_server->listen(QHostAddress::LocalHost, 0), "listen");
}

TestServer::~TestServer() = default;

QString TestServer::base() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(m_server->serverPort());
}

void TestServer::route(const QByteArray& method, const QString& path, Handler handler)
{
    m_routes.insert(QString::fromLatin1(method) + u' ' + path, std::move(handler));
}

void TestServer::routeUnder(const QByteArray& method, const QString& prefix, Handler handler)
{
    m_prefixRoutes.append({QString::fromLatin1(method) + u' ' + prefix, std::move(handler)});
}

QString TestServer::closedBase()
{
    QTcpServer probe;
    check(probe.listen(QHostAddress::LocalHost, 0), "listen");
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("https://127.0.0.1:%1").arg(port);
}

QList<TestServer::Request> TestServer::requests(const QString& path) const
{
    QList<Request> found;
    for (const Request& request : m_requests)
        if (request.path == path)
            found.append(request);
    return found;
}

void TestServer::trust() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(m_authority);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

bool TestServer::writeTrustFolder(const QString& folder) const
{
    const QByteArray der = m_authority.toDer();
    const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
    const Cert authority(d2i_X509(nullptr, &bytes, long(der.size())), &X509_free);
    if (!authority)
        return false;
    const QString name = QStringLiteral("%1.0").arg(qulonglong(X509_subject_name_hash(authority.get())), 8, 16, QLatin1Char('0'));
    QFile file(folder + QLatin1Char('/') + name);
    return file.open(QIODevice::WriteOnly) && file.write(m_authority.toPem()) > 0 && file.flush();
}

void TestServer::serve(QTcpSocket* socket)
{
    auto buffer = std::make_shared<QByteArray>();
    // An exchange is open from its request read whole to its answer written, or its connection gone.
    connect(socket, &QObject::destroyed, this, [this, socket] { m_exchanges.remove(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { m_exchanges.remove(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
        if (buffer->isEmpty() && upgrade(socket))
            return;
        buffer->append(socket->readAll());
        const qsizetype end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer->left(end).split('\n');
        const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
        Request request;
        request.method = start.value(0);
        request.path = QString::fromUtf8(start.value(1));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        if (buffer->size() < end + 4 + length)
            return;
        request.body = buffer->mid(end + 4, length);
        buffer->clear();
        m_exchanges.insert(socket);
        answer(socket, request);
    });
}

void TestServer::answer(QTcpSocket* socket, const Request& request)
{
    m_requests.append(request);
    const Response response = respond(request);
    if (response.way == Response::Way::stall) {
        m_exchanges.remove(socket);  // held back on purpose: nothing is under way
        return;
    }
    if (response.way == Response::Way::reset)
        return socket->abort();
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    if (!response.contentType.isEmpty())
        head += "Content-Type: " + response.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(response.declaredLength.value_or(response.body.size())) + "\r\n";
    for (const auto& [name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    if (response.way == Response::Way::trickle) {
        // Held back on purpose, as a stall is: the client decides when it has waited enough.
        m_exchanges.remove(socket);
        auto* drip = new QTimer(socket);
        connect(drip, &QTimer::timeout, socket, [socket, drip, body = response.body, at = qsizetype(0)]() mutable {
            if (at >= body.size() || socket->state() != QAbstractSocket::ConnectedState) {
                drip->stop();
                return socket->disconnectFromHost();
            }
            socket->write(body.mid(at++, 1));
        });
        drip->start(response.trickleEvery);
        return;
    }
    socket->write(response.body);
    connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] {
        if (socket->bytesToWrite() == 0) {
            m_exchanges.remove(socket);
            socket->disconnectFromHost();
        }
    });
}

TestServer::Response TestServer::respond(const Request& request)
{
    if (down)
        return Response::reset();
    if (inFront)
        return *inFront;
    const QString path = request.path.section(u'?', 0, 0);
    const QString key = QString::fromLatin1(request.method) + u' ' + path;
    Handler handler = m_routes.value(key);
    for (const auto& [prefix, under] : std::as_const(m_prefixRoutes))
        if (!handler && key.startsWith(prefix))
            handler = under;
    return handler ? handler(request) : Response::refusal(QStringLiteral("not_found"), 404);
}

bool TestServer::upgrade(QTcpSocket* socket)
{
    // Read without taking, so that the WebSocket server finds the upgrade request whole.
    const QByteArray seen = socket->peek(socket->bytesAvailable());
    const qsizetype end = seen.indexOf("\r\n\r\n");
    if (end < 0 || !seen.left(end).toLower().contains("\r\nupgrade: websocket"))
        return false;
    Request request;
    const QList<QByteArray> lines = seen.left(end).split('\n');
    request.method = lines.value(0).split(' ').value(0);
    request.path = QString::fromUtf8(lines.value(0).split(' ').value(1));
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (const qsizetype colon = lines[i].indexOf(':'); colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    m_requests.append(request);
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    disconnect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (live.upgrades == Live::Upgrade::refuse || inFront || request.path != QLatin1StringView("/v1/live"))
        socket->abort();
    if (live.upgrades != Live::Upgrade::accept || inFront || request.path != QLatin1StringView("/v1/live"))
        return true;
    disconnect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    m_liveServer->handleConnection(socket);
    return true;
}

void TestServer::heardLive(QWebSocket* socket, const QString& text)
{
    m_liveFrames.append(text);
    if (text == QLatin1StringView("ping")) {
        if (live.answerPings)
            socket->sendTextMessage(QStringLiteral("pong"));
        return;
    }
    const QJsonObject frame = QJsonDocument::fromJson(text.toUtf8()).object();
    if (frame.isEmpty())
        return;
    QString reply;
    if (live.replyWith) {
        reply = live.replyWith(frame);
    } else {
        // The routes answer a frame as they answer HTTPS, signed by the channel's own token.
        Request request;
        request.method = frame.value(QLatin1StringView("m")).toString().toLatin1();
        request.path = frame.value(QLatin1StringView("p")).toString();
        request.headers = m_liveHeaders.value(socket);
        request.body = QJsonDocument(frame.value(QLatin1StringView("b")).toObject()).toJson(QJsonDocument::Compact);
        request.live = true;
        m_requests.append(request);
        const Response response = respond(request);
        if (response.way != Response::Way::answer)
            return;
        QJsonObject answer{{QStringLiteral("id"), frame.value(QLatin1StringView("id"))},
                           {QStringLiteral("s"), response.status}};
        const QJsonDocument body = QJsonDocument::fromJson("[" + response.body + "]");
        if (!response.body.isEmpty() && body.isArray())
            answer.insert(QStringLiteral("b"), body.array().first());
        reply = QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
    }
    if (reply.isEmpty())
        return;
    if (live.holdReplies)
        m_heldReplies.append({socket, reply});
    else
        socket->sendTextMessage(reply);
}

int TestServer::liveSockets() const
{
    return int(m_live.size());
}

void TestServer::sendLive(const QString& text)
{
    for (QWebSocket* socket : std::as_const(m_live))
        socket->sendTextMessage(text);
}

void TestServer::releaseReplies()
{
    const auto held = std::exchange(m_heldReplies, {});
    for (auto it = held.crbegin(); it != held.crend(); ++it)
        if (m_live.contains(it->first))
            it->first->sendTextMessage(it->second);
}

void TestServer::closeLive(int code, const QByteArray& token)
{
    for (QWebSocket* socket : std::as_const(m_live))
        if (token.isEmpty() || m_liveHeaders.value(socket).value("authorization") == "Bearer " + token)
            socket->close(QWebSocketProtocol::CloseCode(code));
}

} // namespace testsupport
