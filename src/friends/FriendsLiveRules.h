#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace friendsrecords {
enum class Look;  // friends/FriendLook.h
}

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

// One text frame from the live channel: a push about friends, the answer to an ask (its id, its
// HTTP status held to 0 to 999, and its body as the bytes HTTPS would have brought: none for a
// missing or null one), or neither, when the frame is no JSON object or lacks a whole id or status.
struct Frame {
    struct Answer {
        qint64 id = 0;
        int status = 0;
        QByteArray body;
    };
    std::optional<QJsonObject> push;
    std::optional<Answer> answer;
};
Frame readFrame(const QString& text);

} // namespace friendslive
