#pragma once
#include "platform/Keychain.h"

#include <QMap>
#include <QTimer>

namespace platform::fake {

// An in-memory keychain that can be made unavailable, as a locked keyring is.
class FakeKeychain final : public Keychain {
    Q_OBJECT
public:
    using Keychain::Keychain;

    void read(const QString& service, const QString& account, std::function<void(Read)> done) override
    {
        Read result;
        if (!m_available)
            result.status = Status::unavailable;
        else if (auto it = m_items.constFind({service, account}); it != m_items.cend())
            result = {Status::found, *it};
        else
            result.status = Status::notFound;
        later([done, result] { done(result); });
    }
    void write(const QString& service, const QString& account, const QByteArray& secret,
               std::function<void(bool)> done) override
    {
        if (m_available)
            m_items.insert({service, account}, secret);
        later([done, ok = m_available] { if (done) done(ok); });
    }
    void remove(const QString& service, const QString& account, std::function<void(bool)> done) override
    {
        if (m_available)
            m_items.remove({service, account});
        later([done, ok = m_available] { if (done) done(ok); });
    }

    void setAvailable(bool available) { m_available = available; }
    bool contains(const QString& service, const QString& account) const { return m_items.contains({service, account}); }

private:
    void later(std::function<void()> work) { QTimer::singleShot(0, this, std::move(work)); }
    QMap<std::pair<QString, QString>, QByteArray> m_items;
    bool m_available = true;
};

} // namespace platform::fake
