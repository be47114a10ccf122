#pragma once
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace friendsrecords {

// A hello or gift the user sent: an entry of the sent log. Read and written as the other friends
// records are (FriendsRecords.cpp); its times are seconds since 2001-01-01 UTC.
struct Sent {
    QString to;
    QString move;
    double at = 0;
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

} // namespace friendsrecords
