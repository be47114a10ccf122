// The deck that deals and keeps itself: its sealing key, its file, its deal schedule and the
// exchanges with the server. Everything here runs on the main thread; hashing and decoding go to
// the thread pool and the file to its own worker, each handing back to the main thread.
#include "text/Words.h"

#include "activity/KeyStore.h"
#include "friends/Friends.h"
#include "platform/AppAliases.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/Keychain.h"
#include "platform/Reachability.h"
#include "text/SealedDeck.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>

#include <openssl/sha.h>

#include <climits>

namespace {

constexpr qint64 generalPeriod = 28800;  // s between general deals of a current deck
constexpr qint64 firstDeal = 20;         // s after launch (or after coming back online)
constexpr qint64 appWait = 600;          // s between two app deals
constexpr qint64 appGather = 30;         // s new buckets wait for company
constexpr qint64 lead = 1;               // s: the timer never fires sooner
constexpr qint64 offlinePause = 900;     // s after a deal that could not reach the server
constexpr qint64 refusedPause = 3600;    // s after a refusal
constexpr qsizetype mostBuckets = 128;   // per request
constexpr auto keyRetryMs = 60 * 1000;   // a locked keychain is asked again each minute

const QString keyService = QStringLiteral("com.tesk.Vantel.words");
const QString keyAccount = QStringLiteral("deck");

QList<int> sortedFirst(const QSet<int>& set, QSet<int>* rest = nullptr)
{
    QList<int> sorted(set.cbegin(), set.cend());
    std::sort(sorted.begin(), sorted.end());
    if (sorted.size() > mostBuckets) {
        if (rest)
            for (qsizetype i = mostBuckets; i < sorted.size(); ++i)
                rest->insert(sorted[i]);
        sorted.resize(mostBuckets);
    }
    return sorted;
}

bool isAppPool(const QString& name)
{
    return name.startsWith(QLatin1StringView("apps.")) || name.startsWith(QLatin1StringView("tips."));
}

// Runs `work` on the thread pool and hands its result to `then` on the main thread, unless
// `context` is gone by then.
template <typename Result>
void inBackground(QObject* context, std::function<Result()> work, std::function<void(Result)> then)
{
    QPointer<QObject> alive(context);
    QThreadPool::globalInstance()->start([work = std::move(work), then = std::move(then), alive]() mutable {
        Result result = work();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [then = std::move(then), alive = std::move(alive), result = std::move(result)]() mutable {
                if (alive)
                    then(std::move(result));
            },
            Qt::QueuedConnection);
    });
}

} // namespace

struct Words::Live {
    enum class Key { unknown, asking, found, absent, unavailable, making };

    Live(Words& words, const Services& services) : w(words), s(services), file(services.file)
    {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::CoarseTimer);
        QObject::connect(&timer, &QTimer::timeout, &context, [this] {
            planned.reset();
            w.fire();
        });
        keyRetry.setSingleShot(true);
        keyRetry.setInterval(keyRetryMs);
        QObject::connect(&keyRetry, &QTimer::timeout, &context, [this] { askKey(); });
    }

    Words& w;
    Services s;
    QObject context;  // main-thread receiver of every answer; gone with the deck
    QTimer timer;     // the one deal timer
    QTimer keyRetry;

    // The sealing key. Only a confirmed "not found" (or an item of another length) removes the
    // file and later makes a new key; "unavailable" touches neither and asks again.
    Key keyState = Key::unknown;
    QByteArray key;
    std::mutex keyLock;          // sharedKey is read by the lazy read, on any thread
    QByteArray sharedKey;
    QList<Deck> waitingSaves;    // saves made while the key is being read or made
    bool keptRead = false;       // the start-up read has been installed (or found nothing)
    bool scheduled = false;      // apps noted and a deal planned after the start-up read

    // The schedule.
    bool started = false;
    QPointer<KeyStore> store;
    QDateTime launched;
    std::optional<QDateTime> planned;
    bool asking = false;
    std::optional<QDateTime> notBefore;
    QSet<int> newBuckets;
    QDateTime newSince = distantPast();
    QDateTime lastAppsAsk = distantPast();
    QSet<QString> looked;
    bool askedForLanguage = false;
    std::optional<QDateTime> offlineSince;
    bool toldOffline = false;

    DeckFile file;  // last: finishes its work before the rest goes

    QDateTime now() const { return s.clock.now(); }
    Language mascot() const { return Language::mascot(s.defaults); }
    std::optional<QString> dealtLanguage() const
    {
        const Language language = mascot();
        return language.dealsMascot() ? std::optional(language.rawValue()) : std::nullopt;
    }
    bool matchesLanguage(const Deck& deck) const { return deck.language == dealtLanguage(); }
    bool currentForTimer(const Deck& deck) const { return deck.build == build() && matchesLanguage(deck); }
    bool currentToFire(const Deck& deck) const
    {
        return currentForTimer(deck) && deck.saidIn == std::optional(mascot().rawValue());
    }

    // ---- Key and file

    void setKey(QByteArray found)
    {
        key = std::move(found);
        keyState = Key::found;
        {
            std::lock_guard guard(keyLock);
            sharedKey = key;
        }
        w.setKeyReady(true);
        for (Deck& deck : waitingSaves)
            file.save(std::move(deck), key);
        waitingSaves.clear();
    }

    void askKey()
    {
        if (keyState == Key::asking || keyState == Key::making || keyState == Key::found)
            return;
        keyState = Key::asking;
        QPointer<QObject> alive(&context);
        s.keychain.read(keyService, keyAccount, [this, alive](platform::Keychain::Read read) {
            if (alive)
                keyAnswered(read);
        });
    }

    void keyAnswered(const platform::Keychain::Read& read)
    {
        using Status = platform::Keychain::Status;
        if (read.status == Status::unavailable) {
            // Locked, or no secret service yet: the file stays for the key that will come.
            keyState = Key::unavailable;
            waitingSaves.clear();
            keyRetry.start();
            if (started)
                afterKeptRead();
            return;
        }
        if (read.status == Status::found && read.secret.size() == SealedDeck::keyBytes) {
            setKey(read.secret);
            if (!keptRead) {
                file.read(key, &context, [this](std::optional<Deck> deck) {
                    keptRead = true;
                    w.installKept(std::move(deck));
                    afterKeptRead();
                });
            }
            return;
        }
        // No key, or one of another length: nothing can open the file any more.
        keyState = Key::absent;
        file.remove();
        keptRead = true;
        w.installKept(std::nullopt);
        if (!waitingSaves.isEmpty())
            makeKey();
        if (started)
            afterKeptRead();
    }

    void makeKey()
    {
        QByteArray made = SealedDeck::makeKey();
        if (made.isEmpty()) {
            waitingSaves.clear();
            return;
        }
        keyState = Key::making;
        QPointer<QObject> alive(&context);
        s.keychain.write(keyService, keyAccount, made, [this, alive, made](bool ok) {
            if (!alive)
                return;
            if (ok)
                return setKey(made);
            keyState = Key::unavailable;
            waitingSaves.clear();
            keyRetry.start();
        });
    }

    void save(Deck deck)
    {
        switch (keyState) {
        case Key::found: file.save(std::move(deck), key); return;
        case Key::asking:
        case Key::making: waitingSaves.append(std::move(deck)); return;
        case Key::absent:
            waitingSaves.append(std::move(deck));
            makeKey();
            return;
        case Key::unknown:
            waitingSaves.append(std::move(deck));
            askKey();
            return;
        case Key::unavailable: return;  // nothing written; the kept file stays as it was
        }
    }

    std::optional<Deck> readLazily()
    {
        QByteArray copy;
        {
            std::lock_guard guard(keyLock);
            copy = sharedKey;
        }
        if (copy.isEmpty())
            return std::nullopt;
        // A file that does not open is left for the start-up read, which removes it in order
        // with the saves.
        return SealedDeck::read(file.path(), copy).deck;
    }

    // ---- Schedule

    void afterKeptRead()
    {
        if (scheduled)
            return;
        scheduled = true;
        lookForNewApps();
        plan();
    }

    QStringList recentApps() const
    {
        if (!s.defaults.get(platform::keys::tracksApps) || !store)
            return {};
        QSet<QString> seen;
        QStringList apps;
        for (const DayPoint& day : store->lastDays(14))
            for (const auto& [app, seconds] : day.record().appSeconds)
                if (app != s.ownAppId && !seen.contains(app)) {
                    seen.insert(app);
                    apps.append(app);
                }
        return apps;
    }

    void lookForNewApps()
    {
        const QStringList apps = recentApps();
        if (apps.isEmpty())
            return;
        for (const QString& app : apps)
            looked.insert(app);
        inBackground<QSet<int>>(&context, [apps, key = s.appKey] { return buckets(apps, key); }, [this](QSet<int> found) { cameUp(found); });
    }

    void cameUp(const QSet<int>& found)
    {
        const auto deck = w.current();
        QSet<int> fresh = found;
        if (deck)
            fresh.subtract(deck->buckets);
        fresh.subtract(newBuckets);
        if (fresh.isEmpty())
            return;
        if (newBuckets.isEmpty())
            newSince = now();
        newBuckets.unite(fresh);
        plan();
    }

    void network(bool online)
    {
        if (!online) {
            if (!offlineSince) {
                offlineSince = now();
                plan();
            }
            return;
        }
        toldOffline = false;
        if (offlineSince) {
            offlineSince.reset();
            notBefore = now().addSecs(firstDeal);
            plan();
        }
    }

    std::optional<QDateTime> dueAt() const
    {
        const auto deck = w.current();
        QDateTime due = deck && currentForTimer(*deck) ? deck->dealt.addSecs(generalPeriod) : launched.addSecs(firstDeal);
        if (!newBuckets.isEmpty())
            due = std::min(due, std::max(lastAppsAsk.addSecs(appWait), newSince.addSecs(appGather)));
        if (notBefore)
            due = std::max(due, *notBefore);
        return due;
    }

    void plan()
    {
        timer.stop();
        planned.reset();
        if (!started || offlineSince)
            return;
        const auto due = dueAt();
        if (!due)
            return;
        const QDateTime at = std::max(*due, now().addSecs(lead));
        const qint64 ms = std::clamp<qint64>(now().msecsTo(at), 0, INT_MAX);
        planned = at;
        timer.start(static_cast<int>(ms));
    }

    void fire()
    {
        if (asking || offlineSince)
            return;
        if (keyState == Key::unavailable)
            askKey();
        if (keyState == Key::asking && !scheduled)
            return;  // the key's answer installs the kept deck and plans
        if (!s.friends.me()) {
            // Deals are signed: without a profile nothing is sent, nor planned until something plans again.
            timer.stop();
            planned.reset();
            return;
        }
        const QDateTime at = now();
        if (notBefore && at < *notBefore)
            return plan();
        const auto deck = w.current();
        const bool general = !deck || !currentToFire(*deck) || at >= deck->dealt.addSecs(generalPeriod);
        const bool apps = !newBuckets.isEmpty() && at >= lastAppsAsk.addSecs(appWait);
        if (!general && !apps)
            return plan();
        asking = true;
        ask(general, [this] {
            asking = false;
            plan();
        });
    }

    void refreshForMissingLines()
    {
        if (!started || askedForLanguage || asking)
            return;
        askedForLanguage = true;
        if (auto deck = w.deck()) {
            deck->build.clear();  // stale: the next firing deals a general deal
            w.install(std::move(*deck));
        }
        fire();
    }

    // ---- Exchanges

    void ask(bool general, std::function<void()> done)
    {
        const auto deck = w.current();
        const QSet<int> have = deck && matchesLanguage(*deck) ? deck->buckets : QSet<int>();
        const QSet<int> noted = newBuckets;
        const auto go = [this, general, have, done](QSet<int> wanted) {
            const QSet<int> pruneTo = wanted;
            wanted.subtract(have);
            const QList<int> asked = sortedFirst(wanted);
            deal(asked, general, [=, this](std::optional<Dealt> reply) {
                if (!reply)
                    return done();
                if (!asked.isEmpty())
                    lastAppsAsk = now();
                newBuckets.unite(wanted);
                newBuckets.subtract(reply->buckets);
                if (!newBuckets.isEmpty())
                    newSince = now();
                const QSet<int> lost = take(*reply, general ? std::optional(pruneTo) : std::nullopt);
                if (lost.isEmpty())
                    return done();
                QSet<int> rest;
                const QList<int> second = sortedFirst(lost, &rest);
                newBuckets.unite(rest);
                deal(second, false, [this, done](std::optional<Dealt> again) {
                    if (again)
                        take(*again, std::nullopt);
                    done();
                });
            });
        };
        if (!general)
            return go(noted);
        const QStringList apps = recentApps();
        inBackground<QSet<int>>(&context, [apps, key = s.appKey] { return buckets(apps, key); },
                                [noted, go](QSet<int> found) { go(noted + found); });
    }

    void deal(const QList<int>& asked, bool general, std::function<void(std::optional<Dealt>)> done)
    {
        QJsonArray bucketArray;
        for (int bucket : asked)
            bucketArray.append(bucket);
        QJsonObject body{{QStringLiteral("buckets"), bucketArray}, {QStringLiteral("general"), general}};
        if (const auto language = dealtLanguage())
            body.insert(QStringLiteral("lang"), *language);
        if (general)
            body.insert(QStringLiteral("said"), mascot().rawValue());
        QPointer<QObject> alive(&context);
        s.friends.answer(QStringLiteral("POST"), QStringLiteral("/v1/deck"), body, true,
                         [this, alive, done](Friends::Answer answer) {
                             if (!alive)
                                 return;
                             if (const auto* problem = std::get_if<Friends::Problem>(&answer)) {
                                 const bool offline = problem->reason == QLatin1StringView("offline");
                                 notBefore = now().addSecs(offline ? offlinePause : refusedPause);
                                 return done(std::nullopt);
                             }
                             QByteArray bytes = std::get<QByteArray>(std::move(answer));
                             inBackground<std::optional<Dealt>>(
                                 &context, [bytes] { return Dealt::fromJson(bytes); },
                                 [this, done](std::optional<Dealt> dealt) {
                                     if (dealt)
                                         notBefore.reset();
                                     else
                                         notBefore = now().addSecs(offlinePause);
                                     done(std::move(dealt));
                                 });
                         });
    }

    // Merges a reply into the deck, stores and saves it; returns the buckets the deck lost that
    // are still wanted.
    QSet<int> take(const Dealt& reply, const std::optional<QSet<int>>& wanted)
    {
        Deck deck;
        if (auto kept = w.deck()) {
            deck = std::move(*kept);
        } else {
            deck.version = reply.version;
            deck.appsVersion = reply.appsVersion;
            deck.dealt = distantPast();
            deck.build = build();
        }
        const auto lost = merge(deck, reply, wanted, now());
        if (!lost)
            return {};
        w.install(deck);
        save(std::move(deck));
        return *lost;
    }
};

Words::Words(const Services& services)
    : m_keyReady(false), m_live(new Live(*this, services), [](Live* live) { delete live; })
{
    m_readKept = [live = m_live.get()] { return live->readLazily(); };
    // A look-up on any thread may find a pool without lines; the refresh runs on the main thread.
    m_onMissing = [live = m_live.get()] {
        QMetaObject::invokeMethod(&live->context, [live] { live->refreshForMissingLines(); }, Qt::QueuedConnection);
    };
}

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

QString Words::defaultFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("deck.sealed"));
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

QSet<int> Words::buckets(const QStringList& appIds, const AppKey& appKey)
{
    QSet<int> found;
    if (!appKey)
        return found;
    for (const QString& id : appIds)
        if (const std::optional<QString> key = appKey(id))
            found.insert(bucket(*key));
    return found;
}

void Words::start(KeyStore& store)
{
    if (!m_live || m_live->started)
        return;
    Live& live = *m_live;
    live.started = true;
    live.store = &store;
    live.launched = live.now();
    QObject::connect(&live.s.reachability, &platform::Reachability::changed, &live.context,
                     [&live](bool online) { live.network(online); });
    if (!live.s.reachability.online())
        live.network(false);
    if (live.keyState == Live::Key::unknown || live.keyState == Live::Key::unavailable)
        live.askKey();
    else if (live.keptRead)
        live.afterKeptRead();
}

void Words::tryDeal()
{
    if (m_live && m_live->started)
        m_live->fire();
}

void Words::languageChanged()
{
    if (!m_live || !m_live->started)
        return;
    m_live->plan();
    m_live->fire();
}

void Words::inFront(const std::optional<QString>& appId)
{
    if (!m_live || !m_live->started || !appId || appId->isEmpty())
        return;
    Live& live = *m_live;
    if (*appId == live.s.ownAppId || !live.s.defaults.get(platform::keys::tracksApps))
        return;
    if (live.looked.contains(*appId))
        return;
    live.looked.insert(*appId);
    inBackground<QSet<int>>(&live.context, [id = *appId, key = live.s.appKey] { return buckets({id}, key); },
                            [&live](QSet<int> found) { live.cameUp(found); });
}

void Words::fire()
{
    if (m_live && m_live->started)
        m_live->fire();
}

bool Words::started() const { return m_live && m_live->started; }
bool Words::asking() const { return m_live && m_live->asking; }
std::optional<QDateTime> Words::plannedAt() const { return m_live ? m_live->planned : std::nullopt; }
std::optional<QDateTime> Words::notBefore() const { return m_live ? m_live->notBefore : std::nullopt; }
QSet<int> Words::newBuckets() const { return m_live ? m_live->newBuckets : QSet<int>(); }
std::optional<QDateTime> Words::offlineSince() const { return m_live ? m_live->offlineSince : std::nullopt; }
bool Words::toldOffline() const { return m_live && m_live->toldOffline; }

void Words::setToldOffline(bool told)
{
    if (m_live)
        m_live->toldOffline = told;
}
