#pragma once
#include "friends/Friends.h"
#include "friends/VisitorPlace.h"
#include "games/VisitorPanel.h"

#include <QObject>

#include <functional>
#include <optional>

// A friend's mascot visiting this computer's desktop.
namespace Visitor {

// The visits the app puts on the desktop; each call makes its own panel, so a preview can run
// beside a real visit.
class Visits {
public:
    explicit Visits(Stage stage) : m_stage(std::move(stage)) {}

    // Whether a visit can be put on screen now (there is a desktop to place it on).
    bool available() const;

    // Opens the visit panel for `hello` and gives it; `done` runs once, when the visit is over and
    // its panel gone. Without a desktop to show it on, `done` runs at once and nothing is given.
    QObject* show(const Friends::Hello& hello, std::optional<Friends::GiftOutcome> outcome, bool preview, bool shushed,
                  std::function<void()> done);

private:
    Stage m_stage;
};

} // namespace Visitor
