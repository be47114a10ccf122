#include "support/FriendsServer.h"

#include <QJsonArray>
#include <QTimeZone>
#include <QUrl>

namespace testsupport {

using Response = TestServer::Response;
using Request = TestServer::Request;

namespace {

QStringList idsIn(const Request& request)
{
    QStringList ids;
    for (const QJsonValue& id : request.json().value(QStringLiteral("ids")).toArray())
        ids.append(id.toString());
    return ids;
}

} // namespace

FriendsServer::FriendsServer(TestServer& server, AccountServer& accounts, std::function<QDateTime()> now)
    : m_server(server), m_accounts(accounts), m_now(std::move(now))
{
    m_server.route("GET", QStringLiteral("/v1/friends"), [this](const Request& request) {
        return signedIn(request, [this](const QString& me) {
            QJsonArray friends, incoming, outgoing;
            for (const auto& [a, b] : std::as_const(m_friendships))
                if (a == me || b == me)
                    friends.append(person(a == me ? b : a));
            for (const auto& [from, to] : std::as_const(m_requests)) {
                if (to == me)
                    incoming.append(person(from));
                if (from == me)
                    outgoing.append(person(to));
            }
            return Response::json({{QStringLiteral("friends"), friends},
                                   {QStringLiteral("incoming"), incoming},
                                   {QStringLiteral("outgoing"), outgoing}});
        });
    });
    m_server.route("POST", QStringLiteral("/v1/friends"), [this](const Request& request) {
        return signedIn(request, [&](const QString& me) {
            const QString code = request.json().value(QStringLiteral("code")).toString();
            QString them;
            for (const QJsonObject& profile : std::as_const(m_accounts.accounts()))
                if (profile.value(QStringLiteral("code")).toString() == code)
                    them = profile.value(QStringLiteral("id")).toString();
            if (them.isEmpty())
                return Response::refusal(QStringLiteral("no_such_code"), 404);
            if (them == me)
                return Response::refusal(QStringLiteral("self"));
            QString status = QStringLiteral("pending");
            if (m_requests.remove({them, me}) || areFriends(me, them)) {
                befriend(me, them);
                status = QStringLiteral("friends");
            } else {
                this->request(me, them);
            }
            return Response::json({{QStringLiteral("status"), status}, {QStringLiteral("friend"), person(them)}});
        });
    });
    m_server.route("POST", QStringLiteral("/v1/me/code"), [this](const Request& request) {
        return m_accounts.withProfile(request, [this](QJsonObject& profile) {
            profile.insert(QStringLiteral("code"), QStringLiteral("NEW%1").arg(++m_codes));
            return Response::json({{QStringLiteral("me"), profile}});
        });
    });
    m_server.routeUnder("POST", QStringLiteral("/v1/friends/"), [this](const Request& request) {
        const QString action = request.path.section(u'/', -1);
        return onFriend(request, QLatin1Char('/') + action, [&](const QString& me, const QString& them) {
            if (action == QLatin1StringView("accept")) {
                if (!m_requests.remove({them, me}))
                    return Response::refusal(QStringLiteral("no_request"), 404);
                befriend(me, them);
            } else if (action == QLatin1StringView("block")) {
                m_friendships.remove(pair(me, them));
                m_requests.remove({me, them});
                m_requests.remove({them, me});
                m_blocks.insert({me, them});
            } else {
                return Response::refusal(QStringLiteral("not_found"), 404);
            }
            return Response::json({});
        });
    });
    m_server.routeUnder("DELETE", QStringLiteral("/v1/friends/"), [this](const Request& request) {
        return onFriend(request, {}, [&](const QString& me, const QString& them) {
            m_friendships.remove(pair(me, them));
            m_requests.remove({me, them});
            m_requests.remove({them, me});
            return Response::json({});
        });
    });

    m_server.route("GET", QStringLiteral("/v1/duels"), [this](const Request& request) {
        return signedIn(request, [](const QString&) { return Response(200, "null"); });
    });
    m_server.route("GET", QStringLiteral("/v1/inbox"), [this](const Request& request) {
        return signedIn(request, [this](const QString& me) {
            QJsonArray deliveries, receipts;
            for (const Delivery& d : std::as_const(m_deliveries)) {
                if (d.to == me && !d.deliveredAt && d.deliverAfter <= nowMs()) {
                    QJsonObject hello{{QStringLiteral("id"), d.id},
                                      {QStringLiteral("kind"), d.kind},
                                      {QStringLiteral("sentAt"), double(d.sentAt)},
                                      {QStringLiteral("move"), d.move},
                                      {QStringLiteral("from"), person(d.from)},
                                      {QStringLiteral("deliverAfter"), double(d.deliverAfter)}};
                    if (d.costume)
                        hello.insert(QStringLiteral("costume"), *d.costume);
                    for (const auto& [key, field] : {std::pair{"note", &d.note}, {"place", &d.place}, {"entrance", &d.entrance}})
                        if (*field)
                            hello.insert(QLatin1StringView(key), **field);
                    deliveries.append(hello);
                }
                if (d.from == me && (d.deliveredAt || d.seenAt)) {
                    QJsonObject receipt{{QStringLiteral("id"), d.id}};
                    if (d.deliveredAt)
                        receipt.insert(QStringLiteral("deliveredAt"), double(*d.deliveredAt));
                    if (d.seenAt)
                        receipt.insert(QStringLiteral("seenAt"), double(*d.seenAt));
                    receipts.append(receipt);
                }
            }
            qint64 requests = 0, friends = 0;
            for (const auto& [from, to] : std::as_const(m_requests))
                requests += to == me;
            for (const auto& [a, b] : std::as_const(m_friendships))
                friends += a == me || b == me;
            return Response::json({{QStringLiteral("deliveries"), deliveries},
                                   {QStringLiteral("requests"), requests},
                                   {QStringLiteral("friends"), friends},
                                   {QStringLiteral("receipts"), receipts}});
        });
    });
    m_server.route("POST", QStringLiteral("/v1/inbox/ack"), [this](const Request& request) {
        return signedIn(request, [&](const QString& me) {
            if (failAcks > 0) {
                --failAcks;
                return Response(500, "oops", "text/plain");
            }
            QJsonObject outcomes;
            for (const QString& id : idsIn(request)) {
                Delivery* d = delivery(id);
                if (!d || d->to != me)
                    continue;
                acknowledge(id);
                if (d->kind == QLatin1StringView("gift")) {
                    outcomes.insert(id, d->outcome);
                    const bool kept = d->outcome == QLatin1StringView("yours") || d->outcome == QLatin1StringView("backWithYou");
                    if (kept && d->costume && !owned[me].contains(QStringLiteral("costume.") + *d->costume))
                        owned[me].append(QStringLiteral("costume.") + *d->costume);
                }
            }
            QJsonObject reply = brief(me);
            reply.insert(QStringLiteral("outcomes"), outcomes);
            return Response::json(reply);
        });
    });
    m_server.route("POST", QStringLiteral("/v1/inbox/seen"), [this](const Request& request) {
        return signedIn(request, [&](const QString& me) {
            if (failSeen > 0) {
                --failSeen;
                return Response(500, "oops", "text/plain");
            }
            for (const QString& id : idsIn(request))
                if (Delivery* d = delivery(id); d && d->to == me)
                    see(id);
            return Response::json({});
        });
    });
    m_server.route("POST", QStringLiteral("/v1/send"), [this](const Request& request) {
        return signedIn(request, [&](const QString& me) {
            const QJsonObject body = request.json();
            sends.append(body);
            const QString to = body.value(QStringLiteral("to")).toString();
            const QString kind = body.value(QStringLiteral("kind")).toString();
            if (!areFriends(me, to))
                return Response::refusal(QStringLiteral("not_friends"), 403);
            std::optional<QString> costume;
            if (kind == QLatin1StringView("gift")) {
                costume = body.value(QStringLiteral("costume")).toString();
                if (!owned[me].removeOne(QStringLiteral("costume.") + *costume))
                    return Response::refusal(QStringLiteral("not_yours"), 409);
            } else if (kind != QLatin1StringView("hello")) {
                return Response::refusal(QStringLiteral("kind"));
            }
            if (points.value(me) < sendCosts)
                return Response::refusal(QStringLiteral("points"), 402);
            const auto waiting = std::count_if(m_deliveries.cbegin(), m_deliveries.cend(), [&](const Delivery& d) {
                return d.from == me && d.to == to && !d.deliveredAt;
            });
            if (waiting >= mostWaiting)
                return Response::refusal(QStringLiteral("full"), 409);
            points[me] -= sendCosts;
            Delivery& d = *delivery(send(me, to, kind, costume));
            if (body.contains(QStringLiteral("move")))
                d.move = body.value(QStringLiteral("move")).toString();
            for (const auto& [key, field] : {std::pair{"note", &d.note}, {"place", &d.place}, {"entrance", &d.entrance}})
                if (body.contains(QLatin1StringView(key)))
                    *field = body.value(QLatin1StringView(key)).toString();
            return Response::json({{QStringLiteral("id"), d.id},
                                   {QStringLiteral("deliverAfter"), double(d.deliverAfter)},
                                   {QStringLiteral("points"), points.value(me)}});
        });
    });
    m_server.route("POST", QStringLiteral("/v1/caught"), [this](const Request& request) {
        return signedIn(request, [this](const QString& me) {
            if (caughtReply)
                return *caughtReply;
            points[me] += caughtPays;
            return Response::json(brief(me));
        });
    });
    m_server.route("POST", QStringLiteral("/v1/seek"), [this](const Request& request) {
        return signedIn(request, [this](const QString& me) {
            if (seekReply)
                return *seekReply;
            const QString today = m_now().toUTC().date().toString(Qt::ISODate);
            if (m_seekDay.value(me) == today)
                return Response::refusal(QStringLiteral("seek_day"), 409);
            m_seekDay.insert(me, today);
            points[me] += seekPays;
            QJsonObject reply = brief(me);
            reply.insert(QStringLiteral("paid"), seekPays);
            return Response::json(reply);
        });
    });
}

QString FriendsServer::idOf(const QByteArray& token)
{
    return m_accounts.profile(token).value(QStringLiteral("id")).toString();
}

QJsonObject FriendsServer::profileOf(const QString& id)
{
    return m_accounts.profile(m_accounts.tokenFor(id));
}

QJsonObject FriendsServer::person(const QString& id)
{
    const QJsonObject profile = profileOf(id);
    QJsonObject person;
    for (const char* key : {"id", "nickname", "character", "costumes", "finds"})
        if (profile.contains(QLatin1StringView(key)))
            person.insert(QLatin1StringView(key), profile.value(QLatin1StringView(key)));
    return person;
}

QJsonObject FriendsServer::brief(const QString& id) const
{
    return {{QStringLiteral("points"), points.value(id)},
            {QStringLiteral("owned"), QJsonArray::fromStringList(owned.value(id))}};
}

QString FriendsServer::send(const QString& from, const QString& to, const QString& kind,
                            std::optional<QString> costume)
{
    Delivery d;
    d.id = QStringLiteral("d%1").arg(++m_sent);
    d.kind = kind;
    d.from = from;
    d.to = to;
    d.costume = std::move(costume);
    d.sentAt = nowMs();
    d.deliverAfter = d.sentAt;
    // Held while the receiver's quiet hours hold, on their clock.
    const QJsonObject receiver = profileOf(to);
    const int start = receiver.value(QStringLiteral("quietStart")).toInt();
    const int end = receiver.value(QStringLiteral("quietEnd")).toInt();
    const QDateTime there = m_now().toTimeZone(QTimeZone(receiver.value(QStringLiteral("tz")).toString().toUtf8()));
    const int minute = there.time().hour() * 60 + there.time().minute();
    const bool quiet = start != end && (start < end ? minute >= start && minute < end : minute >= start || minute < end);
    if (quiet) {
        QDateTime ends(there.date(), QTime(end / 60, end % 60), there.timeZone());
        if (ends <= there)
            ends = ends.addDays(1);
        d.deliverAfter = ends.toMSecsSinceEpoch();
    }
    m_deliveries.append(d);
    return d.id;
}

FriendsServer::Delivery* FriendsServer::delivery(const QString& id)
{
    for (Delivery& d : m_deliveries)
        if (d.id == id)
            return &d;
    return nullptr;
}

void FriendsServer::acknowledge(const QString& id)
{
    if (Delivery* d = delivery(id); d && !d->deliveredAt)
        d->deliveredAt = nowMs();
}

void FriendsServer::see(const QString& id)
{
    if (Delivery* d = delivery(id); d && !d->seenAt)
        d->seenAt = nowMs();
}

Response FriendsServer::signedIn(const Request& request, const std::function<Response(const QString&)>& work)
{
    return m_accounts.withProfile(request, [&](QJsonObject& profile) {
        return work(profile.value(QStringLiteral("id")).toString());
    });
}

Response FriendsServer::onFriend(const Request& request, const QString& action,
                                 const std::function<Response(const QString&, const QString&)>& work)
{
    // "/v1/friends/<id>" and the action after it; the id arrives percent-encoded, as one segment.
    QString path = request.path.mid(int(QStringLiteral("/v1/friends/").size()));
    if (!action.isEmpty()) {
        if (!path.endsWith(action))
            return Response::refusal(QStringLiteral("not_found"), 404);
        path.chop(action.size());
    }
    if (path.contains(u'/'))
        return Response::refusal(QStringLiteral("not_found"), 404);
    const QString them = QUrl::fromPercentEncoding(path.toUtf8());
    return signedIn(request, [&](const QString& me) {
        if (profileOf(them).isEmpty())
            return Response::refusal(QStringLiteral("no_such_person"), 404);
        return work(me, them);
    });
}

} // namespace testsupport
