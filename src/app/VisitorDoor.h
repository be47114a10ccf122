#pragma once
#include "friends/VisitorStage.h"

namespace Visitor {
class Visits;
}

// The friends clients' way to the desktop visits. The visits belong to the dashboard's parts,
// made after the clients and gone before them: while none are there, no visit shows.
class VisitorDoor final : public VisitorStage {
public:
    // The visits now on the desktop; none once their parts are gone.
    void open(Visitor::Visits* visits) { m_visits = visits; }
    bool ready() const override;
    bool show(const friendsrecords::Hello& hello, std::optional<friendsrecords::GiftOutcome> outcome, bool preview,
              bool shushed, std::function<void()> done) override;

private:
    Visitor::Visits* m_visits = nullptr;
};
