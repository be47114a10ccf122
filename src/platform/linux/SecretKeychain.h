#pragma once
#include "platform/Keychain.h"

namespace platform::native {

// Secrets in the desktop's Secret Service (GNOME Keyring, KWallet) through QtKeychain. There is no
// fallback to a file: without a service a read reports unavailable.
class SecretKeychain final : public Keychain {
    Q_OBJECT
public:
    using Keychain::Keychain;

    void read(const QString& service, const QString& account, std::function<void(Read)> done) override;
    void write(const QString& service, const QString& account, const QByteArray& secret,
               std::function<void(bool)> done) override;
    void remove(const QString& service, const QString& account, std::function<void(bool)> done) override;
};

} // namespace platform::native
