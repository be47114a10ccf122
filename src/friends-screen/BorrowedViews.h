#pragma once
#include "games/DuelBoards.h"

#include <QtGlobal>

class Collectible;
class LampStage;

// The views the friends screen shows but does not make: the duels' darts games, the market's price
// tags and cards, and the live mascot under its lamp. The composition root makes them, since it
// holds their parts.
class BorrowedViews : public DuelBoards {
public:
    // The price tag of the item's current offer; none while no price is known.
    virtual QWidget* priceTag(const Collectible& item, QWidget* parent) = 0;
    // Opens the item's market card beside `anchor` and returns it; it deletes itself once closed.
    virtual QWidget* openMarket(QWidget* anchor, const Collectible& item) = 0;
    // A live mascot under a street lamp, its figure's square `size` points.
    virtual LampStage* lampStage(qreal size, QWidget* parent) = 0;
};
