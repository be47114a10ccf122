#pragma once
#include "economy/Collection.h"
#include "economy/DartsHand.h"
#include "economy/Inventory.h"
#include "economy/Payout.h"
#include "economy/PointsLedger.h"

#include <optional>

// What the wallet keeps, for its own files alone: the header that declares the wallet only names
// these, so that a change to a section rebuilds the wallet and the files that read the section.
struct Inventory::Sections {
    PointsLedger ledger;
    Collection collection;
    DartsHand hand;
    std::optional<Payout> announcement;
    Prices prices;
};
