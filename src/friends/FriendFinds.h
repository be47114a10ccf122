#pragma once
#include "friends/VisitorStage.h"

#include <QObject>

#include <functional>

class FriendsState;
class Inventory;
class ServerLink;
namespace friendsrecords {
struct Hello;
struct Pay;
}

// Two small payouts the server makes: for catching a friend's visiting mascot, and for finding
// the mascot hidden in the once-a-day game. Neither touches the status or the account.
class FriendFinds : public QObject, public VisitorCatch {
    Q_OBJECT
public:
    using Hello = friendsrecords::Hello;
    using Pay = friendsrecords::Pay;

    FriendFinds(ServerLink& link, Inventory& inventory, QObject* parent = nullptr);

    // The user caught the mascot that brought `hello`: the server's payout goes to the wallet and
    // `caughtPaid` tells whoever remarks on it. `done` says whether the server paid (a wallet update
    // came back).
    void caught(const Hello& hello, std::function<void(bool)> done = {}) override;
    // The hidden mascot was found after `seconds`: what the server paid, that the game was played
    // today already, or nothing.
    void seekFound(int seconds, std::function<void(Pay)> done);

signals:
    // The server paid for catching the mascot of the friend of this nickname.
    void caughtPaid(const QString& nickname);

private:
    ServerLink& m_link;
    Inventory& m_inventory;
};
