#pragma once
// The wheel stage's model on a wallet held by the test server, through the real friends client.
#include "activity/KeyStore.h"
#include "economy-screen/WheelStageModel.h"
#include "economy/Inventory.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeAlarm.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeKeychain.h"
#include "platform/fake/FakeRandom.h"
#include "SpinClient.h"
#include "support/DelayedWork.h"
#include "support/TestServer.h"
#include "support/WaitUntil.h"
#include "support/WalletServer.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace spinrig {

inline const QByteArray token = "t0ken-of-ana";

struct Played {
    std::vector<Chime> chimes;
    std::vector<std::pair<MascotAct, std::optional<Rarity>>> acts;
    std::vector<size_t> clappers;  // the number of ticks of each
    int warmed = 0;
    int stopped = 0;
};

struct SpinRig {
    QTemporaryDir dir;
    platform::fake::FakeClock clock{QDateTime(QDate(2026, 3, 10), QTime(14, 20), QTimeZone::utc())};
    platform::Defaults defaults;
    platform::fake::FakeKeychain keychain;
    Translations translations{dir.path()};
    Words words;
    testsupport::TestServer server;
    testsupport::WalletServer wallets{server};
    platform::fake::FakeAlarms alarms{clock};
    SpinClient client{keychain, defaults, translations, words, clock, alarms};
    ServerLink& link = client.link;
    FriendsState& friends = client.friends;
    Inventory inventory{dir.filePath(QStringLiteral("collection.json")), clock, {.server = &client.wallet}};
    platform::fake::FakeRandom random;
    testsupport::DelayedWork work{clock};
    Played played;
    std::unique_ptr<WheelStageModel> model;

    // A wallet of `points` on the server, taken over here, and the stage made on it.
    explicit SpinRig(qint64 points, qint64 spinsSinceEpic = 0)
    {
        server.trust();
        defaults.set(platform::keys::language, QStringLiteral("en"));
        defaults.set(platform::keys::primaryHost, server.base());
        client.signIn(token);
        testsupport::WalletServer::Wallet wallet;
        wallet.points = points;
        wallet.spinsSinceEpic = spinsSinceEpic;
        wallet.paidThrough = QStringLiteral("2026-03-09");
        wallets.wallets.insert(token, wallet);
        sync();
        EXPECT_TRUE(inventory.serverBacked());
        model = std::make_unique<WheelStageModel>(WheelStageModel::Services{
            inventory, random, work.later(),
            {[this] { ++played.warmed; },
             [this](const std::vector<chime::Hit>& hits) { played.clappers.push_back(hits.size()); },
             [this] { ++played.stopped; }, [this](Chime chime, double) { played.chimes.push_back(chime); },
             [this](MascotAct act, std::optional<Rarity> glow) { played.acts.emplace_back(act, glow); }}});
    }
    void sync()
    {
        bool done = false;
        inventory.sync([&] { done = true; });
        ASSERT_TRUE(testsupport::waitUntil([&] { return done; }));
    }
    int spinRequests() const { return int(server.requests(QStringLiteral("/v1/spin")).size()); }
    // Presses Spin and waits for the server's answer to turn the wheel or refuse.
    void spinAndWait()
    {
        const int before = spinRequests();
        const double rotation = model->rotation();
        model->spin();
        ASSERT_TRUE(model->spinning());
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return spinRequests() > before && (model->rotation() != rotation || !model->spinning());
        }));
    }
    // The rarity of the slice the pointer rests on.
    Rarity underPointer() const
    {
        const auto slices = model->slices();
        const double onWheel = std::fmod(360 - std::fmod(model->rotation(), 360), 360);
        return slices[size_t(onWheel / (360.0 / double(slices.size())))];
    }
};

} // namespace spinrig
