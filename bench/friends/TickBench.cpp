// One turn of the friends client's 30-second tick for a joined user with 200 friends when nothing
// is due (target: under 50 µs): the tick only weighs its rules and starts nothing.
#include "friends/FriendsClients.h"
#include "friends/FriendsModel.h"
#include "friends/FriendsState.h"
#include "friends/PersonRecord.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeAlarm.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeKeychain.h"
#include "platform/fake/FakeSession.h"
#include "platform/fake/FakeUserAccount.h"
#include "support/HeldWallet.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/Settings.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct NotAway final : FriendsModel {
    bool isAway() const override { return false; }
    std::optional<QDateTime> mutedUntil() const override { return std::nullopt; }
};

void BM_TickWithNothingDue(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    platform::Defaults defaults;
    platform::fake::FakeClock clock;
    platform::fake::FakeAlarms alarms{clock};
    platform::fake::FakeSession session;
    platform::fake::FakeKeychain keychain;
    platform::fake::FakeUserAccount account;
    testsupport::HeldWallet heldWallet;
    Inventory& inventory = *heldWallet;
    Settings settings{defaults, account, inventory};
    Translations translations{dir.path()};
    Words words;
    NotAway model;
    // Quiet hours that are not on now, so the tick weighs them too.
    defaults.set(platform::keys::friendsQuietStart, 1320);
    defaults.set(platform::keys::friendsQuietEnd, 420);
    ServerLink link({.keychain = keychain, .defaults = defaults, .translations = translations, .words = words,
                     .clock = clock, .alarms = alarms});
    FriendsState saved(link, {.defaults = defaults, .clock = clock, .keychain = keychain, .alarms = alarms});
    FriendFinds finds(link, inventory);
    FriendsClients friends(link, saved, finds,
                           {.defaults = defaults, .keychain = keychain, .clock = clock, .translations = translations,
                            .words = words, .session = session, .inventory = inventory, .settings = settings,
                            .appActive = [] { return true; }});
    friendsrecords::Profile me;
    me.id = QStringLiteral("p0");
    me.nickname = QStringLiteral("ana");
    friends.state.setMe(me);
    QList<friendsrecords::Person> many;
    for (int i = 0; i < 200; ++i) {
        friendsrecords::Person person;
        person.id = QStringLiteral("p%1").arg(i + 1);
        person.nickname = QStringLiteral("friend %1").arg(i);
        many.append(person);
    }
    friends.state.setFriends(many);
    friends.upkeep.start(&model);
    friends.upkeep.tick();  // the wallet synced and the inbox asked: nothing is due for a while after
    QCoreApplication::processEvents();
    for (auto _ : state)
        friends.upkeep.tick();
}
BENCHMARK(BM_TickWithNothingDue)->Unit(benchmark::kMicrosecond);

} // namespace
