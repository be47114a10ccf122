#include "economy-screen/CollectionShelves.h"

#include "economy/Inventory.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "text/InterfaceText.h"

namespace shelves {

Phrase chip(Shelf shelf)
{
    switch (shelf) {
    case Shelf::moves: return Phrase("Moves");
    case Shelf::wear: return Phrase("Wear");
    case Shelf::characters: return Phrase("Mascots");
    case Shelf::notes: return Phrase("Notes");
    case Shelf::ways: return Phrase("Ways in");
    }
    return Phrase("Moves");
}

std::optional<Rarity> marketRarity(const Collectible& item)
{
    if (const auto* character = std::get_if<MascotCharacter>(&item.payload()); character && *character == MascotCharacter::razare)
        return std::nullopt;
    if (const auto* note = std::get_if<Note>(&item.payload()); note && note->isFree())
        return std::nullopt;
    if (const auto* entrance = std::get_if<Entrance>(&item.payload()); entrance && *entrance == Entrance::beam)
        return std::nullopt;
    if (const auto* act = std::get_if<MascotAct>(&item.payload()); act && !Mascot::isMove(*act))
        return std::nullopt;
    return item.rarity();
}

bool owns(const Inventory& inventory, const Collectible& item)
{
    return !marketRarity(item) || inventory.owns(item.id());
}

MascotCharacter shownCharacter(const Inventory& inventory, const platform::Defaults& defaults)
{
    const auto chosen = Mascot::characterFromRaw(defaults.get(platform::keys::mascot));
    if (chosen && owns(inventory, *chosen))
        return *chosen;
    return MascotCharacter::razare;
}

Entrance currentWay(const Inventory& inventory, const platform::Defaults& defaults)
{
    return inventory.entrance(defaults);
}

Count count(const Inventory& inventory)
{
    return {inventory.foundCount(), int(Collectible::all().size())};
}

Phrase countPhrase(Count count) { return Phrase::of(qint64(count.found), " of ", qint64(count.total), " yours"); }

Phrase footer(Count count)
{
    if (count.complete())
        return Phrase("Everything's yours. What a collection.");
    return Phrase("Not yours yet: dimmed, with its price. Tap one to buy it, or find it on the wheel.");
}

QString footerSymbol(Count count)
{
    return count.complete() ? QStringLiteral("checkmark.seal.fill") : QStringLiteral("bag.fill");
}

QString rowCount(int owned, int total) { return QStringLiteral("%1/%2").arg(owned).arg(total); }

QList<MascotAct> moves(const std::function<QString(MascotAct)>& title)
{
    QList<MascotAct> list;
    for (const MascotAct act : Mascot::allActs())
        if (Mascot::isMove(act))
            list.append(act);
    sortByTitle(list, title);
    return list;
}

QList<Note> notes(Note::Kind kind, const std::function<QString(Note)>& title)
{
    QList<Note> list;
    for (const Note note : Note::allCases())
        if (note.kind() == kind)
            list.append(note);
    sortByTitle(list, title);
    return list;
}

QList<Costume> wear(const Inventory& inventory, Costume::Slot slot, const std::function<QString(Costume)>& title)
{
    QList<Costume> mine;
    QList<Costume> others;
    for (const Costume costume : Costume::allCases()) {
        if (costume.slot() != slot)
            continue;
        (inventory.owns(Collectible(costume).id()) ? mine : others).append(costume);
    }
    const auto order = [&](Costume a, Costume b) {
        const Rarity ra = rarityOf(a);
        const Rarity rb = rarityOf(b);
        if (ra != rb)
            return ra > rb;
        return plainLess(title(a), title(b));
    };
    std::stable_sort(mine.begin(), mine.end(), order);
    std::stable_sort(others.begin(), others.end(), order);
    return mine + others;
}

Phrase wornLine(const Inventory& inventory, Costume::Slot slot, const std::function<QString(Costume)>& title)
{
    const auto worn = inventory.equipped().find(slot);
    if (worn == inventory.equipped().end())
        return Phrase("Nothing on");
    return Phrase::of("On: ", title(worn->second));
}

Tile characterTile(const Inventory& inventory, const platform::Defaults& defaults, MascotCharacter character)
{
    const bool mine = owns(inventory, character);
    Tile tile;
    tile.title = Mascot::written(character).toLower();
    tile.rarity = marketRarity(character);
    tile.selected = character == shownCharacter(inventory, defaults);
    if (mine)
        tile.voice = character;
    else
        tile.market = Collectible(character);
    return tile;
}

Tile costumeTile(const Inventory& inventory, Costume costume, const QString& title)
{
    Tile tile;
    tile.title = title;
    tile.rarity = rarityOf(costume);
    const auto worn = inventory.equipped().find(costume.slot());
    tile.selected = worn != inventory.equipped().end() && worn->second == costume;
    if (const auto gift = inventory.gifts().constFind(costume.rawValue()); gift != inventory.gifts().cend())
        tile.gift = *gift;
    if (!owns(inventory, costume))
        tile.market = Collectible(costume);
    return tile;
}

Tile wayTile(const Inventory& inventory, const platform::Defaults& defaults, Entrance entrance, const QString& title)
{
    Tile tile;
    tile.title = title;
    tile.rarity = marketRarity(entrance);
    tile.selected = entrance == currentWay(inventory, defaults);
    if (!inventory.owns(entrance))
        tile.market = Collectible(entrance);
    return tile;
}

QList<Row<MascotCharacter>> characterRows(const Inventory& inventory)
{
    const auto& all = Mascot::allCharacters();
    return byRarity<MascotCharacter>(
        QList<MascotCharacter>(all.begin(), all.end()),
        [](const MascotCharacter& character) { return marketRarity(character); },
        [&](const MascotCharacter& character) { return owns(inventory, character); });
}

void choose(Inventory& inventory, platform::Defaults& defaults, const Collectible& item)
{
    switch (item.kind()) {
    case Collectible::Kind::character:
        defaults.set(platform::keys::mascot, Mascot::rawValue(std::get<MascotCharacter>(item.payload())));
        break;
    case Collectible::Kind::entrance:
        defaults.set(platform::keys::friendsEntrance, std::get<Entrance>(item.payload()).rawValue());
        break;
    case Collectible::Kind::costume: {
        const Costume costume = std::get<Costume>(item.payload());
        const auto worn = inventory.equipped().find(costume.slot());
        const bool wearing = worn != inventory.equipped().end() && worn->second == costume;
        inventory.wear(wearing ? std::nullopt : std::optional(costume), costume.slot());
        break;
    }
    case Collectible::Kind::move:
    case Collectible::Kind::note: break;
    }
}

QString marketTooltip(std::optional<Rarity> rarity, const InterfaceText& texts)
{
    const QString tail = texts.rendered(Phrase("not yours yet: tap to buy it"));
    if (!rarity)
        return tail;
    return texts.lower(rarity::name(*rarity, texts)) + dot + tail;
}

} // namespace shelves
