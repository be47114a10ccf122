#include "economy/Collection.h"

#include "catalog/Collectible.h"
#include "catalog/MascotAct.h"
#include "platform/Random.h"

#include <algorithm>
#include <vector>

namespace {

QString ownedId(Costume costume)
{
    return Collectible(costume).id();
}

} // namespace

Collection::Collection()
{
    countOwned();
}

bool Collection::owns(Entrance entrance) const
{
    return entrance == Entrance::beam || m_owned.contains(QStringLiteral("entrance.") + entrance.rawValue());
}

bool Collection::owns(Costume costume) const
{
    return m_owned.contains(ownedId(costume));
}

bool Collection::setOwned(QSet<QString> owned)
{
    if (owned == m_owned)
        return false;
    m_owned = std::move(owned);
    countOwned();
    return true;
}

void Collection::countOwned()
{
    m_foundCount = 0;
    m_epicFindable = false;
    for (const Collectible& item : Collectible::all()) {
        if (m_owned.contains(item.id()))
            ++m_foundCount;
        else if (!m_epicFindable && item.rarity() >= Rarity::epic)
            m_epicFindable = true;
    }
}

bool Collection::setEquipped(Outfit equipped)
{
    if (equipped == m_equipped)
        return false;
    m_equipped = std::move(equipped);
    return true;
}

Outfit Collection::ownedOutfit() const
{
    Outfit kept;
    for (const auto& [slot, costume] : m_equipped)
        if (owns(costume))
            kept.emplace(slot, costume);
    return kept;
}

std::optional<Outfit> Collection::wearing(std::optional<Costume> costume, Costume::Slot slot) const
{
    if (costume && !owns(*costume))
        return std::nullopt;
    const auto at = m_equipped.find(slot);
    const std::optional<Costume> current = at == m_equipped.end() ? std::nullopt : std::optional(at->second);
    if (current == costume)
        return std::nullopt;
    Outfit equipped = m_equipped;
    if (costume)
        equipped.insert_or_assign(slot, *costume);
    else
        equipped.erase(slot);
    return equipped;
}

bool Collection::setUnrevealed(QSet<QString> unrevealed)
{
    if (unrevealed == m_unrevealed)
        return false;
    m_unrevealed = std::move(unrevealed);
    return true;
}

bool Collection::setGifts(QHash<QString, Gift> gifts)
{
    if (gifts == m_gifts)
        return false;
    m_gifts = std::move(gifts);
    return true;
}

std::optional<Collection::Given> Collection::takeGiven(const QString& id)
{
    const auto at = m_given.constFind(id);
    if (at == m_given.constEnd())
        return std::nullopt;
    Given given = *at;
    m_given.erase(at);
    return given;
}

QList<Collectible> Collection::findable() const
{
    QList<Collectible> items;
    for (const Collectible& item : Collectible::all())
        if (!m_owned.contains(item.id()))
            items.append(item);
    return items;
}

bool Collection::allFound() const
{
    return m_foundCount >= Collectible::all().size();
}

QList<Collectible> Collection::found() const
{
    QList<Collectible> items;
    for (const Collectible& item : Collectible::all())
        if (m_owned.contains(item.id()))
            items.append(item);
    return items;
}

std::optional<MascotAct> Collection::happyMove(platform::Random& random) const
{
    std::vector<MascotAct> kept;
    for (const MascotAct act : {MascotAct::hop, MascotAct::bounce, MascotAct::grin, MascotAct::wiggle,
                                MascotAct::giggle, MascotAct::twirl, MascotAct::sideHops})
        if (act == MascotAct::grin || owns(QStringLiteral("move.") + Mascot::rawValue(act)))
            kept.push_back(act);
    const auto i = std::min(size_t(random.unit() * double(kept.size())), kept.size() - 1);
    return kept[i];
}

std::optional<MascotAct> Collection::showcaseMove(platform::Random& random) const
{
    std::vector<MascotAct> best;
    std::optional<Rarity> bestRarity;
    for (const MascotAct act : Mascot::allActs()) {
        if (!Mascot::isMove(act) || !owns(QStringLiteral("move.") + Mascot::rawValue(act)))
            continue;
        const Rarity rarity = Collectible(act).rarity();
        if (!bestRarity || rarity > *bestRarity) {
            bestRarity = rarity;
            best.clear();
        }
        if (rarity == *bestRarity)
            best.push_back(act);
    }
    if (best.empty())
        return std::nullopt;
    return best[size_t(random.between(0, int(best.size()) - 1))];
}
