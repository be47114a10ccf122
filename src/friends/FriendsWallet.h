#pragma once
#include "economy/WalletServer.h"

#include <QPointer>

class FriendsState;
class ServerLink;

// The wallet's server through the friends transport: each request signed with this computer's
// token; joined once the saved state holds the user's profile. A request made after the transport
// is gone ends as offline.
class FriendsWallet final : public WalletServer {
public:
    FriendsWallet(ServerLink& link, const FriendsState& state);

    bool joined() const override;
    Problem problem(const QString& reason) const override;
    void wallet(Done done) override;
    void open(const QJsonObject& body, Done done) override;
    void payDays(const QJsonArray& days, Done done) override;
    void payHour(const QJsonObject& today, Done done) override;
    void prices(Done done) override;
    void spin(Done done) override;
    void buy(const QString& item, Done done) override;
    void board(Done done) override;
    void toss(double power, double dx, double dy, Done done) override;

private:
    void ask(const QString& method, const QString& path, const std::optional<QJsonObject>& body, Done done);
    QPointer<ServerLink> m_link;
    QPointer<const FriendsState> m_state;
};
