#pragma once
#include "economy/WalletRecords.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// What the server tells of darts duels: read-only value records, read strictly from JSON objects
// whose keys are the field names (one exception: a duel's board count comes as "throws"). A record
// that fails to read fails the whole reply. The server's times stay milliseconds since 1970.
namespace duelrecords {

// A duel holds at most this many boards: the count sizes the score grid and the darts.
inline constexpr int mostRounds = 20;

// One duel between the user and a friend, as the server sees it now.
struct Duel {
    // The duel's state; a status outside these is kept as text and is none of them.
    enum class State { asked, on, done, declined, withdrawn, expired };

    QString id;
    QString with;  // the friend's id
    bool challenger = false;  // the user made the challenge
    QString status;
    QList<qint64> mine;    // the user's points per board thrown, in board order
    QList<qint64> theirs;  // the friend's, for the boards the user has thrown at too
    int theirCount = 0;    // boards the friend has thrown, 0 to rounds
    int rounds = 0;        // boards in the duel, 0 to mostRounds
    std::optional<walletrecords::Board> board;  // the board up for the user now
    std::optional<qint64> aimLeft;          // ms left on the current dart's clock
    std::optional<qint64> aimFor;           // the dart clock's full length in ms
    double createdAt = 0;
    std::optional<double> endedAt;
    std::optional<qint64> prize;

    std::optional<State> state() const;
    bool is(State s) const { return state() == s; }
    // On, and boards left for the user to throw.
    bool throwsLeft() const;
    // A friend's challenge waiting for the user's answer, or boards left to throw.
    bool yourMove() const;

    bool operator==(const Duel&) const = default;
    static std::optional<Duel> fromJson(const QJsonValue& value);
};

std::optional<Duel::State> stateOf(const QString& status);

// One finished duel of a head-to-head record.
struct Past {
    QString id;
    double endedAt = 0;
    QList<qint64> mine;
    QList<qint64> theirs;
    qint64 prize = 0;
    bool operator==(const Past&) const = default;
    static std::optional<Past> fromJson(const QJsonValue& value);
};

// The user's standing against one friend; `recent` newest first.
struct Record {
    qint64 won = 0;
    qint64 lost = 0;
    qint64 drawn = 0;
    QList<Past> recent;
    qint64 games() const;
    bool operator==(const Record&) const = default;
    static std::optional<Record> fromJson(const QJsonValue& value);
};

// The list of duels: a duel whose id came earlier in the list is dropped, the first kept.
struct List {
    QList<Duel> duels;
    bool repeated = false;  // some id came more than once
    static std::optional<List> fromJson(const QJsonValue& value);
};

// The reply of a challenge, an answer and an aim.
struct One {
    Duel duel;
    static std::optional<One> fromJson(const QJsonValue& value);
};

// The server's verdict on one dart.
struct Thrown {
    std::optional<walletrecords::Thrown::Spot> landing;
    qint64 won = 0;
    std::optional<bool> late;
    Duel duel;
    bool operator==(const Thrown&) const = default;
    static std::optional<Thrown> fromJson(const QJsonValue& value);
};

// Points added up, held at the ends of the 64-bit range.
qint64 total(const QList<qint64>& points);

} // namespace duelrecords
