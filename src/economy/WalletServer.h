#pragma once
#include "economy/WalletProblem.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class QObject;
class WalletCall;

// The wallet's server, offered by whoever owns the server client. The wallet says what it wants;
// where each request goes and how it is signed is the client's. Each request is a call made for
// `maker` and parented to it, already under way; its answer comes later, on the main thread.
class WalletServer {
public:
    using Problem = WalletProblem;

    virtual ~WalletServer() = default;

    // Whether this computer has joined: the wallet is asked for only then.
    virtual bool joined() const = 0;
    // The problem of a reason the wallet finds on its own ("offline", "update"), worded for the user.
    virtual Problem problem(const QString& reason) const = 0;

    // The wallet as the server keeps it, or whether one may be opened.
    virtual WalletCall* wallet(QObject* maker) = 0;
    // Opens the wallet, with what this computer brings along when the server allows it.
    virtual WalletCall* open(const QJsonObject& body, QObject* maker) = 0;
    // The points of the days ended since the last payout, and of this hour so far.
    virtual WalletCall* payDays(const QJsonArray& days, QObject* maker) = 0;
    virtual WalletCall* payHour(const QJsonObject& today, QObject* maker) = 0;
    // The market's prices, a turn of the wheel and a purchase.
    virtual WalletCall* prices(QObject* maker) = 0;
    virtual WalletCall* spin(QObject* maker) = 0;
    virtual WalletCall* buy(const QString& item, QObject* maker) = 0;
    // The darts board of the moment, and a throw at it.
    virtual WalletCall* board(QObject* maker) = 0;
    virtual WalletCall* toss(double power, double dx, double dy, QObject* maker) = 0;
};
