#pragma once
#include "catalog/Costume.h"
#include "mascot/MascotState.h"
#include "text/Phrase.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>


// What the friends client exchanges with the server and keeps of it: plain value records, read
// strictly from JSON objects whose keys are the field names (a record that fails to read fails
// whatever holds it) and written back with absent fields left out. The server's times stay as it
// sent them, milliseconds since 1970; the dates this computer makes itself (a visit's, a sent
// entry's) are seconds since 2001-01-01 UTC.
namespace friendsrecords {

// The day numbers a user chose to share with friends; every field is optional.
struct SharedStats {
    std::optional<qint64> keys, active, streak, week, peak, wpm, wpmBest, wpmUsual, wpmTop;
    std::optional<QString> app;
    std::optional<qint64> words, found, total;
    std::optional<double> at;
    bool operator==(const SharedStats&) const = default;
    static std::optional<SharedStats> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

// How tired a user looks to friends.
enum class Look { calm, tired, exhausted, fried, sleeping };
namespace look {
QString rawValue(Look look);
std::optional<Look> fromRawValue(const QString& raw);  // exact; anything else is no look
// The look in words for the friends screen, none for calm.
std::optional<Phrase> caption(Look look);
// The mascot state a friend's mascot is drawn in for that look.
MascotState state(Look look);
} // namespace look

// What became of a received gift.
enum class GiftOutcome { yours, backWithYou, sentBack, points };
namespace giftOutcome {
QString rawValue(GiftOutcome outcome);
std::optional<GiftOutcome> fromRawValue(const QString& raw);
} // namespace giftOutcome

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

// This computer's own profile on the server.
struct Profile {
    QString id;
    QString code;
    QString nickname;
    QString character;
    QStringList costumes;
    QString lang;
    QString tz;
    qint64 quietStart = 0;
    qint64 quietEnd = 0;
    std::optional<QString> lamp;
    std::optional<QString> favorite;
    std::optional<bool> hidden;
    std::optional<double> wordsAt;

    bool operator==(const Profile&) const = default;
    static std::optional<Profile> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    bool isHidden() const { return hidden.value_or(false); }
};

// A hello or a gift that reached this computer and waits to be shown.
struct Hello {
    QString id;    // "preview" and "replay" for the ones made here to show something
    QString kind;  // "gift", or anything else for a hello
    double sentAt = 0;
    std::optional<QString> move;
    std::optional<QString> costume;
    std::optional<QString> note;
    Person from;
    std::optional<bool> returned;
    std::optional<double> deliverAfter;
    std::optional<GiftOutcome> outcome;
    std::optional<QString> place;
    std::optional<QString> entrance;
    std::optional<bool> free;

    bool operator==(const Hello&) const = default;
    static std::optional<Hello> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    bool isGift() const { return kind == QLatin1StringView("gift"); }
};

// A visit shown on this computer: an entry of the guestbook.
struct Visit {
    QString nickname;
    QString character;
    QString move;
    double at = 0;  // seconds since 2001-01-01 UTC
    std::optional<QString> from;
    std::optional<QString> costume;
    std::optional<QString> note;
    std::optional<QString> id;
    std::optional<bool> replied;
    std::optional<QString> entrance;
    std::optional<double> sentAt;  // ms since 1970, the hello's
    std::optional<bool> free;

    bool operator==(const Visit&) const = default;
    static std::optional<Visit> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    // Whether the user may answer it with a free hello at `now`: a delivered visit, not answered,
    // not itself a free answer, sent less than 47 hours 50 minutes ago.
    bool repliesFree(const QDateTime& now) const;
};

// A hello or gift the user sent: an entry of the sent log.
struct Sent {
    QString to;
    QString move;
    double at = 0;  // seconds since 2001-01-01 UTC, as are the two below
    std::optional<QString> costume;
    std::optional<QString> note;
    std::optional<QString> id;
    std::optional<double> deliveredAt;
    std::optional<double> seenAt;
    // Made on this computer before the server was asked, while what became of the send is not
    // known: the reply, a receipt or the wallet settles it, and the key goes.
    std::optional<QString> attempt = std::nullopt;

    // Not known to have gone.
    bool unsettled() const { return attempt.has_value(); }
    bool operator==(const Sent&) const = default;
    static std::optional<Sent> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

// The friends client's account operations: how the last one went.
struct Status {
    enum class Kind { idle, busy, offline, failed };
    Kind kind = Kind::idle;
    QString message;  // when failed, or offline with a known reason: what the user is shown
    bool operator==(const Status&) const = default;
};

// What a hide-and-seek find came to: points paid, the server still to ask, the game played
// today already, or nothing.
struct Pay {
    enum class Kind { paid, waiting, already, none };
    Kind kind = Kind::none;
    qint64 points = 0;  // when paid
    bool operator==(const Pay&) const = default;
    static Pay paidOut(qint64 points) { return {Kind::paid, points}; }
};

// Records written as a JSON array, in order.
template <typename T>
QJsonArray jsonArray(const QList<T>& records)
{
    QJsonArray array;
    for (const T& record : records)
        array.append(record.toJson());
    return array;
}

// When the quiet span [start, end) holding `at` ends, on the wall clock of `at`'s zone; none
// outside it, or when start equals end.
std::optional<QDateTime> quietEnds(qint64 start, qint64 end, const QDateTime& at);

} // namespace friendsrecords
