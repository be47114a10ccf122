#pragma once
#include "economy/WalletServer.h"
#include "friends/ServerCall.h"

#include <QPointer>

class FriendsState;
class ServerLink;

// The wallet's server through the friends transport: each request a server call signed with this
// computer's token, carried for the wallet's own call; joined once the saved state holds the
// user's profile. A request made after the transport is gone ends as offline.
class FriendsWallet final : public WalletServer {
public:
    FriendsWallet(ServerLink& link, const FriendsState& state);

    bool joined() const override;
    Problem problem(const QString& reason) const override;
    WalletCall* wallet(QObject* maker) override;
    WalletCall* open(const QJsonObject& body, QObject* maker) override;
    WalletCall* payDays(const QJsonArray& days, QObject* maker) override;
    WalletCall* payHour(const QJsonObject& today, QObject* maker) override;
    WalletCall* prices(QObject* maker) override;
    WalletCall* spin(QObject* maker) override;
    WalletCall* buy(const QString& item, QObject* maker) override;
    WalletCall* board(QObject* maker) override;
    WalletCall* toss(double power, double dx, double dy, QObject* maker) override;

private:
    WalletCall* ask(ServerCall::Request request, QObject* maker);
    QPointer<ServerLink> m_link;
    QPointer<const FriendsState> m_state;
};
