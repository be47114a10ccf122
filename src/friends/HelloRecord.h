#pragma once
#include "friends/GiftOutcome.h"
#include "friends/PersonRecord.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace friendsrecords {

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

} // namespace friendsrecords
