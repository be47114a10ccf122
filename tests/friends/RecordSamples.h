#pragma once
// Small records for tests that need a profile, a person or a waiting hello and care only for a
// name or an id.
#include "friends/HelloRecord.h"
#include "friends/PersonRecord.h"
#include "friends/ProfileSample.h"

namespace friendstest {

inline friendsrecords::Person person(const QString& id, const QString& nickname)
{
    friendsrecords::Person someone;
    someone.id = id;
    someone.nickname = nickname;
    someone.character = QStringLiteral("classic");
    return someone;
}

inline friendsrecords::Hello hello(const QString& id, const QString& fromId)
{
    friendsrecords::Hello waiting;
    waiting.id = id;
    waiting.kind = QStringLiteral("hello");
    waiting.sentAt = 1.7e12;
    waiting.from = person(fromId, QStringLiteral("max"));
    return waiting;
}

} // namespace friendstest
