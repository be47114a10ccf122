// The deck's dealing: its sealing key, its file, its deal schedule and the exchanges with the
// server. Everything here runs on the main thread; hashing and decoding go to the dealer's own
// thread pool and the file to its own worker, each handing back to the main thread.
#include "deck/DeckDealer.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "deck/SealedDeck.h"
#include "friends/FriendsState.h"
#include "friends/ProfileRecord.h"
#include "friends/ServerCall.h"
#include "friends/ServerLink.h"
#include "platform/AppAliases.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/Keychain.h"
#include "platform/Reachability.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>

#include <climits>
#include <shared_mutex>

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

} // namespace

struct DeckDealer::Dealing {
    using Deck = Words::Deck;
    using Dealt = Words::Dealt;
    enum class Key { unknown, asking, found, absent, unavailable, making };

    Dealing(Words& words, const Services& services) : w(words), s(services), file(services.file)
    {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::CoarseTimer);
        QObject::connect(&timer, &QTimer::timeout, &context, [this] {
            planned.reset();
            if (started)
                fire();
        });
        keyRetry.setSingleShot(true);
        keyRetry.setInterval(keyRetryMs);
        QObject::connect(&keyRetry, &QTimer::timeout, &context, [this] { askKey(); });
    }
    // Nothing on the pool outlives the dealing; what it handed back and is still queued goes
    // with `context`.
    ~Dealing() { pool.waitForDone(); }

    Words& w;
    Services s;
    QObject context;  // main-thread receiver of every answer; gone with the dealer
    QTimer timer;     // the one deal timer
    QTimer keyRetry;
    QThreadPool pool;  // hashing and decoding

    // The sealing key. Only a confirmed "not found" (or an item of another length) sets the
    // file aside and later makes a new key; "unavailable" touches neither and asks again.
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
    std::optional<KeyHistory> history;   // over `store`
    QDateTime launched;
    std::optional<QDateTime> planned;
    bool asking = false;
    std::optional<QDateTime> notBefore;
    QSet<int> newBuckets;
    QDateTime newSince = Words::distantPast();
    QDateTime lastAppsAsk = Words::distantPast();
    QSet<QString> looked;
    bool askedForLanguage = false;
    std::optional<QDateTime> offlineSince;
    bool toldOffline = false;

    DeckFile file;  // last: finishes its work before the rest goes

    // Runs `work` on the pool and hands its result to `then` on the main thread. The pool is
    // waited for before `context` goes, and a result still queued then goes with it.
    template <typename Result>
    void inBackground(std::function<Result()> work, std::function<void(Result)> then)
    {
        pool.start([work = std::move(work), then = std::move(then), context = &context]() mutable {
            Result result = work();
            QMetaObject::invokeMethod(
                context, [then = std::move(then), result = std::move(result)]() mutable { then(std::move(result)); },
                Qt::QueuedConnection);
        });
    }

    QDateTime now() const { return s.clock.now(); }
    Language mascot() const { return Language::mascot(s.defaults); }
    std::optional<QString> dealtLanguage() const
    {
        const Language language = mascot();
        return language.dealsMascot() ? std::optional(language.rawValue()) : std::nullopt;
    }
    bool matchesLanguage(const Deck& deck) const { return deck.language == dealtLanguage(); }
    bool currentForTimer(const Deck& deck) const { return deck.build == Words::build() && matchesLanguage(deck); }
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
                file.read(key, now().toSecsSinceEpoch(), &context, [this](std::optional<Deck> deck) {
                    keptRead = true;
                    w.installKept(std::move(deck));
                    afterKeptRead();
                });
            }
            return;
        }
        // No key, or one of another length: nothing can open the file any more. It is kept aside
        // all the same, should the old key come back.
        keyState = Key::absent;
        const QString why = read.status == Status::found
                                ? QStringLiteral("the kept key is not %1 bytes long").arg(SealedDeck::keyBytes)
                                : QStringLiteral("the keyring no longer holds its key");
        file.setAside(why, now().toSecsSinceEpoch());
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
        for (const DayPoint& day : history->lastDays(14))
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
        inBackground<QSet<int>>([apps, key = s.appKey] { return buckets(apps, key); }, [this](QSet<int> found) { cameUp(found); });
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
        if (!s.reachability.online())
            return network(false);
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
        inBackground<QSet<int>>([apps, key = s.appKey] { return buckets(apps, key); },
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
        auto* call = new ServerCall(s.link, {QStringLiteral("POST"), QStringLiteral("/v1/deck"), body, true}, &context);
        QObject::connect(call, &ServerCall::finished, &context, [this, done](const ServerCall::Answer& answer) {
            if (const auto* problem = std::get_if<ServerProblem>(&answer)) {
                const bool offline = problem->reason == QLatin1StringView("offline");
                notBefore = now().addSecs(offline ? offlinePause : refusedPause);
                return done(std::nullopt);
            }
            QByteArray bytes = std::get<QByteArray>(answer);
            inBackground<std::optional<Dealt>>([bytes] { return Dealt::fromJson(bytes); },
                                               [this, done](std::optional<Dealt> dealt) {
                                                   if (dealt)
                                                       notBefore.reset();
                                                   else
                                                       notBefore = now().addSecs(offlinePause);
                                                   done(std::move(dealt));
                                               });
        });
        call->start();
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
            deck.dealt = Words::distantPast();
            deck.build = Words::build();
        }
        const auto lost = Words::merge(deck, reply, wanted, now());
        if (!lost)
            return {};
        w.install(deck);
        save(std::move(deck));
        return *lost;
    }
};

// Look-ups on any thread read the kept deck lazily and ask for a refresh of missing lines; they
// reach the dealing only through this, which the dealer cuts, waiting for a read under way,
// before the dealing goes.
struct DeckDealer::Reach {
    std::shared_mutex lock;
    Dealing* dealing = nullptr;
};

DeckDealer::DeckDealer(Words& words, const Services& services)
    : m_words(words), m_dealing(std::make_unique<Dealing>(words, services)), m_reach(std::make_shared<Reach>())
{
    m_reach->dealing = m_dealing.get();
    // Deals are signed: a profile that comes to this computer may bring one that is due.
    QObject::connect(&services.friends, &FriendsState::profileArrived, &m_dealing->context, [this] { tryDeal(); });
    // The kept deck is read lazily only once its key is in memory.
    words.setKeyReady(false);
    words.setKeptReader([reach = m_reach]() -> std::optional<Words::Deck> {
        std::shared_lock guard(reach->lock);
        return reach->dealing ? reach->dealing->readLazily() : std::nullopt;
    });
    // A look-up on any thread may find a pool without lines; the refresh runs on the main thread.
    words.setMissingLines([reach = m_reach] {
        std::shared_lock guard(reach->lock);
        if (Dealing* dealing = reach->dealing)
            QMetaObject::invokeMethod(&dealing->context, [dealing] { dealing->refreshForMissingLines(); },
                                      Qt::QueuedConnection);
    });
}

DeckDealer::~DeckDealer()
{
    {
        std::unique_lock guard(m_reach->lock);
        m_reach->dealing = nullptr;
    }
    m_words.setMissingLines({});
    m_words.setKeptReader({});
}

QString DeckDealer::defaultFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("deck.sealed"));
}

QSet<int> DeckDealer::buckets(const QStringList& appIds, const AppKey& appKey)
{
    QSet<int> found;
    if (!appKey)
        return found;
    for (const QString& id : appIds)
        if (const std::optional<QString> key = appKey(id))
            found.insert(Words::bucket(*key));
    return found;
}

void DeckDealer::start(KeyStore& store)
{
    Dealing& d = *m_dealing;
    if (d.started)
        return;
    d.started = true;
    d.store = &store;
    d.history.emplace(store);
    d.launched = d.now();
    // The network's state is first asked when a deal is due: reading it can load the desktop's
    // network backend, which a start in the tray does not need. Changes are heard from then on.
    QObject::connect(&d.s.reachability, &platform::Reachability::changed, &d.context,
                     [&d](bool online) { d.network(online); });
    if (d.keyState == Dealing::Key::unknown && !d.keptRead && !QFileInfo::exists(d.file.path())) {
        // No deck kept, nothing to open: the keyring (and the secret service a first question may
        // start) is asked when a dealt deck is first saved.
        d.keptRead = true;
        d.w.installKept(std::nullopt);
        d.afterKeptRead();
    } else if (d.keyState == Dealing::Key::unknown || d.keyState == Dealing::Key::unavailable) {
        d.askKey();
    } else if (d.keptRead) {
        d.afterKeptRead();
    }
}

void DeckDealer::tryDeal()
{
    if (m_dealing->started)
        m_dealing->fire();
}

void DeckDealer::languageChanged()
{
    if (!m_dealing->started)
        return;
    m_dealing->plan();
    m_dealing->fire();
}

void DeckDealer::inFront(const std::optional<QString>& appId)
{
    Dealing& d = *m_dealing;
    if (!d.started || !appId || appId->isEmpty())
        return;
    if (*appId == d.s.ownAppId || !d.s.defaults.get(platform::keys::tracksApps))
        return;
    if (d.looked.contains(*appId))
        return;
    d.looked.insert(*appId);
    d.inBackground<QSet<int>>([id = *appId, key = d.s.appKey] { return buckets({id}, key); },
                              [&d](QSet<int> found) { d.cameUp(found); });
}

void DeckDealer::fire()
{
    if (m_dealing->started)
        m_dealing->fire();
}

bool DeckDealer::started() const { return m_dealing->started; }
bool DeckDealer::asking() const { return m_dealing->asking; }
std::optional<QDateTime> DeckDealer::plannedAt() const { return m_dealing->planned; }
std::optional<QDateTime> DeckDealer::notBefore() const { return m_dealing->notBefore; }
QSet<int> DeckDealer::newBuckets() const { return m_dealing->newBuckets; }
std::optional<QDateTime> DeckDealer::offlineSince() const { return m_dealing->offlineSince; }
bool DeckDealer::toldOffline() const { return m_dealing->toldOffline; }
void DeckDealer::setToldOffline(bool told) { m_dealing->toldOffline = told; }
