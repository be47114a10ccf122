#pragma once
// A profile for tests that need this computer's own and care only for its id and nickname.
#include "friends/ProfileRecord.h"

namespace friendstest {

inline friendsrecords::Profile profile(const QString& id, const QString& nickname)
{
    friendsrecords::Profile me;
    me.id = id;
    me.code = QStringLiteral("ABC123");
    me.nickname = nickname;
    me.character = QStringLiteral("classic");
    me.lang = QStringLiteral("en");
    me.tz = QStringLiteral("Europe/Istanbul");
    return me;
}

} // namespace friendstest
