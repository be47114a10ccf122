#include "friends/BearerToken.h"

#include "platform/Keychain.h"

#include <QString>

const QString BearerToken::service = QStringLiteral("com.tesk.Vantel.friends");
const QString BearerToken::account = QStringLiteral("token");

bool BearerToken::usable(const QByteArray& token)
{
    if (token.isEmpty())
        return false;
    for (const char c : token)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    return QString::fromUtf8(token).toUtf8() == token;  // what is not UTF-8 comes back changed
}

void BearerToken::read(std::function<void(Read)> done) const
{
    m_keychain.read(service, account, [done = std::move(done)](platform::Keychain::Read read) {
        switch (read.status) {
        case platform::Keychain::Status::found:
            if (usable(read.secret))
                return done({Status::found, read.secret});
            return done({Status::unavailable, {}});
        case platform::Keychain::Status::notFound: return done({Status::missing, {}});
        case platform::Keychain::Status::unavailable: return done({Status::unavailable, {}});
        }
    });
}

void BearerToken::write(const std::optional<QByteArray>& token, std::function<void(bool)> done)
{
    auto report = [done = std::move(done)](bool ok) {
        if (done)
            done(ok);
    };
    if (token)
        m_keychain.write(service, account, *token, std::move(report));
    else
        m_keychain.remove(service, account, std::move(report));
}
