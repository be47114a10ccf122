#include "support/WalletServer.h"

#include "catalog/Collectible.h"

#include <QJsonArray>

#include <algorithm>

namespace testsupport {

namespace {

using Request = TestServer::Request;
using Response = TestServer::Response;

QByteArray tokenOf(const Request& request)
{
    const QByteArray header = request.headers.value("authorization");
    return header.startsWith("Bearer ") ? header.mid(7) : QByteArray();
}

qint64 sumOf(const QJsonValue& list)
{
    qint64 sum = 0;
    for (const QJsonValue& value : list.toArray())
        sum += value.toInteger();
    return sum;
}

} // namespace

QJsonObject WalletServer::Wallet::toJson() const
{
    QJsonObject wallet{{QStringLiteral("points"), points},
                       {QStringLiteral("owned"), QJsonArray::fromStringList(owned)},
                       {QStringLiteral("spinsSinceEpic"), spinsSinceEpic},
                       {QStringLiteral("paidThrough"), paidThrough},
                       {QStringLiteral("tossesLeft"), darts},
                       {QStringLiteral("darts"), darts},
                       {QStringLiteral("freeTosses"), freeTosses},
                       {QStringLiteral("freeWonToday"), freeWonToday}};
    if (nextDartAt)
        wallet.insert(QStringLiteral("nextDartAt"), *nextDartAt);
    if (dartsDayLeft)
        wallet.insert(QStringLiteral("dartsDayLeft"), *dartsDayLeft);
    return wallet;
}

WalletServer::WalletServer(TestServer& server) : m_server(server)
{
    // Every route answers for the wallet of the token that signed the request.
    const auto signedRoute = [this](const QByteArray& method, const QString& path,
                                    std::function<Response(const Request&, const QByteArray&)> handler) {
        m_server.route(method, path, [this, handler](const Request& request) {
            const QByteArray token = tokenOf(request);
            if (token.isEmpty() || (!wallets.contains(token) && !accounts.contains(token)))
                return Response::refusal(QStringLiteral("signed_out"), 401);
            return handler(request, token);
        });
    };
    const auto withWallet = [this](const QByteArray& token, const std::function<Response(Wallet&)>& handler) {
        if (!wallets.contains(token))
            return Response::refusal(QStringLiteral("no_wallet"), 409);
        return handler(wallets[token]);
    };

    signedRoute("GET", QStringLiteral("/v1/wallet"), [this](const Request&, const QByteArray& token) {
        if (wallets.contains(token))
            return Response::json({{QStringLiteral("wallet"), wallets[token].toJson()}});
        return Response::json({{QStringLiteral("canImport"), canImport}});
    });
    signedRoute("POST", QStringLiteral("/v1/wallet"), [this](const Request& request, const QByteArray& token) {
        if (wallets.contains(token))
            return Response::json({{QStringLiteral("wallet"), wallets[token].toJson()}});
        Wallet wallet;
        const QJsonObject brought = request.json().value(u"import").toObject();
        if (canImport && !brought.isEmpty()) {
            // The import comes from a file the user can edit: only so much of it is believed.
            wallet.points = std::clamp<qint64>(brought.value(u"points").toInteger(), 0, importCap);
            for (const QJsonValue& id : brought.value(u"owned").toArray())
                if (wallet.owned.size() < importOwnedCap)
                    wallet.owned.append(id.toString());
            if (brought.contains(u"paidThrough"))
                wallet.paidThrough = brought.value(u"paidThrough").toString();
        }
        wallet.points += welcome;
        wallets.insert(token, wallet);
        accounts.removeAll(token);
        return Response::json({{QStringLiteral("wallet"), wallet.toJson()},
                               {QStringLiteral("payout"),
                                QJsonObject{{QStringLiteral("amount"), welcome}, {QStringLiteral("isWelcome"), true}}}});
    });
    signedRoute("POST", QStringLiteral("/v1/payout"), [this, withWallet](const Request& request, const QByteArray& token) {
        return withWallet(token, [&](Wallet& wallet) {
            qint64 keys = 0;
            const QJsonArray days = request.json().value(u"days").toArray();
            for (const QJsonValue& day : days) {
                keys += sumOf(day[u"keys"]);
                wallet.paidThrough = std::max(wallet.paidThrough, day[u"day"].toString());
            }
            const qint64 amount = std::max<qint64>(0, keys / 100 - hourly);
            wallet.points += amount;
            return Response::json({{QStringLiteral("wallet"), wallet.toJson()},
                                   {QStringLiteral("payout"),
                                    QJsonObject{{QStringLiteral("amount"), amount},
                                                {QStringLiteral("keys"), keys},
                                                {QStringLiteral("days"), days.size()},
                                                {QStringLiteral("hourly"), hourly}}}});
        });
    });
    signedRoute("POST", QStringLiteral("/v1/payout/hour"), [withWallet](const Request& request, const QByteArray& token) {
        return withWallet(token, [&](Wallet& wallet) {
            wallet.points += sumOf(request.json().value(u"today")[u"keys"]) / 100;
            return Response::json({{QStringLiteral("wallet"), wallet.toJson()}});
        });
    });
    signedRoute("POST", QStringLiteral("/v1/spin"), [this, withWallet](const Request&, const QByteArray& token) {
        return withWallet(token, [&](Wallet& wallet) {
            if (prizes.isEmpty())
                return Response::refusal(QStringLiteral("nothing_left"));
            if (wallet.points < 150)
                return Response::refusal(QStringLiteral("points"));
            wallet.points -= 150;
            const QString item = prizes.takeFirst();
            const std::optional<Collectible> known = Collectible::find(item);
            if (epicsReset && known && known->rarity() >= Rarity::epic)
                wallet.spinsSinceEpic = 0;
            else
                wallet.spinsSinceEpic += 1;
            wallet.owned.append(item);
            return Response::json({{QStringLiteral("item"), item},
                                   {QStringLiteral("points"), wallet.points},
                                   {QStringLiteral("spinsSinceEpic"), wallet.spinsSinceEpic}});
        });
    });
    signedRoute("GET", QStringLiteral("/v1/shop"), [this](const Request&, const QByteArray&) {
        if (prices.isEmpty())
            return Response(200, "null");
        return Response::json({{QStringLiteral("prices"), prices}});
    });
    signedRoute("POST", QStringLiteral("/v1/shop/buy"), [this, withWallet](const Request& request, const QByteArray& token) {
        return withWallet(token, [&](Wallet& wallet) {
            const QString item = request.json().value(u"item").toString();
            if (!priceOf.contains(item))
                return Response::refusal(QStringLiteral("not_for_sale"));
            if (wallet.owned.contains(item))
                return Response::refusal(QStringLiteral("owned"));
            if (wallet.points < priceOf.value(item))
                return Response::refusal(QStringLiteral("points"));
            wallet.points -= priceOf.value(item);
            wallet.owned.append(item);
            return Response::json({{QStringLiteral("item"), item}, {QStringLiteral("points"), wallet.points}});
        });
    });
    signedRoute("GET", QStringLiteral("/v1/toss"), [this, withWallet](const Request&, const QByteArray& token) {
        return withWallet(token, [&](Wallet& wallet) {
            QJsonObject reply = wallet.toJson();
            reply.insert(QStringLiteral("round"), board);
            reply.insert(QStringLiteral("heat"), heat);
            return Response::json(reply);
        });
    });
    signedRoute("POST", QStringLiteral("/v1/toss"), [this, withWallet](const Request&, const QByteArray& token) {
        return withWallet(token, [&](Wallet& wallet) {
            if (wallet.dartsDayLeft && *wallet.dartsDayLeft < 1)
                return Response::refusal(QStringLiteral("darts_day"));
            const bool free = wallet.freeTosses > 0;
            if (!free && wallet.darts < 1)
                return Response::refusal(QStringLiteral("no_darts"));
            if (free) {
                wallet.freeTosses -= 1;
            } else {
                wallet.points -= 25;
                wallet.darts -= 1;
            }
            wallet.points += won;
            if (wallet.dartsDayLeft)
                *wallet.dartsDayLeft -= 1;
            QJsonObject reply = wallet.toJson();
            reply.insert(QStringLiteral("landing"), QJsonObject{{QStringLiteral("x"), 158.0}, {QStringLiteral("y"), 121.0}});
            reply.insert(QStringLiteral("won"), won);
            reply.insert(QStringLiteral("free"), free);
            reply.insert(QStringLiteral("heat"), heat);
            reply.insert(QStringLiteral("next"), nextBoard.isEmpty() ? board : nextBoard);
            return Response::json(reply);
        });
    });
}

} // namespace testsupport
