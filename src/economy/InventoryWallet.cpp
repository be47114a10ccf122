#include "economy/Inventory.h"

#include "economy/Collectible.h"

#include <algorithm>
#include <limits>

// The wallet as the server keeps it. Until the server's wallet is wired in, syncing and the hourly
// payout have nothing to ask; a wallet handed over by a reply is taken as it comes.

void Inventory::sync() {}

void Inventory::payOutHour() {}

void Inventory::opened(const Wallet& wallet, const std::optional<Paid>& payout)
{
    QSet<QString> owned(wallet.owned.begin(), wallet.owned.end());
    owned.subtract(m_unrevealed);
    setOwned(std::move(owned));
    setPoints(int(std::clamp<qint64>(wallet.points, 0, std::numeric_limits<int>::max())));
    if (payout && payout->amount >= 1)
        m_announcement = Payout{.amount = int(std::min<qint64>(payout->amount, std::numeric_limits<int>::max())),
                                .keys = int(std::clamp<qint64>(payout->keys.value_or(0), 0, std::numeric_limits<int>::max())),
                                .isWelcome = payout->isWelcome.value_or(false),
                                .interest = std::nullopt,
                                .bonus = std::nullopt,
                                .days = std::nullopt};
    if (!m_serverBacked) {
        m_serverBacked = true;
        emit serverBackedChanged();
    }
    save();
}

void Inventory::hold(Costume costume)
{
    const QString id = Collectible(costume).id();
    m_unrevealed.insert(id);
    QSet<QString> owned = m_owned;
    owned.remove(id);
    setOwned(std::move(owned));
    Equipped worn = m_equipped;
    std::erase_if(worn, [&](const auto& slot) { return Collectible(slot.second).id() == id; });
    setEquipped(std::move(worn));
    save();
}

void Inventory::reveal(Costume costume)
{
    const QString id = Collectible(costume).id();
    if (!m_unrevealed.remove(id))
        return;
    QSet<QString> owned = m_owned;
    owned.insert(id);
    setOwned(std::move(owned));
    save();
}

void Inventory::save() {}
