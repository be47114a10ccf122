#pragma once
#include "friends/FriendsSending.h"
#include "friends/PersonRecord.h"

// What the user asks to send: a hello, or a gift when `gift` is set.
struct FriendsSending::SendRequest {
    Person to;
    MascotAct move = MascotAct::wink;  // a hello's move; what the user's own mascots play for a gift
    std::optional<Costume> gift = std::nullopt;
    std::optional<Note> note = std::nullopt;
    Visitor::Place place = Visitor::Place::bottomRight;
    Entrance entrance = Entrance::beam;  // the way in, left out where entranceFor() says
    bool quick = false;                  // the one-click hello
    std::optional<QString> replyTo = std::nullopt;  // the visit it answers
    // What the wallet must hold, and be the server's, before anything is asked; none: the
    // server alone judges.
    std::optional<qint64> price = std::nullopt;
};
