#include "friends/Friends.h"

#include "Version.h"

#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/Keychain.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {
constexpr int timeoutMs = 15000;

// A refusal is a JSON object naming an error; anything else that is not a success is offline.
Friends::Problem refusalOr(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonValue error = document.object().value(QLatin1StringView("error"));
    if (!document.isObject() || !error.isString() || error.toString().isEmpty())
        return Friends::Problem::offline();
    Friends::Problem problem{error.toString(), std::nullopt, error.toString()};
    const QJsonValue suggestion = document.object().value(QLatin1StringView("suggestion"));
    if (suggestion.isString())
        problem.suggestion = suggestion.toString();
    return problem;
}
} // namespace

Friends::Friends(platform::Keychain& keychain, const platform::Defaults& defaults, QObject* parent)
    : QObject(parent), m_keychain(keychain), m_defaults(defaults), m_network(new QNetworkAccessManager(this))
{
    m_network->setCookieJar(nullptr);
    m_network->setTransferTimeout(timeoutMs);
}

Friends::~Friends() = default;

QString Friends::versionHeader()
{
    return QStringLiteral(VANTEL_VERSION);
}

void Friends::setMe(std::optional<Profile> me)
{
    const bool had = m_me.has_value();
    m_me = std::move(me);
    if (had || m_me)
        emit meChanged();
}

void Friends::answer(const QString& method, const QString& path, const std::optional<QJsonObject>& body,
                     bool isSigned, std::function<void(Answer)> done)
{
    const auto fail = [this, done](Problem problem) {
        QTimer::singleShot(0, this, [done, problem] { done(problem); });
    };
    const QString base = m_defaults.get(platform::keys::primaryHost).trimmed();
    const QUrl url(base + path, QUrl::StrictMode);
    if (base.isEmpty() || !url.isValid() || url.scheme() != QLatin1StringView("https") || url.host().isEmpty()
        || !path.startsWith(QLatin1StringView("/v1/")))
        return fail(Problem::offline());
    const QByteArray bytes = body ? QJsonDocument(*body).toJson(QJsonDocument::Compact) : QByteArray();
    if (!isSigned)
        return send(method, url, bytes, {}, std::move(done));
    m_keychain.read(QStringLiteral("com.tesk.Vantel.friends"), QStringLiteral("token"),
                    [this, method, url, bytes, done = std::move(done)](platform::Keychain::Read read) {
                        switch (read.status) {
                        case platform::Keychain::Status::found:
                            if (!read.secret.isEmpty())
                                return send(method, url, bytes, read.secret, done);
                            return done(Problem::signedOut());
                        case platform::Keychain::Status::notFound: return done(Problem::signedOut());
                        case platform::Keychain::Status::unavailable: return done(Problem::offline());
                        }
                    });
}

void Friends::send(const QString& method, const QUrl& url, const QByteArray& body, const QByteArray& token,
                   std::function<void(Answer)> done)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader(QByteArrayLiteral("x-vantel-version"), versionHeader().toUtf8());
    if (!token.isEmpty())
        request.setRawHeader(QByteArrayLiteral("authorization"), QByteArrayLiteral("Bearer ") + token);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    QNetworkReply* reply = m_network->sendCustomRequest(request, method.toUtf8(), body);

    // A reply that says or turns out to be over the limit is dropped before it is all in memory.
    auto tooLong = std::make_shared<bool>(false);
    const auto over = [reply, tooLong] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (reply->bytesAvailable() > largestReply || (length.isValid() && length.toLongLong() > largestReply)) {
            *tooLong = true;
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, over);
    connect(reply, &QNetworkReply::readyRead, reply, over);
    connect(reply, &QNetworkReply::finished, this, [reply, tooLong, done = std::move(done)] {
        reply->deleteLater();
        if (*tooLong)
            return done(Problem::offline());
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 0)
            return done(Problem::offline());  // no HTTP reply at all
        const QByteArray bytes = reply->readAll();
        if (bytes.size() > largestReply)
            return done(Problem::offline());
        const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString().toLower();
        if (!type.contains(QLatin1StringView("json")) && status != 204)
            return done(Problem::offline());  // not the server's
        if (status >= 200 && status < 300)
            return reply->error() == QNetworkReply::NoError ? done(bytes) : done(Problem::offline());  // cut short
        done(refusalOr(bytes));
    });
}
