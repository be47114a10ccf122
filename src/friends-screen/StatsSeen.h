#pragma once
#include "friends/PersonRecord.h"

#include <QDateTime>
#include <QString>

namespace platform {
class Clock;
class Defaults;
class FriendsState;
}

// Whether a friend's shared day numbers are news: stamped after this computer last showed that
// friend's day tab, and that look was not today. The looks are one map in the user defaults.
namespace StatsSeen {

bool isNew(const friendsrecords::Person& person, const platform::Defaults& defaults, const platform::Clock& clock);
// Records a look at the friend's day tab now; keeps every other entry.
void mark(const QString& id, platform::Defaults& defaults, const platform::Clock& clock);

} // namespace StatsSeen
