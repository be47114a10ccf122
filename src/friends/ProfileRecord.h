#pragma once
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

namespace friendsrecords {

// This computer's own profile on the server; read and written as the other friends records are
// (FriendsRecords.cpp).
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

} // namespace friendsrecords
