#include "support/DuelsServer.h"

#include <QJsonArray>
#include <QUrl>

#include <algorithm>
#include <numeric>

namespace testsupport {

using Response = TestServer::Response;
using Request = TestServer::Request;

namespace {

QJsonArray pointsJson(const QList<qint64>& points, qsizetype count)
{
    QJsonArray array;
    for (qsizetype i = 0; i < std::min(count, points.size()); ++i)
        array.append(points.at(i));
    return array;
}

qint64 sum(const QList<qint64>& points)
{
    return std::accumulate(points.cbegin(), points.cend(), qint64(0));
}

bool open(const DuelsServer::Duel& duel)
{
    return duel.status == QLatin1StringView("asked") || duel.status == QLatin1StringView("on");
}

} // namespace

DuelsServer::DuelsServer(TestServer& server, AccountServer& accounts, FriendsServer& friends,
                         std::function<QDateTime()> now)
    : m_server(server), m_accounts(accounts), m_friends(friends), m_now(std::move(now))
{
    const auto signedIn = [this](const Request& request, const std::function<Response(const QString&)>& work) {
        return m_accounts.withProfile(request, [&](QJsonObject& profile) {
            return work(profile.value(QStringLiteral("id")).toString());
        });
    };
    m_server.route("GET", QStringLiteral("/v1/duels"), [this, signedIn](const Request& request) {
        return signedIn(request, [this](const QString& me) {
            if (listReply)
                return *listReply;
            QJsonArray list;
            for (auto it = duels.crbegin(); it != duels.crend(); ++it)
                if (it->from == me || it->to == me)
                    list.append(toJson(*it, me));
            return Response::json({{QStringLiteral("duels"), list}});
        });
    });
    m_server.routeUnder("GET", QStringLiteral("/v1/duels/with/"), [this, signedIn](const Request& request) {
        const QString encoded = request.path.mid(int(QStringLiteral("/v1/duels/with/").size()));
        if (encoded.contains(u'/'))
            return Response::refusal(QStringLiteral("not_found"), 404);
        const QString them = QUrl::fromPercentEncoding(encoded.toUtf8());
        return signedIn(request, [&](const QString& me) {
            qint64 won = 0, lost = 0, drawn = 0;
            QJsonArray recent;
            for (auto it = duels.crbegin(); it != duels.crend(); ++it) {
                const bool mine = it->from == me && it->to == them, theirs = it->from == them && it->to == me;
                if ((!mine && !theirs) || it->status != QLatin1StringView("done"))
                    continue;
                const QList<qint64>& my = mine ? it->fromPoints : it->toPoints;
                const QList<qint64>& other = mine ? it->toPoints : it->fromPoints;
                won += sum(my) > sum(other);
                lost += sum(my) < sum(other);
                drawn += sum(my) == sum(other);
                recent.append(QJsonObject{{QStringLiteral("id"), it->id},
                                          {QStringLiteral("endedAt"), double(it->endedAt.value_or(0))},
                                          {QStringLiteral("mine"), pointsJson(my, my.size())},
                                          {QStringLiteral("theirs"), pointsJson(other, other.size())},
                                          {QStringLiteral("prize"), it->prize.value_or(0)}});
            }
            return Response::json({{QStringLiteral("won"), won},
                                   {QStringLiteral("lost"), lost},
                                   {QStringLiteral("drawn"), drawn},
                                   {QStringLiteral("recent"), recent}});
        });
    });
    m_server.route("POST", QStringLiteral("/v1/duels"), [this, signedIn](const Request& request) {
        return signedIn(request, [&](const QString& me) {
            const QString to = request.json().value(QStringLiteral("to")).toString();
            if (to == me || !m_friends.areFriends(me, to))
                return Response::refusal(QStringLiteral("no_duel"), 404);
            for (const Duel& d : std::as_const(duels))
                if (open(d) && ((d.from == me && d.to == to) || (d.from == to && d.to == me)))
                    return Response::refusal(QStringLiteral("duel_open"), 409);
            return Response::json({{QStringLiteral("duel"), toJson(*duel(challenge(me, to)), me)}});
        });
    });
    m_server.routeUnder("POST", QStringLiteral("/v1/duels/"), [this](const Request& request) {
        return onDuel(request, [&](Duel& d, const QString& me) {
            const QString action = request.path.section(u'/', -1);
            const bool challenger = d.from == me;
            if (action == QLatin1StringView("accept") || action == QLatin1StringView("decline")) {
                if (d.status != QLatin1StringView("asked"))
                    return Response::refusal(QStringLiteral("duel_over"), 409);
                if (action == QLatin1StringView("accept")) {
                    if (challenger)
                        return Response::refusal(QStringLiteral("no_duel"), 404);
                    d.status = QStringLiteral("on");
                } else {
                    d.status = challenger ? QStringLiteral("withdrawn") : QStringLiteral("declined");
                    d.endedAt = nowMs();
                }
                return Response::json({{QStringLiteral("duel"), toJson(d, me)}});
            }
            if (action != QLatin1StringView("aim") && action != QLatin1StringView("throw"))
                return Response::refusal(QStringLiteral("not_found"), 404);
            if (d.status != QLatin1StringView("on"))
                return Response::refusal(QStringLiteral("duel_over"), 409);
            if ((challenger ? d.fromPoints : d.toPoints).size() >= d.rounds)
                return Response::refusal(QStringLiteral("duel_thrown"), 409);
            std::optional<qint64>& aimed = challenger ? d.fromAimedAt : d.toAimedAt;
            if (action == QLatin1StringView("aim")) {
                aimed = nowMs();
                return Response::json({{QStringLiteral("duel"), toJson(d, me)}});
            }
            if (!aimed)
                return Response::refusal(QStringLiteral("not_aimed"), 409);
            const QJsonObject body = request.json();
            const bool timeout = body.value(QStringLiteral("timeout")).toBool();
            const qint64 won = timeout ? 0 : (scores.isEmpty() ? 25 : scores.takeFirst());
            land(d, challenger, won);
            QJsonObject reply{{QStringLiteral("won"), won}, {QStringLiteral("duel"), toJson(d, me)}};
            if (!timeout)
                reply.insert(QStringLiteral("landing"), QJsonObject{{QStringLiteral("x"), 175}, {QStringLiteral("y"), 120}});
            return Response::json(reply);
        });
    });
}

QString DuelsServer::challenge(const QString& from, const QString& to)
{
    Duel d;
    d.id = QStringLiteral("duel%1").arg(++m_made);
    d.from = from;
    d.to = to;
    d.createdAt = nowMs();
    duels.append(d);
    return d.id;
}

DuelsServer::Duel* DuelsServer::duel(const QString& id)
{
    for (Duel& d : duels)
        if (d.id == id)
            return &d;
    return nullptr;
}

void DuelsServer::throwFor(const QString& id, const QString& who, qint64 points)
{
    if (Duel* d = duel(id))
        land(*d, d->from == who, points);
}

void DuelsServer::push()
{
    m_server.sendLive(QStringLiteral(R"({"push": {"kind": "duel"}})"));
}

void DuelsServer::land(Duel& d, bool challenger, qint64 points)
{
    (challenger ? d.fromPoints : d.toPoints).append(points);
    (challenger ? d.fromAimedAt : d.toAimedAt).reset();
    if (d.fromPoints.size() < d.rounds || d.toPoints.size() < d.rounds)
        return;
    d.status = QStringLiteral("done");
    d.endedAt = nowMs();
    d.prize = 0;
    const qint64 from = sum(d.fromPoints), to = sum(d.toPoints);
    if (from == to)
        return;
    // One paying duel a day for each player: a duel pays only when neither has had theirs.
    const QString today = m_now().toUTC().date().toString(Qt::ISODate);
    if (m_paidDay.value(d.from) == today || m_paidDay.value(d.to) == today)
        return;
    m_paidDay.insert(d.from, today);
    m_paidDay.insert(d.to, today);
    d.prize = prize;
    paid[from > to ? d.from : d.to] += prize;
}

QJsonObject DuelsServer::toJson(const Duel& d, const QString& me) const
{
    const bool challenger = d.from == me;
    const QList<qint64>& mine = challenger ? d.fromPoints : d.toPoints;
    const QList<qint64>& theirs = challenger ? d.toPoints : d.fromPoints;
    // A friend's board shows once the user has thrown at it too.
    QJsonObject duel{{QStringLiteral("id"), d.id},
                     {QStringLiteral("with"), challenger ? d.to : d.from},
                     {QStringLiteral("challenger"), challenger},
                     {QStringLiteral("status"), d.status},
                     {QStringLiteral("mine"), pointsJson(mine, mine.size())},
                     {QStringLiteral("theirs"), pointsJson(theirs, mine.size())},
                     {QStringLiteral("theirCount"), theirs.size()},
                     {QStringLiteral("throws"), d.rounds},
                     {QStringLiteral("aimFor"), d.aimFor},
                     {QStringLiteral("createdAt"), double(d.createdAt)}};
    if (const std::optional<qint64>& aimed = challenger ? d.fromAimedAt : d.toAimedAt) {
        duel.insert(QStringLiteral("board"), QJsonObject{{QStringLiteral("x"), 175},
                                                         {QStringLiteral("y"), 120},
                                                         {QStringLiteral("distance"), 3},
                                                         {QStringLiteral("radius"), 40},
                                                         {QStringLiteral("wind"), 0}});
        duel.insert(QStringLiteral("aimLeft"), std::max<qint64>(0, d.aimFor - (nowMs() - *aimed)));
    }
    if (d.endedAt)
        duel.insert(QStringLiteral("endedAt"), double(*d.endedAt));
    if (d.prize)
        duel.insert(QStringLiteral("prize"), *d.prize);
    return duel;
}

Response DuelsServer::onDuel(const Request& request, const std::function<Response(Duel&, const QString&)>& work)
{
    // "/v1/duels/<id>/<action>"; the id arrives percent-encoded, as one segment.
    const QString rest = request.path.mid(int(QStringLiteral("/v1/duels/").size()));
    const QStringList parts = rest.split(u'/');
    if (parts.size() != 2)
        return Response::refusal(QStringLiteral("not_found"), 404);
    const QString id = QUrl::fromPercentEncoding(parts.first().toUtf8());
    return m_accounts.withProfile(request, [&](QJsonObject& profile) {
        const QString me = profile.value(QStringLiteral("id")).toString();
        Duel* d = duel(id);
        if (!d || (d->from != me && d->to != me))
            return Response::refusal(QStringLiteral("no_duel"), 404);
        return work(*d, me);
    });
}

} // namespace testsupport
