#pragma once
#include <QMap>
#include <QString>

// What the market shows for one collectible.
struct Offer {
    enum class Kind { owned, ready, shortBy };
    Kind kind = Kind::owned;
    qint64 price = 0;
    qint64 by = 0;  // points missing, when short
    bool operator==(const Offer&) const = default;
};

// Points by kind ("costume") and rarity ("epic").
using Prices = QMap<QString, QMap<QString, qint64>>;

