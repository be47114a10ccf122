#include "friends/FriendsWallet.h"

#include "economy/WalletCall.h"
#include "friends/FriendsState.h"
#include "friends/ProfileRecord.h"
#include "friends/ServerLink.h"

namespace {

WalletServer::Problem walletProblem(const ServerLink::Problem& problem)
{
    return {problem.reason, problem.suggestion, problem.message};
}

} // namespace

FriendsWallet::FriendsWallet(ServerLink& link, const FriendsState& state) : m_link(&link), m_state(&state) {}

bool FriendsWallet::joined() const
{
    return m_state && m_state->me().has_value();
}

WalletServer::Problem FriendsWallet::problem(const QString& reason) const
{
    return m_link ? walletProblem(m_link->problem(reason)) : Problem{reason, std::nullopt, {}};
}

WalletCall* FriendsWallet::ask(ServerCall::Request request, QObject* maker)
{
    if (!m_link)
        return WalletCall::failing(Problem{QStringLiteral("offline"), std::nullopt, {}}, maker);
    // The server call is the wallet call's own: it goes when the wallet's call is aborted or its
    // maker is gone, and what it answers is told as the wallet's.
    auto* call = new WalletCall(maker);
    auto* carried = new ServerCall(*m_link, std::move(request), call);
    QObject::connect(carried, &ServerCall::finished, call, [call](const ServerCall::Answer& answer) {
        if (const auto* reply = std::get_if<QByteArray>(&answer))
            call->finish(*reply);
        else
            call->finish(walletProblem(std::get<ServerProblem>(answer)));
    });
    QObject::connect(call, &WalletCall::aborted, carried, &ServerCall::abort);
    carried->start();
    return call;
}

WalletCall* FriendsWallet::wallet(QObject* maker)
{
    return ask({QStringLiteral("GET"), QStringLiteral("/v1/wallet"), std::nullopt}, maker);
}

WalletCall* FriendsWallet::open(const QJsonObject& body, QObject* maker)
{
    return ask({QStringLiteral("POST"), QStringLiteral("/v1/wallet"), body}, maker);
}

WalletCall* FriendsWallet::payDays(const QJsonArray& days, QObject* maker)
{
    return ask({QStringLiteral("POST"), QStringLiteral("/v1/payout"), QJsonObject{{QStringLiteral("days"), days}}},
               maker);
}

WalletCall* FriendsWallet::payHour(const QJsonObject& today, QObject* maker)
{
    return ask(
        {QStringLiteral("POST"), QStringLiteral("/v1/payout/hour"), QJsonObject{{QStringLiteral("today"), today}}},
        maker);
}

WalletCall* FriendsWallet::prices(QObject* maker)
{
    return ask({QStringLiteral("GET"), QStringLiteral("/v1/shop"), std::nullopt}, maker);
}

WalletCall* FriendsWallet::spin(QObject* maker)
{
    return ask({QStringLiteral("POST"), QStringLiteral("/v1/spin"), std::nullopt}, maker);
}

WalletCall* FriendsWallet::buy(const QString& item, QObject* maker)
{
    return ask({QStringLiteral("POST"), QStringLiteral("/v1/shop/buy"), QJsonObject{{QStringLiteral("item"), item}}},
               maker);
}

WalletCall* FriendsWallet::board(QObject* maker)
{
    return ask({QStringLiteral("GET"), QStringLiteral("/v1/toss"), std::nullopt}, maker);
}

WalletCall* FriendsWallet::toss(double power, double dx, double dy, QObject* maker)
{
    return ask({QStringLiteral("POST"), QStringLiteral("/v1/toss"),
                QJsonObject{{QStringLiteral("power"), power}, {QStringLiteral("dx"), dx}, {QStringLiteral("dy"), dy}}},
               maker);
}
