#pragma once
#include "friends/SharedStat.h"

#include <QJsonObject>
#include <QSet>
#include <QString>

#include <functional>

class KeyStore;

// Today's numbers for the kinds the user shares: the object the server keeps and hands to friends.
namespace sharednumbers {

struct Sources {
    const KeyStore& store;
    bool tracksApps = true;                              // counting per app is on
    std::function<QString(const QString& id)> appName;   // an app's display name by its id
};

// The object for the chosen kinds, with today's "day" when anything is in it; empty when nothing is.
QJsonObject build(const Sources& sources, const QSet<SharedStat>& chosen);
// What two objects are compared by: compact JSON with sorted keys and without the day; empty for an
// empty object.
QString compared(const QJsonObject& shared);

} // namespace sharednumbers
