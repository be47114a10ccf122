#pragma once
#include "friends/GiftOutcome.h"
#include "friends/VisitorStage.h"
#include "friends/VisitorPlace.h"
#include "games/VisitorPanel.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace friendsrecords {
struct Hello;
}

// A friend's mascot visiting this computer's desktop.
namespace Visitor {

class VisitorShow;

// The visits the app puts on the desktop; each call makes its own panel, so a preview can run
// beside a real visit. The visits own their panels: any still on screen close with them.
class Visits final : public VisitorStage {
public:
    explicit Visits(Stage stage) : m_stage(std::move(stage)) {}
    ~Visits() override;
    Visits(const Visits&) = delete;
    Visits& operator=(const Visits&) = delete;

    // Whether a visit can be put on screen now (there is a desktop to place it on).
    bool available() const;
    bool ready() const override { return available(); }

    // Opens the visit panel for `hello`; `done` runs once, when the visit is over and its panel
    // gone. Without a desktop to show it on, `done` runs at once and nothing opens.
    bool show(const friendsrecords::Hello& hello, std::optional<friendsrecords::GiftOutcome> outcome, bool preview,
              bool shushed, std::function<void()> done) override;
    // The same, giving the panel (none when nothing opened), for the app's own previews that may
    // close it early.
    QObject* open(const friendsrecords::Hello& hello, std::optional<friendsrecords::GiftOutcome> outcome, bool preview,
                  bool shushed, std::function<void()> done);
    // The panels on screen now.
    QList<QObject*> panels() const;

private:
    Stage m_stage;
    QList<QPointer<VisitorShow>> m_shows;
};

} // namespace Visitor
