#include "economy/Inventory.h"

#include "economy/Collectible.h"
#include "economy/MascotCharacter.h"
#include "platform/Clock.h"
#include "platform/DefaultsKey.h"
#include "platform/Random.h"
#include "platform/ReferenceDate.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace {

QString costumeId(Costume costume)
{
    return Collectible(costume).id();
}

} // namespace

Inventory::Inventory(Reach reach, QObject* parent)
    : QObject(parent), m_server(reach.server), m_store(reach.store), m_defaults(reach.defaults), m_prices(builtInPrices())
{
    m_lastHourly = m_lastPace = m_hotSaid = ReferenceDate::distantPast();
    countOwned();
}

Inventory::Inventory(const QString& fileName, const platform::Clock& clock, Reach reach, QObject* parent)
    : Inventory(reach, parent)
{
    m_clock = &clock;
    m_fileName = fileName;
    load();
}

Inventory::~Inventory() = default;

QDateTime Inventory::now() const
{
    return m_clock ? m_clock->now() : QDateTime::currentDateTime();
}

const Inventory::Prices& Inventory::builtInPrices()
{
    static const Prices table = [] {
        const std::pair<const char*, std::array<qint64, 4>> rows[] = {
            {"character", {1000, 2000, 4000, 8000}}, {"costume", {300, 600, 1500, 3500}},
            {"move", {250, 500, 1200, 3000}},       {"note", {100, 200, 500, 1200}},
            {"entrance", {400, 1000, 2500, 5000}},
        };
        Prices prices;
        for (const auto& [kind, points] : rows)
            for (const Rarity rarity : rarity::allCases)
                prices[QString::fromLatin1(kind)][rarity::rawName(rarity)] = points[size_t(rarity)];
        return prices;
    }();
    return table;
}

// ---- points ----

void Inventory::setPoints(qint64 points)
{
    const qint64 before = m_points;
    observe(m_points, points);
    // Only the server's balance is worth telling, and only when it pays for another spin.
    if (m_heardServer && before / spinPrice < points / spinPrice)
        emit spinNews(points / spinPrice);
}

int Inventory::interestDue() const
{
    return int(std::clamp<qint64>(m_points, 0, 500) / 10);
}

// ---- owning and wearing ----

void Inventory::setOwned(QSet<QString> owned)
{
    if (owned == m_owned)
        return;
    m_owned = std::move(owned);
    countOwned();
    emit ownedChanged();
    emit changed();
}

void Inventory::countOwned()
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

bool Inventory::owns(Entrance entrance) const
{
    return entrance == Entrance::beam || m_owned.contains(QStringLiteral("entrance.") + entrance.rawValue());
}

void Inventory::setEquipped(Equipped equipped)
{
    if (equipped == m_equipped)
        return;
    m_equipped = std::move(equipped);
    emit equippedChanged();
    emit changed();
}

bool Inventory::takeOffUnowned()
{
    Equipped kept;
    for (const auto& [slot, costume] : m_equipped)
        if (m_owned.contains(costumeId(costume)))
            kept.emplace(slot, costume);
    if (kept.size() == m_equipped.size())
        return false;
    setEquipped(std::move(kept));
    return true;
}

void Inventory::wear(std::optional<Costume> costume, Costume::Slot slot)
{
    if (costume && !m_owned.contains(costumeId(*costume)))
        return;
    const auto at = m_equipped.find(slot);
    const std::optional<Costume> current = at == m_equipped.end() ? std::nullopt : std::optional(at->second);
    if (current == costume)
        return;
    Equipped equipped = m_equipped;
    if (costume)
        equipped.insert_or_assign(slot, *costume);
    else
        equipped.erase(slot);
    setEquipped(std::move(equipped));
    save();
    emit wore(costume, slot);
    emit lookChanged();
}

bool Inventory::give(Costume costume)
{
    const QString id = costumeId(costume);
    if (!m_owned.contains(id))
        return false;
    Given given;
    QSet<QString> owned = m_owned;
    owned.remove(id);
    setOwned(std::move(owned));
    if (const auto gift = m_gifts.constFind(costume.rawValue()); gift != m_gifts.constEnd()) {
        given.gift = *gift;
        QHash<QString, Gift> gifts = m_gifts;
        gifts.remove(costume.rawValue());
        observe(m_gifts, std::move(gifts));
    }
    Equipped equipped = m_equipped;
    for (auto it = equipped.begin(); it != equipped.end();) {
        if (it->second == costume) {
            given.slot = it->first;
            it = equipped.erase(it);
        } else {
            ++it;
        }
    }
    setEquipped(std::move(equipped));
    m_given.insert(id, given);
    save();
    return true;
}

void Inventory::takeBack(Costume costume)
{
    const QString id = costumeId(costume);
    QSet<QString> owned = m_owned;
    owned.insert(id);
    setOwned(std::move(owned));
    // What the gift took with it comes back too, unless something took its place meanwhile.
    if (const std::optional<Given> given = m_given.take(id)) {
        if (given->gift && !m_gifts.contains(costume.rawValue())) {
            QHash<QString, Gift> gifts = m_gifts;
            gifts.insert(costume.rawValue(), *given->gift);
            observe(m_gifts, std::move(gifts));
        }
        if (given->slot && !m_equipped.contains(*given->slot)) {
            Equipped equipped = m_equipped;
            equipped.emplace(*given->slot, costume);
            setEquipped(std::move(equipped));
        }
    }
    save();
}

void Inventory::hold(Costume costume)
{
    const QString id = costumeId(costume);
    QSet<QString> unrevealed = m_unrevealed;
    unrevealed.insert(id);
    observe(m_unrevealed, std::move(unrevealed));
    QSet<QString> owned = m_owned;
    owned.remove(id);
    setOwned(std::move(owned));
    takeOffUnowned();
    save();
}

void Inventory::reveal(Costume costume, const std::optional<Giver>& from)
{
    const QString id = costumeId(costume);
    QSet<QString> unrevealed = m_unrevealed;
    unrevealed.remove(id);
    observe(m_unrevealed, std::move(unrevealed));
    QSet<QString> owned = m_owned;
    owned.insert(id);
    setOwned(std::move(owned));
    if (from) {
        QHash<QString, Gift> gifts = m_gifts;
        gifts.insert(costume.rawValue(), Gift{from->id, from->nickname, from->character, from->costumes, now()});
        observe(m_gifts, std::move(gifts));
        emit collected(id);
    }
    save();
}

void Inventory::heard(const Brief& brief)
{
    if (brief.points)
        setPoints(*brief.points);
    if (brief.owned) {
        const QSet<QString> listed(brief.owned->begin(), brief.owned->end());
        QSet<QString> unrevealed = m_unrevealed;
        unrevealed.intersect(listed);
        observe(m_unrevealed, unrevealed);
        setOwned(QSet<QString>(listed).subtract(unrevealed));
        takeOffUnowned();
    }
    save();
}

void Inventory::adopt(const QString& character, const QStringList& costumes, const std::optional<QString>& lamp,
                      platform::Defaults& defaults)
{
    if (const auto chosen = Mascot::characterFromRaw(character);
        chosen && (*chosen == MascotCharacter::razare || m_owned.contains(QStringLiteral("character.") + character)))
        defaults.set(platform::keys::mascot, character);
    QStringList names = costumes;
    if (lamp)
        names.append(*lamp);
    Equipped equipped;
    for (const QString& name : names)
        if (const auto costume = Costume::fromRawValue(name); costume && m_owned.contains(costumeId(*costume)))
            equipped.insert_or_assign(costume->slot(), *costume);
    setEquipped(std::move(equipped));
    save();
}

QList<Collectible> Inventory::findable() const
{
    QList<Collectible> items;
    for (const Collectible& item : Collectible::all())
        if (!m_owned.contains(item.id()))
            items.append(item);
    return items;
}

bool Inventory::allFound() const
{
    return m_foundCount >= Collectible::all().size();
}

QList<Collectible> Inventory::found() const
{
    QList<Collectible> items;
    for (const Collectible& item : Collectible::all())
        if (m_owned.contains(item.id()))
            items.append(item);
    return items;
}

std::optional<MascotAct> Inventory::happyMove(platform::Random& random) const
{
    std::vector<MascotAct> kept;
    for (const MascotAct act : {MascotAct::hop, MascotAct::bounce, MascotAct::grin, MascotAct::wiggle,
                                MascotAct::giggle, MascotAct::twirl, MascotAct::sideHops})
        if (act == MascotAct::grin || owns(QStringLiteral("move.") + Mascot::rawValue(act)))
            kept.push_back(act);
    const auto i = std::min(size_t(random.unit() * double(kept.size())), kept.size() - 1);
    return kept[i];
}

std::optional<MascotAct> Inventory::showcaseMove(platform::Random& random) const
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

// ---- the wheel and the market ----

std::optional<qint64> Inventory::price(const Collectible& item) const
{
    const auto kind = m_prices.constFind(item.kindName());
    if (kind == m_prices.constEnd())
        return std::nullopt;
    const auto points = kind->constFind(rarity::rawName(item.rarity()));
    if (points == kind->constEnd())
        return std::nullopt;
    return *points;
}

std::optional<Inventory::Offer> Inventory::offer(const Collectible& item) const
{
    if (m_owned.contains(item.id()))
        return Offer{Offer::Kind::owned, 0, 0};
    const std::optional<qint64> cost = price(item);
    if (!cost)
        return std::nullopt;
    if (m_points >= *cost)
        return Offer{Offer::Kind::ready, *cost, 0};
    return Offer{Offer::Kind::shortBy, *cost, *cost - m_points};
}

// ---- darts ----

Inventory::Hand Inventory::hand(const QDateTime& at) const
{
    const qint64 held = dartsInHand(m_darts);
    if (held >= fullHand)
        return {fullHand, std::nullopt};
    if (!m_nextDart || *m_nextDart > at)
        return {int(held), m_nextDart};
    // Counted, not walked: a refill time from a damaged file or server may lie ages back.
    constexpr qint64 hourMs = 3600 * 1000;
    const qint64 due = 1 + m_nextDart->msecsTo(at) / hourMs;
    if (due >= fullHand - held)
        return {fullHand, std::nullopt};
    return {int(held + due), m_nextDart->addMSecs(due * hourMs)};
}

qint64 Inventory::dartsInHand(qint64 darts)
{
    return std::clamp<qint64>(darts, 0, fullHand);
}

void Inventory::setDarts(qint64 darts, std::optional<QDateTime> nextDart)
{
    observe(m_darts, dartsInHand(darts));
    observe(m_nextDart, std::move(nextDart));
}

bool Inventory::dartsDayDone() const
{
    if (!m_dartsDay || m_dartsDay->left >= 1)
        return false;
    const QDateTime at = now();
    return m_dartsDay->heard.toTimeZone(at.timeZone()).date() == at.date();
}

bool Inventory::canToss() const
{
    if (!m_serverBacked || dartsDayDone())
        return false;
    if (m_freeTosses > 0)
        return true;
    if (m_points < tossPrice)
        return false;
    return hand(now()).darts >= 1;
}
