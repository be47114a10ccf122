#pragma once
#include "catalog/Collectible.h"
#include "catalog/SlotSymbol.h"
#include "economy/Gift.h"
#include "text/Phrase.h"
#include "text/PlainOrder.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

class Inventory;
class InterfaceText;
namespace platform {
class Defaults;
}

// What the collection's shelves list, in which rows and order, and what each tile is handed:
// headless, read afresh from the inventory and the settings at every redraw.
namespace shelves {

enum class Shelf { moves, wear, characters, notes, ways };
inline constexpr std::array<Shelf, 5> allShelves{Shelf::moves, Shelf::wear, Shelf::characters, Shelf::notes,
                                                 Shelf::ways};
Phrase chip(Shelf shelf);  // "Moves", "Wear", "Mascots", "Notes", "Ways in"

// The rarity an item carries in the market: none for what every user has from the start (razare,
// the light, the free notes).
std::optional<Rarity> marketRarity(const Collectible& item);
bool owns(const Inventory& inventory, const Collectible& item);  // the starters always
// The user's character as the collection draws it: the chosen one when it is owned, else razare.
MascotCharacter shownCharacter(const Inventory& inventory, const platform::Defaults& defaults);
// The chosen way in when it is owned, else the light.
Entrance currentWay(const Inventory& inventory, const platform::Defaults& defaults);

// The collection's count: the catalogue items owned, of all of them.
struct Count {
    int found = 0;
    int total = 0;
    bool complete() const { return found == total; }
    double share() const { return total > 0 ? double(found) / total : 0; }
};
Count count(const Inventory& inventory);
Phrase countPhrase(Count count);  // "12 of 192 yours"
Phrase footer(Count count);
QString footerSymbol(Count count);

using ::plainLess;
template <typename T>
void sortByTitle(QList<T>& items, const std::function<QString(T)>& title)
{
    std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) { return plainLess(title(a), title(b)); });
}

// One rarity row: legendary to common, then the starters (no rarity), each with its owned items
// first, both groups in the order given.
template <typename T>
struct Row {
    std::optional<Rarity> rarity;
    QList<T> items;
    int owned = 0;
};
template <typename T>
QList<Row<T>> byRarity(const QList<T>& items, const std::function<std::optional<Rarity>(const T&)>& rarityOf,
                       const std::function<bool(const T&)>& owned)
{
    const std::array<std::optional<Rarity>, 5> order{Rarity::legendary, Rarity::epic, Rarity::rare, Rarity::common,
                                                     std::nullopt};
    QList<Row<T>> rows;
    for (const std::optional<Rarity>& rarity : order) {
        Row<T> row{rarity, {}, 0};
        QList<T> others;
        for (const T& item : items) {
            if (rarityOf(item) != rarity)
                continue;
            if (owned(item)) {
                row.items.append(item);
                ++row.owned;
            } else {
                others.append(item);
            }
        }
        row.items.append(others);
        if (!row.items.isEmpty())
            rows.append(std::move(row));
    }
    return rows;
}
QString rowCount(int owned, int total);  // "3/12"

// The shelves' lists, before their rows.
QList<MascotAct> moves(const std::function<QString(MascotAct)>& title);  // the 46 collectible moves
QList<Note> notes(Note::Kind kind, const std::function<QString(Note)>& title);
// A slot's costumes: the owned ones, then the others, each by rarity (highest first), then title.
QList<Costume> wear(const Inventory& inventory, Costume::Slot slot, const std::function<QString(Costume)>& title);
inline constexpr std::array<Costume::Slot, 5> wearSlots{Costume::Slot::head, Costume::Slot::eyes, Costume::Slot::face,
                                                    Costume::Slot::neck, Costume::Slot::lamp};
using ::slotSymbol;
// The worn line of a slot: "On: {0}" with the worn costume's title, or "Nothing on".
Phrase wornLine(const Inventory& inventory, Costume::Slot slot, const std::function<QString(Costume)>& title);

// What a tile of the characters, wear or ways-in shelf is handed.
struct Tile {
    QString title;
    std::optional<Rarity> rarity;
    bool selected = false;
    std::optional<Gift> gift;
    std::optional<MascotCharacter> voice;
    std::optional<Collectible> market;  // set while not owned: the tile opens its market card
};
Tile characterTile(const Inventory& inventory, const platform::Defaults& defaults, MascotCharacter character);
Tile costumeTile(const Inventory& inventory, Costume costume, const QString& title);
Tile wayTile(const Inventory& inventory, const platform::Defaults& defaults, Entrance entrance, const QString& title);
QList<Row<MascotCharacter>> characterRows(const Inventory& inventory);
// A tile's own choice: the character or way in stored, the costume put on or taken off.
void choose(Inventory& inventory, platform::Defaults& defaults, const Collectible& item);

// The tooltip of an item not owned yet: the rarity's name lower-cased (when it has one), then
// "not yours yet: tap to buy it", joined by " · ", in the interface language.
QString marketTooltip(std::optional<Rarity> rarity, const InterfaceText& texts);
inline const QString dot = QStringLiteral(" · ");

} // namespace shelves
