#pragma once
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include "economy/WalletProblem.h"

#include <functional>
#include <optional>
#include <variant>

// The wallet's server, offered by whoever owns the server client. The wallet says what it wants;
// where each request goes and how it is signed is the client's. Every answer comes later, on the
// main thread, never within the call.
class WalletServer {
public:
    using Problem = WalletProblem;
    // The body of a 2xx reply (possibly empty), or why there is none.
    using Answer = std::variant<QByteArray, Problem>;
    using Done = std::function<void(Answer)>;

    virtual ~WalletServer() = default;

    // Whether this computer has joined: the wallet is asked for only then.
    virtual bool joined() const = 0;
    // The problem of a reason the wallet finds on its own ("offline", "update"), worded for the user.
    virtual Problem problem(const QString& reason) const = 0;

    // The wallet as the server keeps it, or whether one may be opened.
    virtual void wallet(Done done) = 0;
    // Opens the wallet, with what this computer brings along when the server allows it.
    virtual void open(const QJsonObject& body, Done done) = 0;
    // The points of the days ended since the last payout, and of this hour so far.
    virtual void payDays(const QJsonArray& days, Done done) = 0;
    virtual void payHour(const QJsonObject& today, Done done) = 0;
    // The market's prices, a turn of the wheel and a purchase.
    virtual void prices(Done done) = 0;
    virtual void spin(Done done) = 0;
    virtual void buy(const QString& item, Done done) = 0;
    // The darts board of the moment, and a throw at it.
    virtual void board(Done done) = 0;
    virtual void toss(double power, double dx, double dy, Done done) = 0;
};
