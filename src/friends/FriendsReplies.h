#pragma once
#include "friends/ProfileRecord.h"

#include <QHash>

// The server's answers to the account, friend-list, inbox and send requests: read only, never
// stored, each read whole or not at all. The ones that carry people or hellos are in
// PeopleReplies.h, the ones that carry the wallet in WalletReplies.h.
namespace friendsrecords {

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

struct AddReply;  // PeopleReplies.h

// What adding a friend by code came to.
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

// To acknowledging received deliveries; every field optional, so {} is one.
struct Acked {
    std::optional<QHash<QString, QString>> outcomes;  // delivery id to a gift outcome's raw value
    std::optional<qint64> points;
    std::optional<QStringList> owned;
    static std::optional<Acked> fromJson(const QJsonValue& value);
};

} // namespace friendsrecords
