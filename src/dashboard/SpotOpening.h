#pragma once
#include "games/HideAndSeek.h"
#include "ui/DashboardTab.h"

#include <optional>

// How the dashboard shows the user where the mascot hid when a round ends unfound: a nook of a
// card opens that card (once), any other spot closes the open card and switches to its tab.
struct SpotOpening {
    enum class Card { yourMascot, settings };

    std::optional<Card> present;      // present this card, replacing any open one
    bool dismiss = false;             // close the open card (its action runs)
    std::optional<DashboardTab> tab;  // then show this tab

    // `shown`: the card now open, when it is one of the two.
    static SpotOpening of(const HideAndSeek::Spot& spot, std::optional<Card> shown);
    bool operator==(const SpotOpening&) const = default;
};
