#pragma once
#include <memory>

class Inventory;

namespace testsupport {

// A wallet in memory, made and ended in HeldWallet.cpp. A rig that only hands its wallet on (to the
// settings, to a view's services) holds one, so that the tests built on the rig include the
// wallet's header only when they touch the wallet themselves.
class HeldWallet {
public:
    HeldWallet();
    ~HeldWallet();
    HeldWallet(const HeldWallet&) = delete;
    HeldWallet& operator=(const HeldWallet&) = delete;

    Inventory& operator*() const { return *m_wallet; }

private:
    std::unique_ptr<Inventory> m_wallet;
};

} // namespace testsupport
