#pragma once
#include <QJsonValue>
#include <QStringList>

#include <optional>

// The server's records of the wallet, as replies carry them: the wallet's own replies and the
// friends replies that bring its short update. Each reads strictly from its JSON object and fails
// whole, failing the reply that carries it.
namespace walletrecords {

struct Wallet {
    qint64 points = 0;
    QStringList owned;  // collectible ids
    qint64 spinsSinceEpic = 0;
    QString paidThrough;
    qint64 tossesLeft = 0;
    std::optional<qint64> darts;
    std::optional<double> nextDartAt;  // ms since 1970
    std::optional<qint64> freeTosses;
    std::optional<qint64> freeWonToday;
    std::optional<qint64> dartsDayLeft;
    bool operator==(const Wallet&) const = default;
    static std::optional<Wallet> fromJson(const QJsonValue& value);
};
struct Paid {
    qint64 amount = 0;
    std::optional<qint64> keys;
    std::optional<bool> isWelcome;
    std::optional<qint64> interest;
    std::optional<qint64> bonus;
    std::optional<qint64> days;
    std::optional<qint64> flagged;
    std::optional<qint64> hourly;
    bool operator==(const Paid&) const = default;
    static std::optional<Paid> fromJson(const QJsonValue& value);
};
// The short wallet update several friends replies carry.
struct Brief {
    std::optional<qint64> points;
    std::optional<QStringList> owned;
    bool operator==(const Brief&) const = default;
    static std::optional<Brief> fromJson(const QJsonValue& value);
};
// A darts board, shared by free play and duels.
struct Board {
    double x = 0;
    double y = 0;
    double distance = 0;
    double radius = 0;
    qint64 wind = 0;
    bool operator==(const Board&) const = default;
    static std::optional<Board> fromJson(const QJsonValue& value);
};
// The reply of a throw; `landing` is where the dart hit.
struct Thrown {
    struct Spot {
        double x = 0;
        double y = 0;
        bool operator==(const Spot&) const = default;
        static std::optional<Spot> fromJson(const QJsonValue& value);
    };
    Spot landing;
    qint64 won = 0;
    qint64 points = 0;
    qint64 tossesLeft = 0;
    std::optional<qint64> darts;
    std::optional<double> nextDartAt;
    std::optional<bool> free;
    std::optional<bool> freeWon;
    std::optional<qint64> freeTosses;
    std::optional<qint64> freeWonToday;
    std::optional<qint64> dartsDayLeft;
    std::optional<qint64> heat;
    Board next;
    bool operator==(const Thrown&) const = default;
    static std::optional<Thrown> fromJson(const QJsonValue& value);
};

} // namespace walletrecords
