#pragma once
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace platform {
class Keychain;
}

// The profile key: 16 random bytes whose hash the server keeps for a profile, and which hand that
// profile to whoever presents them. This computer keeps its latest key in the keyring.
namespace ProfileKey {

inline constexpr int length = 16;

// A new key from the system's secure random source; none when that fails (there is no other).
std::optional<QByteArray> fresh();
// The key as 32 lower-case hexadecimal digits.
QString hex(const QByteArray& key);
// The key a text names: exactly 32 hexadecimal digits, either case.
std::optional<QByteArray> bytes(const QString& hex);
// What the server keeps of a key: SHA-256 over the shared prefix and the key's hex, in hex.
QString hash(const QByteArray& key);
// SHA-256 of the bytes, in lower-case hex; empty when it cannot be had.
QString sha256(const QByteArray& input);
// The 22 ASCII bytes mixed into the hash; the server uses the same.
extern const char* const hashPrefix;

// The kept key and the `wordsAt` of the profile when the server took it (ms since 1970).
struct Kept {
    QString entropy;
    double at = 0;
    bool operator==(const Kept&) const = default;
    QByteArray toJson() const;
    static std::optional<Kept> fromJson(const QByteArray& json);
};

inline const QString service = QStringLiteral("com.tesk.Vantel.recovery");
inline const QString account = QStringLiteral("words");

// The kept record; none when there is none or it does not read. `unavailable` is true when the
// keyring could not say.
struct KeptRead {
    std::optional<Kept> kept;
    bool unavailable = false;
};
void kept(platform::Keychain& keychain, std::function<void(KeptRead)> done);
// Replaces the kept record in place (or deletes it given none), then reads it back: `ok` only when
// the keyring holds exactly what was written.
void keep(platform::Keychain& keychain, const std::optional<Kept>& record, std::function<void(bool ok)> done);

} // namespace ProfileKey
