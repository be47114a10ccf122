#pragma once
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace friendsrecords {

// A visit shown on this computer: an entry of the guestbook. Read and written as the other friends
// records are (FriendsRecords.cpp).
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

} // namespace friendsrecords
