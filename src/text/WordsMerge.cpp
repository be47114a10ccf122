// A deal merged into the deck, and what the merge reads: the buckets of app pools and the build a
// deck is dealt for.
#include "text/Words.h"

#include <openssl/sha.h>

namespace {

bool isAppPool(const QString& name)
{
    return name.startsWith(QLatin1StringView("apps.")) || name.startsWith(QLatin1StringView("tips."));
}

} // namespace

std::optional<QSet<int>> Words::merge(Deck& deck, const Dealt& reply, const std::optional<QSet<int>>& wanted,
                                      const QDateTime& now)
{
    QSet<int> lost;
    if (reply.language != deck.language) {
        if (!reply.general)
            return std::nullopt;  // an app deal in another language is of no use to this deck
        lost = deck.buckets - reply.buckets;
        deck.pools.clear();
        deck.buckets.clear();
        deck.language = reply.language;
    }
    if (reply.appsVersion != deck.appsVersion) {
        lost = deck.buckets - reply.buckets;
        deck.pools.removeIf([](const auto& pool) { return isAppPool(pool.key()); });
        deck.buckets.clear();
        deck.appsVersion = reply.appsVersion;
    }
    if (reply.general) {
        deck.pools.removeIf([](const auto& pool) { return !isAppPool(pool.key()); });
        deck.phrases = reply.phrases;
        if (reply.said) {
            deck.said = reply.said;
            deck.saidIn = reply.saidIn;
        }
        deck.dealt = now;
        deck.version = reply.version;
        deck.build = build();
    }
    if (wanted) {
        const QSet<int> gone = deck.buckets - *wanted;
        if (!gone.isEmpty()) {
            deck.pools.removeIf([&](const auto& pool) {
                return isAppPool(pool.key()) && gone.contains(bucketOfPool(pool.key()));
            });
            deck.buckets.subtract(gone);
            lost.subtract(gone);
        }
    }
    for (auto it = reply.pools.cbegin(); it != reply.pools.cend(); ++it)
        deck.pools.insert(it.key(), *it);
    deck.buckets.unite(reply.buckets);
    return lost;
}

QString Words::build()
{
    static const QString value = [] {
        const QString configured = QStringLiteral(VANTEL_BUILD).trimmed();
        return configured.isEmpty() ? QStringLiteral("0") : configured;
    }();
    return value;
}

int Words::bucket(QStringView appKey)
{
    const QByteArray utf8 = appKey.toUtf8();
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(utf8.constData()), static_cast<size_t>(utf8.size()), digest);
    return digest[0];
}

int Words::bucketOfPool(QStringView pool)
{
    const qsizetype dot = pool.indexOf(u'.');
    return bucket(dot < 0 ? QStringView() : pool.sliced(dot + 1));
}
