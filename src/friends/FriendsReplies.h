#pragma once
#include "economy/WalletRecords.h"
#include "friends/FriendsRecords.h"

#include <QHash>

// The server's answers to the account, friend-list, inbox and send requests: read only, never
// stored, each read whole or not at all.
namespace friendsrecords {

// To registering a new profile.
struct Joined {
    QString token;
    Profile me;
    std::optional<walletrecords::Wallet> wallet;
    std::optional<walletrecords::Paid> payout;
    static std::optional<Joined> fromJson(const QJsonValue& value);
};

// To every request that changes or reads the user's own profile.
struct MeReply {
    Profile me;
    static std::optional<MeReply> fromJson(const QJsonValue& value);
};

// To taking over a profile with its key: this computer's new token and the profile.
struct Recovered {
    QString token;
    Profile me;
    static std::optional<Recovered> fromJson(const QJsonValue& value);
};

// The three friend lists.
struct Lists {
    QList<Person> friends;
    QList<Person> incoming;
    QList<Person> outgoing;
    static std::optional<Lists> fromJson(const QJsonValue& value);
};

// To adding a friend by code, and what it comes to.
struct AddReply {
    QString status;  // "friends" when they are friends now; anything else: a request went out
    Person friendPerson;
    static std::optional<AddReply> fromJson(const QJsonValue& value);
};
struct Added {
    enum class Kind { requested, friends };
    Kind kind = Kind::requested;
    QString nickname;
    QString id;  // the other person's profile id
    bool operator==(const Added&) const = default;
    static Added of(const AddReply& reply);
};

// To sending a hello or a gift.
struct Delivery {
    QString id;
    double deliverAfter = 0;  // ms since 1970
    std::optional<qint64> points;
    static std::optional<Delivery> fromJson(const QJsonValue& value);
};

// One sent hello's or gift's news.
struct Receipt {
    QString id;
    std::optional<double> deliveredAt;
    std::optional<double> seenAt;
    static std::optional<Receipt> fromJson(const QJsonValue& value);
};

// To fetching the inbox.
struct Inbox {
    // The hellos and gifts, in the order they came. A delivery of a kind this client cannot show
    // is left out whatever its shape, so it is neither shown nor acknowledged: it stays on the
    // server for a client that can.
    QList<Hello> deliveries;
    qint64 requests = 0;
    std::optional<qint64> friends;
    std::optional<QList<Receipt>> receipts;
    static std::optional<Inbox> fromJson(const QJsonValue& value);
};

// To acknowledging received deliveries; every field optional, so {} is one.
struct Acked {
    std::optional<QHash<QString, QString>> outcomes;  // delivery id to a gift outcome's raw value
    std::optional<qint64> points;
    std::optional<QStringList> owned;
    static std::optional<Acked> fromJson(const QJsonValue& value);
};

// To the hide-and-seek find: what was paid, and the wallet after it.
struct Found {
    walletrecords::Brief wallet;  // "points" and "owned", each optional
    qint64 paid = 0;
    static std::optional<Found> fromJson(const QJsonValue& value);
};

} // namespace friendsrecords
