#pragma once
#include "friends/PersonRecord.h"
#include "friends/VisitRecord.h"
#include "text/InterfaceText.h"
#include "text/Phrase.h"

#include <QDateTime>
#include <QString>

#include <optional>

class FriendsState;
class LastSeenWords;

// The header of a friend's panel apart from its drawing: how long the two have been friends, the
// line under the nickname and the nickname's help. Worked out afresh each time the header is
// built; nothing here keeps time of its own.
namespace friendheader {

// Whole calendar days from the day of `since` to the day of `now`, both read in `now`'s time zone:
// 20 minutes across midnight are a day, 30 hours within two days are one. Negative when `since`
// lies on a later day.
int daysAsFriends(const QDateTime& since, const QDateTime& now);

// The friends-since pill's two texts: the one for a roomy header and the one for a narrow one.
struct FriendsFor {
    Phrase wide;
    Phrase narrow;
    bool operator==(const FriendsFor&) const = default;
};
FriendsFor friendsFor(int days);
// The pill's help: the day it all began, already written in the interface language.
Phrase friendsSince(const QString& day);

// The nickname's help: "on vantel" and their version, none when they do not say.
std::optional<Phrase> version(const friendsrecords::Person& person);

// The line under the nickname and its colour: the end of their quiet hours when they are in them
// (accent); else how present they are, else their last visit to this screen, else where the
// user's mascot pops up (green while they are here, secondary otherwise).
struct Arrival {
    enum class Tint { accent, green, secondary };
    QString text;
    Tint tint = Tint::secondary;
    bool operator==(const Arrival&) const = default;
};
Arrival arrival(const friendsrecords::Person& person, const QDateTime& now, const LastSeenWords& lastSeen,
                const std::optional<friendsrecords::Visit>& lastVisit, const InterfaceText& texts);

} // namespace friendheader
