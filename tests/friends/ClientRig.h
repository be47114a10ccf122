#pragma once
// The friends client on a fake clock, with its account kept by the account side of a test server
// over HTTPS on loopback.
#include "economy/Inventory.h"
#include "friends/BearerToken.h"
#include "friends/Friends.h"
#include "games/Duels.h"
#include "mascot/MascotMemory.h"
#include "mascot/MascotNews.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeAlarm.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeKeychain.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeSession.h"
#include "platform/fake/FakeUserAccount.h"
#include "platform/fake/FakeWorkspace.h"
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

namespace friendstest {

using namespace std::chrono_literals;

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

// The desktop visit panel: each visit it was asked to show, open until the test ends it. Not ready
// until a test makes it so, so that the visits stay waiting where a test looks at something else.
struct PanelStandIn {
    struct Shown {
        Friends::Hello hello;
        std::optional<Friends::GiftOutcome> outcome;
        bool preview = false;
        bool shushed = false;
    };
    bool ready = false;
    QList<Shown> shown;
    std::function<void()> done;
    std::function<void()> previewDone;  // a preview's, kept apart from the visit under way
    QObject panel;

    QObject* show(const Friends::Hello& hello, std::optional<Friends::GiftOutcome> outcome, bool preview, bool shushed,
                  std::function<void()> over)
    {
        shown.append({hello, outcome, preview, shushed});
        (preview ? previewDone : done) = std::move(over);
        return &panel;
    }
    // The visit's time is over.
    void close() { std::exchange(done, {})(); }
    void closePreview() { std::exchange(previewDone, {})(); }
    QStringList ids() const
    {
        QStringList ids;
        for (const Shown& one : shown)
            ids.append(one.hello.id);
        return ids;
    }
};

// The wallet's way to the server through a friends client, as the app wires it.
inline WalletLink walletThrough(std::function<Friends*()> client)
{
    return {.ask =
                [client](const QString& method, const QString& path, const std::optional<QJsonObject>& body,
                         std::function<void(WalletLink::Answer)> done) {
                    client()->answer(method, path, body, true, [done](Friends::Answer answer) {
                        if (auto* reply = std::get_if<QByteArray>(&answer))
                            return done(*reply);
                        done(WalletLink::Problem{std::get<Friends::Problem>(answer).reason, {}, {}});
                    });
                },
            .joined = [client] { return client() && client()->me().has_value(); },
            .problem = [](const QString& reason) { return WalletLink::Problem{reason, {}, {}}; }};
}

struct ClientRig {
    QTemporaryDir dir;
    platform::Defaults defaults;
    platform::fake::FakeClock clock;
    platform::fake::FakeAlarms alarms{clock};
    platform::fake::FakeSession session;
    platform::fake::FakeKeychain keychain;
    platform::fake::FakeUserAccount account;
    Inventory inventory;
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
    PanelStandIn panel;
    SocialTalk talk{{clock, random, defaults, words, memory, settings, inventory}};
    int duelRefreshes = 0;
    std::unique_ptr<Friends> friends;
    std::unique_ptr<Duels> duels;

    ClientRig()
    {
        primary.trust();
        defaults.set(platform::keys::language, QStringLiteral("en"));
        defaults.set(platform::keys::primaryHost, primary.base());
    }

    // The client as the app makes it at start-up, from what the defaults and the keyring hold now.
    Friends& make()
    {
        friends = std::make_unique<Friends>(Friends::Services{.keychain = keychain, .defaults = defaults,
                                                              .translations = translations, .words = words,
                                                              .clock = clock});
        duels = std::make_unique<Duels>(*friends);
        friends->attach({.alarms = alarms, .session = session, .inventory = inventory, .settings = settings,
                         .appActive = [this] { return appActive; },
                         .refreshDuels = [this](std::function<void()> done) {
                             ++duelRefreshes;
                             duels->refresh(std::move(done));
                         },
                         .workspace = &workspace, .news = &news, .random = &random,
                         .visitorReady = [this] { return panel.ready; },
                         .showVisitor = [this](const Friends::Hello& hello, std::optional<Friends::GiftOutcome> outcome,
                                               bool preview, bool shushed, std::function<void()> done) {
                             return panel.show(hello, outcome, preview, shushed, std::move(done));
                         }});
        friends->setSocial(&talk);
        friends->setTransferTimeout(2s);
        settle();
        return *friends;
    }
    Friends& started()
    {
        make().start(&model);
        return *friends;
    }

    void holdToken(const QByteArray& token) { keychain.write(BearerToken::service, BearerToken::account, token, {}); }
    QByteArray heldToken() const { return keychain.secret(BearerToken::service, BearerToken::account); }

    // Moves the fake clock on a step at a time, firing the client's timers on the way; what a step
    // sends has its answer before the next step.
    void advance(std::chrono::milliseconds by, std::chrono::milliseconds step = 30s)
    {
        while (by > 0ms) {
            const auto now = std::min(by, step);
            const int before = int(primary.requests().size());
            alarms.advance(now);
            by -= now;
            testsupport::waitUntil([] { return false; }, 20ms);
            if (int(primary.requests().size()) != before)
                settle();
        }
        settle();
    }
    // Runs the events until nothing more comes: every request sent has had its answer.
    // Runs the events until the client has nothing in flight and sends nothing new for a while.
    // (A slow machine may take longer than that while over a handshake: the requests in flight
    // are waited for first.)
    void settle()
    {
        int seen = -1;
        while (seen != int(primary.requests().size()) || transferring()) {
            seen = int(primary.requests().size());
            testsupport::waitUntil([this] { return !transferring(); }, 20s);
            testsupport::waitUntil([] { return false; }, 150ms);
        }
    }
    bool transferring() const
    {
        if (!friends)
            return false;
        const QList<QNetworkReply*> replies = friends->findChildren<QNetworkReply*>();
        return std::any_of(replies.begin(), replies.end(), [](const QNetworkReply* r) { return !r->isFinished(); });
    }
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
