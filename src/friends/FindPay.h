#pragma once
#include <QtGlobal>

namespace friendsrecords {

// What a hide-and-seek find came to: points paid, the server still to ask, the game played
// today already, or nothing.
struct Pay {
    enum class Kind { paid, waiting, already, none };
    Kind kind = Kind::none;
    qint64 points = 0;  // when paid
    bool operator==(const Pay&) const = default;
    static Pay paidOut(qint64 points) { return {Kind::paid, points}; }
};

} // namespace friendsrecords
