#include "support/HeldWallet.h"

#include "economy/Inventory.h"

namespace testsupport {

HeldWallet::HeldWallet(::WalletServer* server)
    : m_wallet(std::make_unique<Inventory>(InventoryReach{.server = server}))
{
}

HeldWallet::HeldWallet(const QString& fileName, const platform::Clock& clock, ::WalletServer* server)
    : m_wallet(std::make_unique<Inventory>(fileName, clock, InventoryReach{.server = server}))
{
}

HeldWallet::~HeldWallet() = default;

} // namespace testsupport
