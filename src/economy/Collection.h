#pragma once
#include "catalog/Costume.h"
#include "catalog/Entrance.h"
#include "economy/Gift.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class Collectible;
enum class MascotAct;
namespace platform {
class Random;
}

// What the user owns and wears: the owned collectibles, the costume worn in each slot, the gift
// costumes held back until their visit is shown, and who gave each revealed one. The state and its
// rules alone: each change says whether it changed anything, and the wallet that keeps it tells
// and saves.
class Collection {
public:
    Collection();

    const QSet<QString>& owned() const { return m_owned; }
    bool owns(const QString& id) const { return m_owned.contains(id); }
    // The light is every user's; any other way in is owned as "entrance.<raw>".
    bool owns(Entrance entrance) const;
    bool owns(Costume costume) const;
    bool setOwned(QSet<QString> owned);

    const Outfit& equipped() const { return m_equipped; }
    bool setEquipped(Outfit equipped);
    // What is worn and owned.
    Outfit ownedOutfit() const;
    // The outfit with `costume` put on in `slot`, or the slot emptied (none); nothing when the
    // costume is not owned or already worn there.
    std::optional<Outfit> wearing(std::optional<Costume> costume, Costume::Slot slot) const;

    const QSet<QString>& unrevealed() const { return m_unrevealed; }
    bool setUnrevealed(QSet<QString> unrevealed);
    const QHash<QString, Gift>& gifts() const { return m_gifts; }
    bool setGifts(QHash<QString, Gift> gifts);

    // What a gift took with it when it left, until it is sent or comes back.
    struct Given {
        std::optional<Gift> gift;
        std::optional<Costume::Slot> slot;
    };
    void keepGiven(const QString& id, Given given) { m_given.insert(id, std::move(given)); }
    std::optional<Given> takeGiven(const QString& id);

    // The catalogue's items not owned, and owned, in catalogue order.
    QList<Collectible> findable() const;
    QList<Collectible> found() const;
    // Kept as the owned set changes, for views that ask at every frame of what moves over them.
    int foundCount() const { return m_foundCount; }
    bool allFound() const;
    bool epicFindable() const { return m_epicFindable; }
    // A cheerful move the user has, drawn at random: grin, which everyone has, or an owned hop,
    // bounce, wiggle, giggle, twirl or side hops.
    std::optional<MascotAct> happyMove(platform::Random& random) const;
    // One of the owned moves of the highest rarity owned, at random; none when no move is owned.
    std::optional<MascotAct> showcaseMove(platform::Random& random) const;

private:
    // The found count and whether an epic is left, from the owned set.
    void countOwned();

    QSet<QString> m_owned;
    int m_foundCount = 0;
    bool m_epicFindable = false;
    Outfit m_equipped;
    QSet<QString> m_unrevealed;
    QHash<QString, Gift> m_gifts;
    QHash<QString, Given> m_given;
};
