#pragma once
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace platform {
class Keychain;
}

// The token the server gave this computer's profile: the friends client's one secret, kept only in
// the desktop's keyring, never in the defaults, the saved state or a log.
class BearerToken {
public:
    enum class Status {
        found,
        missing,      // the keyring says there is no such item: the account is gone from here
        unavailable,  // locked, no secret service yet, or an item that is not a usable token: try later
    };
    struct Read {
        Status status = Status::unavailable;
        QByteArray token;  // only when found
    };

    explicit BearerToken(platform::Keychain& keychain) : m_keychain(keychain) {}

    // Reports once, on the main thread.
    void read(std::function<void(Read)> done) const;
    // Replaces the item in place with a token, or deletes it given none. `ok` is false when the
    // keyring did not take it; the item it held stays as it was.
    void write(const std::optional<QByteArray>& token, std::function<void(bool ok)> done = {});

    static const QString service;
    static const QString account;

    // A token as the server sent it is UTF-8 text; one that is not, or that could break out of
    // the authorization header, is never sent.
    static bool usable(const QByteArray& token);

private:
    platform::Keychain& m_keychain;
};
