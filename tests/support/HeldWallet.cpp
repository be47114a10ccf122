#include "support/HeldWallet.h"

#include "economy/Inventory.h"

namespace testsupport {

HeldWallet::HeldWallet() : m_wallet(std::make_unique<Inventory>()) {}

HeldWallet::~HeldWallet() = default;

} // namespace testsupport
