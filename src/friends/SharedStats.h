#pragma once
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace friendsrecords {

// The day numbers a user chose to share with friends; every field is optional. Read and written
// as the other friends records are (FriendsRecords.cpp).
struct SharedStats {
    std::optional<qint64> keys, active, streak, week, peak, wpm, wpmBest, wpmUsual, wpmTop;
    std::optional<QString> app;
    std::optional<qint64> words, found, total;
    std::optional<double> at;
    bool operator==(const SharedStats&) const = default;
    static std::optional<SharedStats> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

} // namespace friendsrecords
