#pragma once
// Small records for tests that need a profile, a person or a waiting hello and care only for a
// name or an id.
#include "friends/Friends.h"

namespace friendstest {

inline Friends::Profile profile(const QString& id, const QString& nickname)
{
    Friends::Profile me;
    me.id = id;
    me.code = QStringLiteral("ABC123");
    me.nickname = nickname;
    me.character = QStringLiteral("classic");
    me.lang = QStringLiteral("en");
    me.tz = QStringLiteral("Europe/Istanbul");
    return me;
}

inline Friends::Person person(const QString& id, const QString& nickname)
{
    Friends::Person someone;
    someone.id = id;
    someone.nickname = nickname;
    someone.character = QStringLiteral("classic");
    return someone;
}

inline Friends::Hello hello(const QString& id, const QString& fromId)
{
    Friends::Hello waiting;
    waiting.id = id;
    waiting.kind = QStringLiteral("hello");
    waiting.sentAt = 1.7e12;
    waiting.from = person(fromId, QStringLiteral("max"));
    return waiting;
}

} // namespace friendstest
