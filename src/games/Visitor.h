#pragma once
#include "friends/Friends.h"
#include "friends/VisitorPlace.h"

#include <QObject>

#include <functional>
#include <optional>

// A friend's mascot visiting this computer's desktop.
namespace Visitor {

// Whether a visit can be put on screen now. The desktop visit panel is not here yet: nothing
// can, so waiting hellos stay waiting rather than being reported seen unseen.
bool available();

// Opens the visit panel for `hello` and gives it; `done` runs once the visit is over. Without a
// panel to open, `done` runs at once and nothing is given.
QObject* show(const Friends::Hello& hello, std::optional<Friends::GiftOutcome> outcome, bool preview, bool shushed,
              std::function<void()> done);

} // namespace Visitor
