#pragma once
#include <QJsonObject>
#include <QJsonValue>

#include <functional>
#include <optional>

// A payout waiting to be announced: what the wallet paid, kept in collection.json until it is told.
struct Payout {
    int amount = 0;
    int keys = 0;
    bool isWelcome = false;
    std::optional<int> interest;
    std::optional<int> bonus;
    std::optional<int> days;
    std::optional<int> flagged;
    bool operator==(const Payout&) const = default;
    static std::optional<Payout> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

// What asking for the payout gave: whether the wallet answered, and what it paid.
struct PayoutResult {
    bool succeeded = false;
    std::optional<Payout> payout;
};
using PayoutDone = std::function<void(PayoutResult)>;
