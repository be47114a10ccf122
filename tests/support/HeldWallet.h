#pragma once
#include <QString>

#include <memory>

class Inventory;
class WalletServer;
namespace platform {
class Clock;
}

namespace testsupport {

// A wallet made and ended in HeldWallet.cpp. A rig or a test that only hands its wallet on (to the
// settings, to a view's services) holds one, so that it includes the wallet's header only when it
// touches the wallet itself.
class HeldWallet {
public:
    // In memory, offline unless `server` is given (the wallet's server, not the test server's).
    explicit HeldWallet(::WalletServer* server = nullptr);
    // Kept in `fileName` (collection.json), read now; offline unless `server` is given.
    HeldWallet(const QString& fileName, const platform::Clock& clock, ::WalletServer* server = nullptr);
    ~HeldWallet();
    HeldWallet(const HeldWallet&) = delete;
    HeldWallet& operator=(const HeldWallet&) = delete;

    Inventory& operator*() const { return *m_wallet; }

private:
    std::unique_ptr<Inventory> m_wallet;
};

} // namespace testsupport
