#pragma once
// The friends client on a fake clock, with its account kept by the account side of a test server
// over HTTPS on loopback.
#include "economy/WalletCall.h"
#include "friends/BearerToken.h"
#include "friends/DuelsRefresh.h"
#include "friends/FriendsClients.h"
#include "friends/FriendsModel.h"
#include "friends/FriendsState.h"
#include "friends/FriendsWallet.h"
#include "friends/GiftOutcome.h"
#include "friends/VisitorStage.h"
#include "games/Duels.h"
#include "mascot/MascotMemory.h"
#include "mascot/MascotNews.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeAlarm.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeKeychain.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeReachability.h"
#include "platform/fake/FakeSession.h"
#include "platform/fake/FakeUserAccount.h"
#include "platform/fake/FakeWorkspace.h"
#include "platform/linux/FileDefaults.h"
#include "support/AccountServer.h"
#include "support/FriendsServer.h"
#include "support/TestServer.h"
#include "support/WaitUntil.h"
#include "talk/SocialTalk.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/Settings.h"

#include <QNetworkReply>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

class Inventory;

namespace friendstest {

using namespace std::chrono_literals;

struct PanelStandIn;

// The app's model as the client reads it.
struct ModelStandIn final : FriendsModel {
    bool away = false;
    bool resting = false;
    bool call = false;
    std::optional<QDateTime> muted;
    double tired = 0;
    const KeyStore* days = nullptr;
    bool isAway() const override { return away; }
    std::optional<QDateTime> mutedUntil() const override { return muted; }
    double fatigue() const override { return tired; }
    bool isResting() const override { return resting; }
    bool onCall() const override { return call; }
    const KeyStore* store() const override { return days; }
};

// The wallet's server through whichever friends client a rig made last, as the app wires it; while
// `client` gives none, the wallet is offline and has not joined.
struct WalletThrough final : WalletServer {
    std::function<FriendsClients*()> client;
    explicit WalletThrough(std::function<FriendsClients*()> client) : client(std::move(client)) {}

    template <typename Call>
    WalletCall* via(QObject* maker, Call call) const
    {
        FriendsClients* now = client();
        if (!now)
            return WalletCall::failing(Problem{QStringLiteral("offline"), std::nullopt, {}}, maker);
        FriendsWallet wallet(now->link, now->state);
        return call(wallet);
    }
    bool joined() const override { return client() && client()->state.me().has_value(); }
    Problem problem(const QString& reason) const override
    {
        return client() ? FriendsWallet(client()->link, client()->state).problem(reason) : Problem{reason, {}, {}};
    }
    WalletCall* wallet(QObject* maker) override
    {
        return via(maker, [maker](auto& w) { return w.wallet(maker); });
    }
    WalletCall* open(const QJsonObject& body, QObject* maker) override
    {
        return via(maker, [&body, maker](auto& w) { return w.open(body, maker); });
    }
    WalletCall* payDays(const QJsonArray& days, QObject* maker) override
    {
        return via(maker, [&days, maker](auto& w) { return w.payDays(days, maker); });
    }
    WalletCall* payHour(const QJsonObject& today, QObject* maker) override
    {
        return via(maker, [&today, maker](auto& w) { return w.payHour(today, maker); });
    }
    WalletCall* prices(QObject* maker) override
    {
        return via(maker, [maker](auto& w) { return w.prices(maker); });
    }
    WalletCall* spin(QObject* maker) override { return via(maker, [maker](auto& w) { return w.spin(maker); }); }
    WalletCall* buy(const QString& item, QObject* maker) override
    {
        return via(maker, [&item, maker](auto& w) { return w.buy(item, maker); });
    }
    WalletCall* board(QObject* maker) override { return via(maker, [maker](auto& w) { return w.board(maker); }); }
    WalletCall* toss(double power, double dx, double dy, QObject* maker) override
    {
        return via(maker, [=](auto& w) { return w.toss(power, dx, dy, maker); });
    }
};

struct ClientRig {
    QTemporaryDir dir;
    // The settings in memory, or kept in a real settings file in `dir` as the app keeps them.
    enum class Kept { inMemory, onFile };
    std::unique_ptr<platform::Defaults> keptSettings;
    platform::Defaults& defaults;
    platform::fake::FakeClock clock;
    platform::fake::FakeAlarms alarms{clock};
    platform::fake::FakeSession session;
    platform::fake::FakeReachability network;
    platform::fake::FakeKeychain keychain;
    // A keyring the client uses in place of the fake, where a test sets one (the real Secret Service).
    platform::Keychain* keyring = nullptr;
    platform::fake::FakeUserAccount account;
    // The wallet reaches the server through the client once a rig sets `walletOnline`.
    bool walletOnline = false;
    WalletThrough walletThrough{[this] { return walletOnline ? friends.get() : nullptr; }};
    // Made in ClientRig.cpp, so that the tests that never look into the wallet are not rebuilt
    // with it.
    std::unique_ptr<Inventory> heldInventory;
    Inventory& inventory;
    Settings settings{defaults, account, inventory};
    Translations translations{dir.path()};  // no tables: English
    Words words;
    testsupport::TestServer primary;
    testsupport::AccountServer server{primary};
    testsupport::FriendsServer social{primary, server, [this] { return clock.now(); }};
    ModelStandIn model;
    bool appActive = true;
    platform::fake::FakeRandom random;
    MascotMemory memory{clock, defaults};
    MascotNews news{clock, defaults, random};
    platform::fake::FakeWorkspace workspace;
    // Made in ClientRig.cpp with what it shows, so that a test that does not look at it is not
    // rebuilt with the records of a visit (PanelStandIn.h).
    std::unique_ptr<PanelStandIn> heldPanel;
    PanelStandIn& panel;
    SocialTalk talk{{.clock = clock, .random = random, .defaults = defaults, .words = words,
                     .memory = memory, .settings = settings, .inventory = inventory,
                     .circle = [] { return SocialTalk::Circle{}; },
                     .versions = [] { return SocialTalk::Versions{}; }}};
    int duelRefreshes = 0;
    // The duels as the app hands them to the client, counting each fetch the client asks for.
    struct DuelsCounted final : DuelsRefresh {
        ClientRig& rig;
        explicit DuelsCounted(ClientRig& rig) : rig(rig) {}
        void refreshDuels(std::function<void()> done) override
        {
            ++rig.duelRefreshes;
            rig.duels->refresh(std::move(done));
        }
    } duelsCounted{*this};
    // The desktop visit panel as the client sees it.
    struct StageStandIn final : VisitorStage {
        PanelStandIn& panel;
        explicit StageStandIn(PanelStandIn& panel) : panel(panel) {}
        bool ready() const override;
        bool show(const friendsrecords::Hello& hello, std::optional<friendsrecords::GiftOutcome> outcome, bool preview,
                  bool shushed, std::function<void()> done) override;
    } stage{panel};
    std::unique_ptr<ServerLink> link;
    std::unique_ptr<FriendsState> state;
    std::unique_ptr<Duels> duels;
    std::unique_ptr<FriendFinds> finds;
    std::unique_ptr<FriendsClients> friends;
    // How many clients make() has made: a new one may sit where the last one did, so what holds
    // on to a client's parts keys on this rather than on its address.
    int made = 0;

    explicit ClientRig(Kept kept = Kept::inMemory);
    ~ClientRig();

    QString settingsFile() const { return dir.filePath(QStringLiteral("defaults.json")); }

    // The client as the app makes it at start-up, from what the defaults and the keyring hold now.
    FriendsClients& make()
    {
        friends.reset();
        finds.reset();
        duels.reset();
        state.reset();
        link.reset();
        platform::Keychain& keychain = keyring ? *keyring : static_cast<platform::Keychain&>(this->keychain);
        link = std::make_unique<ServerLink>(ServerLink::Services{.keychain = keychain, .defaults = defaults,
                                                                 .translations = translations, .words = words,
                                                                 .clock = clock, .alarms = alarms});
        state = std::make_unique<FriendsState>(
            *link, FriendsState::Services{.defaults = defaults, .clock = clock, .keychain = keychain, .alarms = alarms});
        duels = std::make_unique<Duels>(*link, *state);
        finds = std::make_unique<FriendFinds>(*link, inventory);
        friends = std::make_unique<FriendsClients>(
            *link, *state, *finds,
            FriendsClients::Services{.defaults = defaults, .keychain = keychain, .clock = clock,
                                     .translations = translations, .words = words, .session = session,
                                     .inventory = inventory, .settings = settings,
                                     .appActive = [this] { return appActive; }, .duels = &duelsCounted,
                                     .stage = &stage, .workspace = &workspace, .news = &news, .random = &random,
                                     .network = &network});
        QObject::connect(&friends->finds, &FriendFinds::caughtPaid, &friends->finds,
                         [this](const QString& nickname) { talk.caught(nickname); });
        link->setTransferTimeout(2s);
        ++made;
        settle();
        return *friends;
    }
    FriendsClients& started()
    {
        make().upkeep.start(&model);
        return *friends;
    }

    void holdToken(const QByteArray& token) { keychain.write(BearerToken::service, BearerToken::account, token, {}); }
    QByteArray heldToken() const { return keychain.secret(BearerToken::service, BearerToken::account); }

    // Moves the fake clock on a step at a time, firing the client's timers on the way; what a step
    // sends has its answer before the next step.
    void advance(std::chrono::milliseconds by, std::chrono::milliseconds step = 30s)
    {
        do {
            const auto now = std::min(by, step);
            if (now > 0ms)
                alarms.advance(now);
            by -= now;
            settle();
        } while (by > 0ms);
    }
    // Runs the events until every exchange is over: the clients have no request in flight and the
    // channel nothing it waits for, the server no exchange open, and a few more turns of the loop
    // bring nothing new (what an answer queues for later sends too).
    void settle()
    {
        int quiet = 0;
        qsizetype seen = -1;
        while (quiet < 3) {
            if (!testsupport::waitUntil([this] { return !busy(); }, 20s)) {
                ADD_FAILURE() << "the exchanges did not end";
                return;
            }
            testsupport::runQueued();
            const qsizetype now = primary.requestCount() + primary.liveFrames().size();
            quiet = !busy() && now == seen ? quiet + 1 : 0;
            seen = now;
        }
    }
    bool busy() const
    {
        if (primary.openExchanges() > 0)
            return true;
        QList<const ServerLink*> links = peers;
        links.append(link.get());
        return std::any_of(links.cbegin(), links.cend(), [this](const ServerLink* one) {
            return one && (one->requestsInFlight() > 0 || (!channelHeld() && one->liveAwaited() > 0));
        });
    }
    // The server holds the channel's answers back on purpose (a stalled upgrade, unanswered pings,
    // held or scripted replies): what the channel waits for then is not under way.
    bool channelHeld() const
    {
        const testsupport::TestServer::Live& live = primary.live;
        return live.upgrades == testsupport::TestServer::Live::Upgrade::stall || !live.answerPings || live.holdReplies
            || bool(live.replyWith);
    }
    // Other computers' clients on the same server, whose exchanges settle() waits for too while
    // they are listed.
    QList<const ServerLink*> peers;
    int sent(const QString& path) const { return int(primary.requests(path).size()); }
    int sent(const QByteArray& method, const QString& path) const
    {
        const auto requests = primary.requests(path);
        return int(std::count_if(requests.cbegin(), requests.cend(),
                                 [&](const auto& request) { return request.method == method; }));
    }
    QJsonObject lastBody(const QString& path) const { return primary.requests(path).last().json(); }
};

} // namespace friendstest
