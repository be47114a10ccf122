#pragma once
#include "economy/WalletRecords.h"
#include "friends/ProfileRecord.h"

#include <QJsonValue>
#include <QString>

#include <optional>

// The server's answers that carry the wallet, read as the other replies are (FriendsReplies.h).
namespace friendsrecords {

// To registering a new profile.
struct Joined {
    QString token;
    Profile me;
    std::optional<walletrecords::Wallet> wallet;
    std::optional<walletrecords::Paid> payout;
    static std::optional<Joined> fromJson(const QJsonValue& value);
};

// To the hide-and-seek find: what was paid, and the wallet after it.
struct Found {
    walletrecords::Brief wallet;  // "points" and "owned", each optional
    qint64 paid = 0;
    static std::optional<Found> fromJson(const QJsonValue& value);
};

} // namespace friendsrecords
