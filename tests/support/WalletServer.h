#pragma once
#include "support/TestServer.h"

#include <QHash>
#include <QJsonObject>
#include <QStringList>

#include <optional>

namespace testsupport {

// The server's side of the points economy on a TestServer: wallets kept per bearer token, the
// day and hour payouts, the wheel, the shop and the darts board, each with its refusals. The rules
// are simple stand-ins for the real server's (a point per 100 presses, scripted prizes and
// throws); tests set the knobs below and read the wallets back.
class WalletServer {
public:
    struct Wallet {
        qint64 points = 0;
        QStringList owned;
        qint64 spinsSinceEpic = 0;
        QString paidThrough = QStringLiteral("2026-03-01");
        qint64 darts = 10;
        std::optional<double> nextDartAt;
        qint64 freeTosses = 0;
        qint64 freeWonToday = 0;
        std::optional<qint64> dartsDayLeft;
        QJsonObject toJson() const;
    };

    explicit WalletServer(TestServer& server);

    // Wallets by the bearer token that owns them; a request with no known token is refused 401.
    QHash<QByteArray, Wallet> wallets;
    // Tokens the server knows without a wallet yet: GET /v1/wallet says canImport for them.
    QList<QByteArray> accounts;
    bool canImport = true;
    // The most points and owned items an import may bring; the rest is dropped.
    qint64 importCap = 1000;
    qint64 importOwnedCap = 20;
    qint64 welcome = 100;  // the payout that opens a wallet
    // Points per day entry already paid by the hour, reported with the day payout.
    qint64 hourly = 0;
    // The wheel deals these in order; an empty list is "nothing_left".
    QStringList prizes;
    // An epic or legendary prize starts the count of spins since an epic again, as the real
    // server does; off, every spin counts one more.
    bool epicsReset = false;
    QJsonObject prices;   // GET /v1/shop's table; empty: null
    QHash<QString, qint64> priceOf;  // by id, for POST /v1/shop/buy
    qint64 won = 0;       // what the next throw wins
    qint64 heat = 0;
    // The board a wallet stands at before any throw.
    QJsonObject board{{QStringLiteral("x"), 160.0}, {QStringLiteral("y"), 120.5}, {QStringLiteral("distance"), 3.0},
                      {QStringLiteral("radius"), 40.0}, {QStringLiteral("wind"), -2}};
    QJsonObject nextBoard;  // the board a throw deals next; empty: the same board again

private:
    TestServer& m_server;
};

} // namespace testsupport
