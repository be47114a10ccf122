#pragma once
#include "friends/FriendsRecords.h"

#include <optional>

// The live channel's and presence's rules, apart from the client. Times are seconds since the
// event, infinite for "never".
namespace friendslive {

// Seconds until a new socket may be opened after `failures` lost in a row (at least one).
double backoff(int failures);

// How the user looks to friends.
friendsrecords::Look lookOf(bool away, double fatigue);

// Whether a look is worth saying now, given the look last said and how long ago that changed:
// falling asleep and waking are said at once, other changes at most every two minutes.
bool lookDue(friendsrecords::Look look, std::optional<friendsrecords::Look> said, double sinceSaid);

} // namespace friendslive
