#include "support/AccountServer.h"

#include <QJsonArray>
#include <QCryptographicHash>
#include <QJsonDocument>

namespace testsupport {

using Response = TestServer::Response;
using Request = TestServer::Request;

namespace {

QJsonObject newWallet()
{
    return {{QStringLiteral("points"), 25},       {QStringLiteral("owned"), QJsonArray()},
            {QStringLiteral("spinsSinceEpic"), 0}, {QStringLiteral("paidThrough"), QStringLiteral("2026-03-01")},
            {QStringLiteral("tossesLeft"), 3}};
}

Response nameRefused(const QString& suggestion)
{
    return Response::json({{QStringLiteral("error"), QStringLiteral("nickname_taken")},
                           {QStringLiteral("suggestion"), suggestion}},
                          409);
}

QJsonObject me(const QJsonObject& profile)
{
    return {{QStringLiteral("me"), profile}};
}

} // namespace

AccountServer::AccountServer(TestServer& server) : m_server(server)
{
    m_server.route("POST", QStringLiteral("/v1/register"), [this](const Request& request) {
        if (refuseRegistrations > 0) {
            --refuseRegistrations;
            return Response::refusal(QStringLiteral("busy"), 503);
        }
        const QJsonObject body = request.json();
        QString nickname = body.value(QStringLiteral("nickname")).toString();
        if (nameTaken(nickname, {})) {
            if (!body.value(QStringLiteral("orSimilar")).toBool()) {
                return nameRefused(similarFreeName(nickname));
            }
            nickname = similarFreeName(nickname);
        }
        QJsonObject profile = newProfile(nickname, body.value(QStringLiteral("hidden")).toBool());
        for (const char* key : {"character", "costumes", "lang", "tz", "quietStart", "quietEnd"})
            profile.insert(QLatin1StringView(key), body.value(QLatin1StringView(key)));
        const QByteArray token = "tok-" + QByteArray::number(m_made);
        m_profiles.insert(token, profile);
        QJsonObject reply{{QStringLiteral("token"), QString::fromLatin1(token)}, {QStringLiteral("me"), profile}};
        if (body.value(QStringLiteral("wallet")).toBool())
            reply.insert(QStringLiteral("wallet"), newWallet());
        return Response::json(reply);
    });
    m_server.route("GET", QStringLiteral("/v1/me"), [this](const Request& request) {
        return withProfile(request, [this](QJsonObject& profile) {
            return meIsNull ? Response(200, "null") : Response::json(me(profile));
        });
    });
    m_server.route("PATCH", QStringLiteral("/v1/me"), [this](const Request& request) {
        const QJsonObject body = request.json();
        const QByteArray token = tokenOf(request);
        return withProfile(request, [&](QJsonObject& profile) {
            if (body.contains(QStringLiteral("nickname"))) {
                const QString nickname = body.value(QStringLiteral("nickname")).toString();
                if (nickname.size() < 2 || nickname.size() > 64)
                    return Response::refusal(QStringLiteral("nickname"));
                if (nameTaken(nickname, token))
                    return nameRefused(similarFreeName(nickname));
                profile.insert(QStringLiteral("nickname"), nickname);
            }
            if (body.value(QStringLiteral("join")).toBool())
                profile.remove(QStringLiteral("hidden"));
            for (auto it = body.begin(); it != body.end(); ++it) {
                if (it.key() == QLatin1StringView("nickname") || it.key() == QLatin1StringView("join"))
                    continue;
                if (it.value().isNull())
                    profile.remove(it.key());
                else
                    profile.insert(it.key(), it.value());
            }
            return Response::json(me(profile));
        });
    });
    m_server.route("DELETE", QStringLiteral("/v1/me"), [this](const Request& request) {
        return withProfile(request, [](QJsonObject& profile) {
            profile.insert(QStringLiteral("hidden"), true);
            return Response::json(me(profile));
        });
    });
    const auto signedEmpty = [this](QJsonObject reply) {
        return [this, reply](const Request& request) {
            return withProfile(request, [reply](QJsonObject&) { return Response::json(reply); });
        };
    };
    m_server.route("GET", QStringLiteral("/v1/friends"),
                   signedEmpty({{QStringLiteral("friends"), QJsonArray()},
                                {QStringLiteral("incoming"), QJsonArray()},
                                {QStringLiteral("outgoing"), QJsonArray()}}));
    m_server.route("GET", QStringLiteral("/v1/inbox"),
                   signedEmpty({{QStringLiteral("deliveries"), QJsonArray()}, {QStringLiteral("requests"), 0}}));
    m_server.route("GET", QStringLiteral("/v1/wallet"), signedEmpty(newWallet()));

    // The profile key: the hash kept per profile, each accepted one with a later wordsAt; the key
    // itself hands the profile to a new token, and the old token is told that it moved.
    m_server.route("PUT", QStringLiteral("/v1/me/words"), [this](const Request& request) {
        const QString hash = request.json().value(QStringLiteral("hash")).toString();
        return withProfile(request, [&](QJsonObject& profile) {
            if (std::exchange(wordsTaken, false))
                return Response::refusal(QStringLiteral("words_taken"), 409);
            if (hash.size() != 64)
                return Response::refusal(QStringLiteral("hash"));
            const QString id = profile.value(QStringLiteral("id")).toString();
            if (m_hashes.value(id) != hash) {
                m_hashes.insert(id, hash);
                m_wordsClock += 1001;
                profile.insert(QStringLiteral("wordsAt"), double(m_wordsClock) + 0.25);
            }
            return Response::json(me(profile));
        });
    });
    // The shared day numbers: each body kept for the test.
    m_server.route("PUT", QStringLiteral("/v1/stats"), [this](const Request& request) {
        const QJsonObject body = request.json();
        return withProfile(request, [&](QJsonObject&) {
            if (refuseStats > 0) {
                --refuseStats;
                return Response::refusal(QStringLiteral("busy"), 503);
            }
            if (!body.contains(QStringLiteral("shared")))
                return Response::refusal(QStringLiteral("shared"));
            stats.append(body);
            return Response::json(QJsonObject{});
        });
    });
    m_server.route("POST", QStringLiteral("/v1/recover"), [this](const Request& request) {
        const QByteArray words = request.json().value(QStringLiteral("words")).toString().toLatin1();
        const QString hash = QString::fromLatin1(
            QCryptographicHash::hash(QByteArray(keyPrefix) + words.toLower(), QCryptographicHash::Sha256).toHex());
        const QString id = m_hashes.key(hash);
        const QByteArray old = id.isEmpty() ? QByteArray() : tokenFor(id);
        if (old.isEmpty())
            return Response::refusal(QStringLiteral("words"), 404);
        const QJsonObject profile = m_profiles.take(old);
        m_moved.insert(old);
        m_server.closeLive(4001, old);
        const QByteArray token = "tok-r" + QByteArray::number(m_moved.size());
        m_profiles.insert(token, profile);
        return Response::json({{QStringLiteral("token"), QString::fromLatin1(token)}, {QStringLiteral("me"), profile}});
    });
}

QByteArray AccountServer::add(const QString& nickname, bool hidden)
{
    const QJsonObject profile = newProfile(nickname, hidden);
    const QByteArray token = "tok-" + QByteArray::number(m_made);
    m_profiles.insert(token, profile);
    return token;
}

QJsonObject AccountServer::newProfile(const QString& nickname, bool hidden)
{
    ++m_made;
    QJsonObject profile{{QStringLiteral("id"), QStringLiteral("p%1").arg(m_made)},
                        {QStringLiteral("code"), QStringLiteral("CODE%1").arg(m_made)},
                        {QStringLiteral("nickname"), nickname},
                        {QStringLiteral("character"), QStringLiteral("razare")},
                        {QStringLiteral("costumes"), QJsonArray()},
                        {QStringLiteral("lang"), QStringLiteral("en")},
                        {QStringLiteral("tz"), QStringLiteral("UTC")},
                        {QStringLiteral("quietStart"), 0},
                        {QStringLiteral("quietEnd"), 0}};
    if (hidden)
        profile.insert(QStringLiteral("hidden"), true);
    return profile;
}

QByteArray AccountServer::tokenFor(const QString& id) const
{
    for (auto it = m_profiles.begin(); it != m_profiles.end(); ++it)
        if (it.value().value(QStringLiteral("id")).toString() == id)
            return it.key();
    return {};
}

bool AccountServer::nameTaken(const QString& nickname, const QByteArray& exceptToken) const
{
    for (const QString& taken : m_taken)
        if (taken.compare(nickname, Qt::CaseInsensitive) == 0)
            return true;
    for (auto it = m_profiles.begin(); it != m_profiles.end(); ++it)
        if (it.key() != exceptToken
            && it.value().value(QStringLiteral("nickname")).toString().compare(nickname, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString AccountServer::similarFreeName(const QString& nickname) const
{
    for (int n = 2;; ++n)
        if (const QString name = nickname + QString::number(n); !nameTaken(name, {}))
            return name;
}

QByteArray AccountServer::tokenOf(const Request& request)
{
    const QByteArray header = request.headers.value("authorization");
    return header.startsWith("Bearer ") ? header.mid(7) : QByteArray();
}

Response AccountServer::withProfile(const Request& request, const std::function<Response(QJsonObject&)>& work)
{
    if (const auto wrong = signOutWrongly.find(QString::fromLatin1(request.method) + u' ' + request.path);
        wrong != signOutWrongly.end() && *wrong > 0) {
        --*wrong;
        return Response::refusal(QStringLiteral("signed_out"), 401);
    }
    const auto it = m_profiles.find(tokenOf(request));
    if (it == m_profiles.end())
        return Response::refusal(m_moved.contains(tokenOf(request)) ? QStringLiteral("moved") : QStringLiteral("signed_out"),
                                 401);
    return work(*it);
}

QJsonObject AccountServer::memberDefaults(const QString& base, const QJsonObject& me)
{
    QJsonObject saved{{QStringLiteral("me"), me}};
    for (const char* list : {"friends", "incoming", "outgoing", "waiting", "guestbook", "sent", "seenToReport"})
        saved.insert(QLatin1StringView(list), QJsonArray());
    const QByteArray blob = QJsonDocument(saved).toJson(QJsonDocument::Compact);
    return {{QStringLiteral("primaryHost"), base},
            {QStringLiteral("friendsSee"), QStringLiteral("keys")},
            {QStringLiteral("friendsSeeKnown"),
             QStringLiteral("keys,active,streak,week,peak,speed,app,collection,online,coins")},
            {QStringLiteral("friends"), QJsonObject{{QStringLiteral("data"), QString::fromLatin1(blob.toBase64())}}}};
}

} // namespace testsupport
