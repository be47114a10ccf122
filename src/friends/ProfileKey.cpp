#include "friends/ProfileKey.h"

#include "platform/JsonRecord.h"
#include "platform/Keychain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace ProfileKey {

const char* const hashPrefix = "vantel-profile-words:1";
static_assert(std::char_traits<char>::length("vantel-profile-words:1") == 22);

std::optional<QByteArray> fresh()
{
    QByteArray key(length, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), length) != 1)
        return std::nullopt;
    return key;
}

QString hex(const QByteArray& key)
{
    return QString::fromLatin1(key.toHex());
}

std::optional<QByteArray> bytes(const QString& hex)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9A-Fa-f]{32}$"));
    if (!digits.match(hex).hasMatch())
        return std::nullopt;
    return QByteArray::fromHex(hex.toLatin1());
}

QString hash(const QByteArray& key)
{
    return sha256(QByteArray(hashPrefix) + hex(key).toLatin1());
}

QString sha256(const QByteArray& input)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(input.constData(), std::size_t(input.size()), digest, &size, EVP_sha256(), nullptr) != 1)
        return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(size)).toHex());
}

QByteArray Kept::toJson() const
{
    return QJsonDocument(QJsonObject{{QStringLiteral("entropy"), entropy}, {QStringLiteral("at"), at}})
        .toJson(QJsonDocument::Compact);
}

std::optional<Kept> Kept::fromJson(const QByteArray& json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    JsonRecord r(QJsonValue(document.object()));
    Kept kept{r.text(u"entropy"), r.number(u"at")};
    return r.ok() && document.isObject() ? std::optional(std::move(kept)) : std::nullopt;
}

void kept(platform::Keychain& keychain, std::function<void(KeptRead)> done)
{
    keychain.read(service, account, [done = std::move(done)](platform::Keychain::Read read) {
        if (read.status == platform::Keychain::Status::unavailable)
            return done({std::nullopt, true});
        if (read.status == platform::Keychain::Status::notFound)
            return done({});
        done({Kept::fromJson(read.secret), false});
    });
}

void keep(platform::Keychain& keychain, const std::optional<Kept>& record, std::function<void(bool ok)> done)
{
    if (!record)
        return keychain.remove(service, account, std::move(done));
    keychain.write(service, account, record->toJson(),
                   [&keychain, record, done = std::move(done)](bool ok) {
                       if (!ok)
                           return done(false);
                       kept(keychain, [record, done](KeptRead read) { done(read.kept == record); });
                   });
}

} // namespace ProfileKey
