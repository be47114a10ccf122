#pragma once
#include <QString>

namespace friendsrecords {

// The friends client's account operations: how the last one went.
struct Status {
    enum class Kind { idle, busy, offline, failed };
    Kind kind = Kind::idle;
    QString message;  // when failed, or offline with a known reason: what the user is shown
    bool operator==(const Status&) const = default;
};

} // namespace friendsrecords
