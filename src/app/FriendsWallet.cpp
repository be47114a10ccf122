#include "app/FriendsWallet.h"

#include "friends/Friends.h"

#include <QPointer>

namespace {

WalletLink::Problem walletProblem(const Friends::Problem& problem)
{
    return {problem.reason, problem.suggestion, problem.message};
}

} // namespace

WalletLink friendsWallet(Friends& friends)
{
    QPointer<Friends> client(&friends);
    return {
        .ask =
            [client](const QString& method, const QString& path, const std::optional<QJsonObject>& body,
                     std::function<void(WalletLink::Answer)> done) {
                if (!client) {
                    done(WalletLink::Problem{QStringLiteral("offline"), std::nullopt, {}});
                    return;
                }
                client->answer(method, path, body, true, [done = std::move(done)](Friends::Answer answer) {
                    if (auto* reply = std::get_if<QByteArray>(&answer))
                        done(std::move(*reply));
                    else
                        done(walletProblem(std::get<Friends::Problem>(answer)));
                });
            },
        .joined = [client] { return client && client->me().has_value(); },
        .problem =
            [client](const QString& reason) {
                return client ? walletProblem(client->problem(reason))
                              : WalletLink::Problem{reason, std::nullopt, {}};
            },
    };
}
