#include "economy/Inventory.h"
#include "economy/InventorySections.h"

#include "catalog/Collectible.h"
#include "catalog/MascotCharacter.h"
#include "economy/Gift.h"
#include "economy/Market.h"
#include "economy/WalletRecords.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/ReferenceDate.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

QString costumeId(Costume costume)
{
    return Collectible(costume).id();
}

} // namespace

Inventory::Inventory(Reach reach, QObject* parent)
    : QObject(parent), m_server(reach.server), m_store(reach.store), m_defaults(reach.defaults),
      m_sections(std::make_unique<Sections>())
{
    m_sections->prices = builtInPrices();
    m_lastHourly = m_lastPace = m_hotSaid = ReferenceDate::distantPast();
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

qint64 Inventory::points() const
{
    return m_sections->ledger.points();
}

int Inventory::interestDue() const
{
    return m_sections->ledger.interestDue();
}

qint64 Inventory::spinsSinceEpic() const
{
    return m_sections->ledger.spinsSinceEpic();
}

const std::optional<QString>& Inventory::paidThrough() const
{
    return m_sections->ledger.paidThrough();
}

int Inventory::breaksCredited(const QString& dayKey) const
{
    return int(m_sections->ledger.breaks().value(dayKey));
}

const QMap<QString, qint64>& Inventory::breaks() const
{
    return m_sections->ledger.breaks();
}

void Inventory::setPoints(qint64 points)
{
    const qint64 before = m_sections->ledger.points();
    changedIf(m_sections->ledger.setPoints(points));
    // Only the server's balance is worth telling, and only when it pays for another spin.
    if (m_heardServer && before / spinPrice < points / spinPrice)
        emit spinNews(points / spinPrice);
}

// ---- owning and wearing ----

const QSet<QString>& Inventory::owned() const
{
    return m_sections->collection.owned();
}

bool Inventory::owns(const QString& id) const
{
    return m_sections->collection.owns(id);
}

bool Inventory::owns(Entrance entrance) const
{
    return m_sections->collection.owns(entrance);
}

const Inventory::Equipped& Inventory::equipped() const
{
    return m_sections->collection.equipped();
}

const QSet<QString>& Inventory::unrevealed() const
{
    return m_sections->collection.unrevealed();
}

const QHash<QString, Gift>& Inventory::gifts() const
{
    return m_sections->collection.gifts();
}

QList<Collectible> Inventory::findable() const
{
    return m_sections->collection.findable();
}

QList<Collectible> Inventory::found() const
{
    return m_sections->collection.found();
}

int Inventory::foundCount() const
{
    return m_sections->collection.foundCount();
}

bool Inventory::allFound() const
{
    return m_sections->collection.allFound();
}

bool Inventory::epicFindable() const
{
    return m_sections->collection.epicFindable();
}

std::optional<MascotAct> Inventory::happyMove(platform::Random& random) const
{
    return m_sections->collection.happyMove(random);
}

std::optional<MascotAct> Inventory::showcaseMove(platform::Random& random) const
{
    return m_sections->collection.showcaseMove(random);
}

void Inventory::setOwned(QSet<QString> owned)
{
    if (!m_sections->collection.setOwned(std::move(owned)))
        return;
    emit ownedChanged();
    emit changed();
}

void Inventory::tellUnrevealed(QSet<QString> unrevealed)
{
    if (m_sections->collection.setUnrevealed(std::move(unrevealed)))
        emit changed();
}

void Inventory::tellGifts(QHash<QString, Gift> gifts)
{
    if (m_sections->collection.setGifts(std::move(gifts)))
        emit changed();
}

void Inventory::setEquipped(Equipped equipped)
{
    if (!m_sections->collection.setEquipped(std::move(equipped)))
        return;
    emit equippedChanged();
    emit changed();
}

Entrance Inventory::entrance(const platform::Defaults& defaults) const
{
    const auto raw = defaults.string(QStringLiteral("friendsEntrance"));
    if (!raw)
        return Entrance::beam;
    const auto chosen = Entrance::fromRawValue(*raw);
    if (!chosen || !owns(*chosen))
        return Entrance::beam;
    return *chosen;
}

bool Inventory::takeOffUnowned()
{
    Equipped kept = m_sections->collection.ownedOutfit();
    if (kept.size() == m_sections->collection.equipped().size())
        return false;
    setEquipped(std::move(kept));
    return true;
}

void Inventory::wear(std::optional<Costume> costume, Costume::Slot slot)
{
    std::optional<Equipped> equipped = m_sections->collection.wearing(costume, slot);
    if (!equipped)
        return;
    setEquipped(std::move(*equipped));
    save();
    emit wore(costume, slot);
    emit lookChanged();
}

bool Inventory::give(Costume costume)
{
    const QString id = costumeId(costume);
    if (!m_sections->collection.owns(id))
        return false;
    Collection::Given given;
    QSet<QString> owned = m_sections->collection.owned();
    owned.remove(id);
    setOwned(std::move(owned));
    const QHash<QString, Gift>& received = m_sections->collection.gifts();
    if (const auto gift = received.constFind(costume.rawValue()); gift != received.constEnd()) {
        given.gift = *gift;
        QHash<QString, Gift> gifts = m_sections->collection.gifts();
        gifts.remove(costume.rawValue());
        tellGifts(std::move(gifts));
    }
    Equipped equipped = m_sections->collection.equipped();
    for (auto it = equipped.begin(); it != equipped.end();) {
        if (it->second == costume) {
            given.slot = it->first;
            it = equipped.erase(it);
        } else {
            ++it;
        }
    }
    setEquipped(std::move(equipped));
    m_sections->collection.keepGiven(id, given);
    save();
    return true;
}

void Inventory::takeBack(Costume costume)
{
    const QString id = costumeId(costume);
    QSet<QString> owned = m_sections->collection.owned();
    owned.insert(id);
    setOwned(std::move(owned));
    // What the gift took with it comes back too, unless something took its place meanwhile.
    if (const std::optional<Collection::Given> given = m_sections->collection.takeGiven(id)) {
        if (given->gift && !m_sections->collection.gifts().contains(costume.rawValue())) {
            QHash<QString, Gift> gifts = m_sections->collection.gifts();
            gifts.insert(costume.rawValue(), *given->gift);
            tellGifts(std::move(gifts));
        }
        if (given->slot && !m_sections->collection.equipped().contains(*given->slot)) {
            Equipped equipped = m_sections->collection.equipped();
            equipped.emplace(*given->slot, costume);
            setEquipped(std::move(equipped));
        }
    }
    save();
}

void Inventory::hold(Costume costume)
{
    const QString id = costumeId(costume);
    QSet<QString> unrevealed = m_sections->collection.unrevealed();
    unrevealed.insert(id);
    tellUnrevealed(std::move(unrevealed));
    QSet<QString> owned = m_sections->collection.owned();
    owned.remove(id);
    setOwned(std::move(owned));
    takeOffUnowned();
    save();
}

void Inventory::reveal(Costume costume)
{
    reveal(costume, std::nullopt);
}

void Inventory::reveal(Costume costume, const std::optional<Giver>& from)
{
    const QString id = costumeId(costume);
    QSet<QString> unrevealed = m_sections->collection.unrevealed();
    unrevealed.remove(id);
    tellUnrevealed(std::move(unrevealed));
    QSet<QString> owned = m_sections->collection.owned();
    owned.insert(id);
    setOwned(std::move(owned));
    if (from) {
        QHash<QString, Gift> gifts = m_sections->collection.gifts();
        gifts.insert(costume.rawValue(), Gift{from->id, from->nickname, from->character, from->costumes, now()});
        tellGifts(std::move(gifts));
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
        QSet<QString> unrevealed = m_sections->collection.unrevealed();
        unrevealed.intersect(listed);
        tellUnrevealed(unrevealed);
        setOwned(QSet<QString>(listed).subtract(unrevealed));
        takeOffUnowned();
    }
    save();
}

void Inventory::adopt(const QString& character, const QStringList& costumes, const std::optional<QString>& lamp,
                      platform::Defaults& defaults)
{
    if (const auto chosen = Mascot::characterFromRaw(character);
        chosen && (*chosen == MascotCharacter::razare ||
                   m_sections->collection.owns(QStringLiteral("character.") + character)))
        defaults.set(platform::keys::mascot, character);
    QStringList names = costumes;
    if (lamp)
        names.append(*lamp);
    Equipped equipped;
    for (const QString& name : names)
        if (const auto costume = Costume::fromRawValue(name);
            costume && m_sections->collection.owns(*costume))
            equipped.insert_or_assign(costume->slot(), *costume);
    setEquipped(std::move(equipped));
    save();
}

// ---- the wheel and the market ----

const Inventory::Prices& Inventory::prices() const
{
    return m_sections->prices;
}

std::optional<qint64> Inventory::price(const Collectible& item) const
{
    const auto kind = m_sections->prices.constFind(item.kindName());
    if (kind == m_sections->prices.constEnd())
        return std::nullopt;
    const auto points = kind->constFind(rarity::rawName(item.rarity()));
    if (points == kind->constEnd())
        return std::nullopt;
    return *points;
}

std::optional<Inventory::Offer> Inventory::offer(const Collectible& item) const
{
    if (m_sections->collection.owns(item.id()))
        return Offer{Offer::Kind::owned, 0, 0};
    const std::optional<qint64> cost = price(item);
    if (!cost)
        return std::nullopt;
    if (m_sections->ledger.points() >= *cost)
        return Offer{Offer::Kind::ready, *cost, 0};
    return Offer{Offer::Kind::shortBy, *cost, *cost - m_sections->ledger.points()};
}

// ---- darts ----

static_assert(Inventory::fullHand == DartsHand::full);

Inventory::Hand Inventory::hand(const QDateTime& at) const
{
    return m_sections->hand.at(at);
}

qint64 Inventory::freeTosses() const
{
    return m_sections->hand.freeTosses();
}

qint64 Inventory::freeWonToday() const
{
    return m_sections->hand.freeWonToday();
}

qint64 Inventory::dartsHeat() const
{
    return m_sections->hand.heat();
}

void Inventory::setDarts(qint64 darts, std::optional<QDateTime> nextDart)
{
    changedIf(m_sections->hand.setDarts(darts));
    changedIf(m_sections->hand.setNextDart(std::move(nextDart)));
}

bool Inventory::dartsDayDone() const
{
    return m_sections->hand.dayDone(now());
}

bool Inventory::canToss() const
{
    if (!m_serverBacked || dartsDayDone())
        return false;
    if (m_sections->hand.freeTosses() > 0)
        return true;
    if (m_sections->ledger.points() < tossPrice)
        return false;
    return hand(now()).darts >= 1;
}
