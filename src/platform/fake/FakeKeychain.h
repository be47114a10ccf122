#pragma once
#include "platform/Keychain.h"

#include <QMap>
#include <QTimer>

#include <utility>

namespace platform::fake {

// An in-memory keychain that can be made unavailable, as a locked keyring is.
class FakeKeychain final : public Keychain {
    Q_OBJECT
public:
    using Keychain::Keychain;

    void read(const QString& service, const QString& account, std::function<void(Read)> done) override
    {
        if (m_held) {
            m_heldReads.append([this, service, account, done] { read(service, account, done); });
            return;
        }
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
        const bool ok = m_available && !m_writesFail;
        if (ok)
            m_items.insert({service, account}, secret);
        later([done, ok] { if (done) done(ok); });
    }
    void remove(const QString& service, const QString& account, std::function<void(bool)> done) override
    {
        if (m_available)
            m_items.remove({service, account});
        later([done, ok = m_available] { if (done) done(ok); });
    }

    void setAvailable(bool available) { m_available = available; }
    // Reads still answer, but nothing written is kept, as a keyring that refuses new items does.
    void setWritesFail(bool fail) { m_writesFail = fail; }
    // Holds every read back until released, as a keychain slow to answer at login does.
    void hold() { m_held = true; }
    void release()
    {
        m_held = false;
        const auto reads = std::exchange(m_heldReads, {});
        for (const auto& read : reads)
            read();
    }
    int heldReads() const { return int(m_heldReads.size()); }
    QByteArray secret(const QString& service, const QString& account) const { return m_items.value({service, account}); }
    bool contains(const QString& service, const QString& account) const { return m_items.contains({service, account}); }

private:
    void later(std::function<void()> work) { QTimer::singleShot(0, this, std::move(work)); }
    QMap<std::pair<QString, QString>, QByteArray> m_items;
    bool m_available = true;
    bool m_writesFail = false;
    bool m_held = false;
    QList<std::function<void()>> m_heldReads;
};

} // namespace platform::fake
