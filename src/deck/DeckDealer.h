#pragma once
#include "text/Words.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class FriendsState;
class ServerLink;
class KeyStore;
namespace platform {
class Clock;
class Defaults;
class Keychain;
class Reachability;
}

// Deals the phrase deck from the server on its own schedule and keeps it between runs, sealed
// under a key of its own in the keychain; each deal and the kept deck go into the Words it is
// given, which must outlive it. Main thread. Hashing and decoding run on a thread pool of its own,
// which its destructor waits for: nothing it started runs or answers once it is gone.
class DeckDealer {
public:
    // The key of an app's pools by its desktop-file id ("apps." and "tips." followed by the key);
    // none for an app the app tables do not know. Called from any thread.
    using AppKey = std::function<std::optional<QString>(const QString& appId)>;

    // What the dealing works with; all of it lives on the main thread.
    struct Services {
        const platform::Clock& clock;
        const platform::Defaults& defaults;     // the mascot's language, whether apps are tracked
        platform::Keychain& keychain;           // the sealing key
        ServerLink& link;                       // the deal requests
        const FriendsState& friends;            // whether a profile is here, and when one comes
        platform::Reachability& reachability;   // offline spells
        QString file = defaultFile();           // deck.sealed
        QString ownAppId;                       // never turned into a bucket
        AppKey appKey = {};                     // none: no app has pools of its own
    };

    // Takes over the kept deck's read and the missing lines' refresh of `words`.
    DeckDealer(Words& words, const Services& services);
    ~DeckDealer();
    DeckDealer(const DeckDealer&) = delete;
    DeckDealer& operator=(const DeckDealer&) = delete;

    static QString defaultFile();     // <AppDataLocation>/deck.sealed, beside the day files
    // The buckets of the apps that have a key, by their desktop-file ids.
    static QSet<int> buckets(const QStringList& appIds, const AppKey& appKey);

    // Reads the kept deck in the background, notes the apps of the last 14 days and plans the
    // first deal. Once per run.
    void start(KeyStore& store);
    // The user joined, recovered a profile or the live channel came up: deal now if one is due.
    void tryDeal();
    // The interface or the mascot's language changed.
    void languageChanged();
    // An app came to the front (its desktop-file id).
    void inFront(const std::optional<QString>& appId);
    // What the deal timer calls: decides whether a deal is due and starts the exchange.
    void fire();

    bool started() const;
    bool asking() const;
    std::optional<QDateTime> plannedAt() const;     // when the deal timer fires; nothing without one
    std::optional<QDateTime> notBefore() const;
    QSet<int> newBuckets() const;
    std::optional<QDateTime> offlineSince() const;  // set during an offline spell
    bool toldOffline() const;                       // the mascot said an offline line this spell
    void setToldOffline(bool told);

private:
    struct Dealing;
    struct Reach;
    Words& m_words;
    std::unique_ptr<Dealing> m_dealing;
    std::shared_ptr<Reach> m_reach;  // what look-ups on other threads reach of the dealing
};
