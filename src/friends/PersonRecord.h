#pragma once
#include "catalog/Costume.h"
#include "friends/SharedStats.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The records the friends client exchanges with the server and keeps of it are plain values, one
// header each, read strictly from JSON objects whose keys are the field names (a record that fails
// to read fails whatever holds it) and written back with absent fields left out; FriendsRecords.cpp
// reads and writes them all. The server's times stay as it sent them, milliseconds since 1970; the
// dates this computer makes itself (a visit's, a sent entry's) are seconds since 2001-01-01 UTC.
namespace friendsrecords {

enum class Look;  // friends/FriendLook.h

// Another user as the server shows them: a friend, someone who asked, someone asked.
struct Person {
    struct Find {
        QString item;
        double at = 0;  // ms since 1970
        bool operator==(const Find&) const = default;
        static std::optional<Find> fromJson(const QJsonValue& value);
        QJsonObject toJson() const;
    };
    struct Presence {
        enum class Where { gone, here, away };
        Where where = Where::gone;
        std::optional<QDateTime> lastSeen;  // only when gone
        bool operator==(const Presence&) const = default;
    };

    QString id;
    QString nickname;
    QString character;
    QStringList costumes;
    std::optional<double> since;
    std::optional<double> quietUntil;
    std::optional<qint64> quietStart;
    std::optional<qint64> quietEnd;
    std::optional<qint64> apart;  // minutes their clock is ahead of this one's
    std::optional<SharedStats> shared;
    std::optional<QList<Find>> finds;  // newest first
    std::optional<bool> online;
    std::optional<bool> away;
    std::optional<double> seenAt;
    std::optional<double> awayAt;
    std::optional<Look> look;
    std::optional<qint64> coins;
    std::optional<QString> version;
    std::optional<QString> lamp;
    std::optional<QString> favorite;

    bool operator==(const Person&) const = default;
    static std::optional<Person> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    std::optional<Presence> presence() const;
    std::optional<QDateTime> awaySince() const;
    QList<Costume> outfit() const;               // the worn costumes this app knows
    std::optional<Costume> lampStyle() const;    // the lamp, when it names one of the lamps
    // When their quiet hours end, if they are in them at `now` (this computer's wall clock).
    std::optional<QDateTime> quietEnds(const QDateTime& now) const;
    // A minute of this computer's day on their clock.
    int theirMinute(int minute) const;
};

// When the quiet span [start, end) holding `at` ends, on the wall clock of `at`'s zone; none
// outside it, or when start equals end.
std::optional<QDateTime> quietEnds(qint64 start, qint64 end, const QDateTime& at);

} // namespace friendsrecords
