#include "friends/FriendsWallet.h"

#include "friends/FriendsState.h"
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

void FriendsWallet::ask(const QString& method, const QString& path, const std::optional<QJsonObject>& body, Done done)
{
    if (!m_link) {
        done(Problem{QStringLiteral("offline"), std::nullopt, {}});
        return;
    }
    m_link->answer(method, path, body, true, [done = std::move(done)](ServerLink::Answer answer) {
        if (auto* reply = std::get_if<QByteArray>(&answer))
            done(std::move(*reply));
        else
            done(walletProblem(std::get<ServerLink::Problem>(answer)));
    });
}

void FriendsWallet::wallet(Done done)
{
    ask(QStringLiteral("GET"), QStringLiteral("/v1/wallet"), std::nullopt, std::move(done));
}

void FriendsWallet::open(const QJsonObject& body, Done done)
{
    ask(QStringLiteral("POST"), QStringLiteral("/v1/wallet"), body, std::move(done));
}

void FriendsWallet::payDays(const QJsonArray& days, Done done)
{
    ask(QStringLiteral("POST"), QStringLiteral("/v1/payout"), QJsonObject{{QStringLiteral("days"), days}}, std::move(done));
}

void FriendsWallet::payHour(const QJsonObject& today, Done done)
{
    ask(QStringLiteral("POST"), QStringLiteral("/v1/payout/hour"), QJsonObject{{QStringLiteral("today"), today}},
        std::move(done));
}

void FriendsWallet::prices(Done done)
{
    ask(QStringLiteral("GET"), QStringLiteral("/v1/shop"), std::nullopt, std::move(done));
}

void FriendsWallet::spin(Done done)
{
    ask(QStringLiteral("POST"), QStringLiteral("/v1/spin"), std::nullopt, std::move(done));
}

void FriendsWallet::buy(const QString& item, Done done)
{
    ask(QStringLiteral("POST"), QStringLiteral("/v1/shop/buy"), QJsonObject{{QStringLiteral("item"), item}}, std::move(done));
}

void FriendsWallet::board(Done done)
{
    ask(QStringLiteral("GET"), QStringLiteral("/v1/toss"), std::nullopt, std::move(done));
}

void FriendsWallet::toss(double power, double dx, double dy, Done done)
{
    ask(QStringLiteral("POST"), QStringLiteral("/v1/toss"),
        QJsonObject{{QStringLiteral("power"), power}, {QStringLiteral("dx"), dx}, {QStringLiteral("dy"), dy}},
        std::move(done));
}
