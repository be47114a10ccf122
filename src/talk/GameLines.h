#pragma once
#include "catalog/Collectible.h"
#include "catalog/Costume.h"
#include "talk/Talk.h"

#include <QDateTime>

#include <functional>

class Inventory;

// What the game lines read: the wallet, the darts in hand, the collection and the worn costumes.
struct Talk::Game {
    int points = 0;
    int interest = 0;
    int darts = 0;
    QList<Collectible> found;
    QList<Collectible> catalogue;
    Outfit equipped;
    // The mascot's quips about wearing a costume, in its language.
    std::function<QStringList(Costume)> quips;
    // A costume's display title in the mascot's language.
    std::function<QString(Costume)> title;

    // The wallet and the collection as they are at `now`, against the whole catalogue.
    static Game of(const Inventory& inventory, const QDateTime& now, const QList<Collectible>& catalogue);
    // The head costume, else eyes, face, neck; the lamp is never looked at.
    std::optional<Costume> worn() const;
};
