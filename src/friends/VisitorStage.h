#pragma once
#include "friends/GiftOutcome.h"

#include <functional>
#include <optional>

namespace friendsrecords {
struct Hello;
}

// The desktop's stage for a friend's visiting mascot; games implements it. The stage owns the
// windows it opens and closes any still open when it goes.
class VisitorStage {
public:
    virtual ~VisitorStage() = default;
    // Whether a visit can be put on screen now (there is a desktop to place it on).
    virtual bool ready() const = 0;
    // Puts `hello` on screen; `done` runs once, when the visit is over and its window gone. False,
    // `done` having run already, when nothing could be shown.
    virtual bool show(const friendsrecords::Hello& hello, std::optional<friendsrecords::GiftOutcome> outcome,
                      bool preview, bool shushed, std::function<void()> done) = 0;
};

// Where the user's catch of a visiting mascot goes: the server pays for it. The friends client's
// payouts implement it.
class VisitorCatch {
public:
    virtual ~VisitorCatch() = default;
    // The user caught the mascot that brought `hello`; `done` says whether the server paid.
    virtual void caught(const friendsrecords::Hello& hello, std::function<void(bool paid)> done) = 0;
};
