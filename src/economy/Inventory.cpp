#include "economy/Inventory.h"

#include "economy/Collectible.h"
#include "platform/Random.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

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

void Inventory::setOwned(QSet<QString> owned)
{
    if (owned == m_owned)
        return;
    m_owned = std::move(owned);
    emit ownedChanged();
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
}

void Inventory::checkPace(const KeyStore&, const QDateTime&)
{
}

void Inventory::creditBreak(const QString& dayKey)
{
    int& count = m_breaks[dayKey];
    if (count >= 4)
        return;
    ++count;
    emit changed();
}

void Inventory::payOutDays(PayoutDone done)
{
    QPointer<Inventory> self(this);
    auto finish = [self, done = std::move(done)](PayoutResult result) {
        if (self && result.succeeded && result.payout) {
            self->m_announcement = result.payout;
            emit self->changed();
        }
        if (done)
            done(std::move(result));
    };
    if (m_payer) {
        m_payer(std::move(finish));
        return;
    }
    QTimer::singleShot(0, this, [finish] { finish(PayoutResult{true, std::nullopt}); });
}

std::optional<Inventory::Payout> Inventory::takeAnnouncement()
{
    auto taken = std::move(m_announcement);
    m_announcement.reset();
    if (taken)
        emit changed();
    return taken;
}

int Inventory::interestDue() const
{
    return std::clamp(m_points, 0, 500) / 10;
}

Inventory::Hand Inventory::hand(const QDateTime& at) const
{
    constexpr int full = 10;
    if (m_darts >= full)
        return {m_darts, std::nullopt};
    // One dart an hour since the last refill counted.
    const qint64 hours = m_refilled.isValid() && at > m_refilled ? m_refilled.secsTo(at) / 3600 : 0;
    const int darts = int(std::min<qint64>(full, m_darts + hours));
    if (darts >= full)
        return {darts, std::nullopt};
    const QDateTime base = m_refilled.isValid() ? m_refilled : at;
    return {darts, base.addSecs((hours + 1) * 3600)};
}
