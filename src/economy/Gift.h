#pragma once
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

// Who gave a revealed gift costume, as they were then.
struct Gift {
    QString from;
    QString nickname;
    QString character;
    QStringList costumes;
    QDateTime at;
    bool operator==(const Gift&) const = default;
    static std::optional<Gift> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

// The friend a gift came from, as the visit that brought it showed them.
struct Giver {
    QString id;
    QString nickname;
    QString character;
    QStringList costumes;
};
