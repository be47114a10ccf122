#include "platform/linux/FeedAppUpdates.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace platform::native {

FeedAppUpdates::FeedAppUpdates(QObject* parent) : AppUpdates(parent), m_network(new QNetworkAccessManager(this))
{
}

std::optional<AppUpdates::Release> FeedAppUpdates::parse(const QByteArray& body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    if (!object.value(QLatin1String("version")).isString())
        return std::nullopt;
    return Release{object.value(QLatin1String("version")).toString(), object.value(QLatin1String("page")).toString()};
}

void FeedAppUpdates::fetch(const QUrl& feed, Done done)
{
    if (!feed.isValid() || feed.scheme() != QLatin1String("https") || feed.host().isEmpty()) {
        QMetaObject::invokeMethod(
            this, [done] { done({std::nullopt, QStringLiteral("the feed is not an https address")}); },
            Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(feed);
    request.setTransferTimeout(30'000);
    // Redirects stay on the feed's own site and scheme.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setRawHeader("Accept", "application/json");
    QNetworkReply* reply = m_network->get(request);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > largestFeed)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [reply, done] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            done({std::nullopt, reply->errorString()});
            return;
        }
        const QByteArray body = reply->read(largestFeed + 1);
        const auto release = body.size() > largestFeed ? std::nullopt : parse(body);
        if (!release) {
            done({std::nullopt, QStringLiteral("the feed gave no release")});
            return;
        }
        done({release, {}});
    });
}

} // namespace platform::native
