// The app core's queue delivering notices through the real D-Bus backend, on a private session bus
// (dbus-run-session) where the test serves org.freedesktop.Notifications itself.
#include "app/NotificationQueue.h"
#include "economy/Inventory.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeUserAccount.h"
#include "platform/linux/DBusNotifications.h"
#include "support/BusRoundTrip.h"
#include "support/NotificationServer.h"
#include "support/NudgeDeck.h"
#include "support/WaitUntil.h"
#include "ui/Palette.h"
#include "ui/Settings.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

using BusOutcome = platform::Notifications::Outcome;
using testsupport::waitUntil;

struct BusHost final : NotificationQueue::Host {
    Inventory& inventory;
    explicit BusHost(Inventory& worn) : inventory(worn) {}
    bool muted() const override { return false; }
    bool onCall() const override { return false; }
    bool resting() const override { return false; }
    bool stillMatters(const Nudge&, const QDateTime&, const QDateTime&) const override { return true; }
    bool notificationsDenied() const override { return false; }
    MascotState mascotNow() const override { return {}; }
    const Palette& palette() const override { return Palette::named(QStringLiteral("sunset")); }
    Shade shade() const override { return Shade::dark; }
    QList<Costume> costumes() const override { return Nudge::pictureCostumes(inventory.equipped()); }
};

class NoticesOnABus : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "needs a session bus: run under dbus-run-session";
        words.install(testsupport::nudgeDeck());
        inventory.setEquipped({{Costume::Slot::head, Costume::beanie}});
    }
    void TearDown() override { server.stop(); }

    // Sends a nudge once the spacing since the last one has passed, and waits for its outcome.
    std::optional<BusOutcome> deliver(const Nudge& nudge)
    {
        clock.advance(31min);
        std::optional<BusOutcome> outcome;
        queue.send(nudge, [&](BusOutcome o) { outcome = o; });
        if (!waitUntil([&] { return outcome.has_value(); }))
            return std::nullopt;
        return outcome;
    }
    // The tired table said only in these lines.
    void tiredSays(const QStringList& lines)
    {
        QHash<QString, QString> more;
        const Nudge::Keys keys = Nudge::keys(Nudge::Table::tired);
        for (std::size_t i = 0; i < keys.en.size(); ++i)
            more.insert(QString::fromLatin1(keys.en[i]), qsizetype(i) < lines.size() ? lines.at(qsizetype(i)) : QString());
        words.install(testsupport::nudgeDeck(more));
    }

    testsupport::NotificationServer server;
    platform::fake::FakeClock clock;
    platform::fake::FakeRandom random{{}, 0.0};
    platform::Defaults defaults;
    platform::fake::FakeUserAccount account{QStringLiteral("Ada"), QStringLiteral("ada")};
    Inventory inventory;
    Settings settings{defaults, account, inventory};
    Words words;
    Lines::WorkdayOnly workdayOnly;
    Nudge::Voice voice{{words, defaults, clock, random, workdayOnly}};
    BusHost host{inventory};
    platform::native::DBusNotifications desktop;
    Notifier notifier{desktop};
    NotificationQueue queue{host, clock, defaults, settings, notifier, voice};
};

} // namespace

TEST_F(NoticesOnABus, ABreakNudgeArrivesWithItsLineNameAndPictureAndReplacesItsKind)
{
    ASSERT_TRUE(server.serve());
    EXPECT_EQ(deliver(Nudge::BreakDue{1.2, 60}), BusOutcome::sent);
    ASSERT_EQ(server.calls.size(), 1);
    const auto& first = server.calls.first();
    EXPECT_EQ(first.summary, QStringLiteral("razare"));
    EXPECT_EQ(first.body, QStringLiteral("tired.0"));
    EXPECT_EQ(first.replaces, 0u);
    const QImage picture = testsupport::NotificationServer::picture(first.hints.value(QStringLiteral("image-data")));
    ASSERT_EQ(picture.size(), QSize(256, 256));
    const QColor accentSoft = Palette::named(QStringLiteral("sunset")).accentSoft.resolve(Shade::dark);
    EXPECT_EQ(picture.pixelColor(0, 0), accentSoft);
    EXPECT_EQ(picture.pixelColor(255, 255), accentSoft);
    EXPECT_NE(picture.pixelColor(128, 128), accentSoft);

    // The second of a kind takes the first one's place, with the next line of the table.
    EXPECT_EQ(deliver(Nudge::BreakDue{1.3, 65}), BusOutcome::sent);
    ASSERT_EQ(server.calls.size(), 2);
    EXPECT_EQ(server.calls.at(1).replaces, 42u);
    EXPECT_EQ(server.calls.at(1).body, QStringLiteral("tired.1"));
    // Another kind is a notification of its own.
    EXPECT_EQ(deliver(Nudge::Streak{7}), BusOutcome::sent);
    ASSERT_EQ(server.calls.size(), 3);
    EXPECT_EQ(server.calls.at(2).replaces, 0u);
    EXPECT_EQ(server.calls.at(2).body, QStringLiteral("milestone7.0"));
}

TEST_F(NoticesOnABus, ALineNeverTurnsIntoMarkup)
{
    const QString line = QStringLiteral("<b>x</b> & <a href='https://example.org'>{n}</a>");
    tiredSays({line});
    ASSERT_TRUE(server.serve());
    EXPECT_EQ(deliver(Nudge::BreakDue{1.2, 60}), BusOutcome::sent);
    ASSERT_EQ(server.calls.size(), 1);
    EXPECT_EQ(server.calls.first().body,
              QStringLiteral("&lt;b&gt;x&lt;/b&gt; &amp; &lt;a href='https://example.org'&gt;razare&lt;/a&gt;"));
    EXPECT_EQ(server.calls.first().summary, QStringLiteral("razare"));  // the summary is plain text

    // A server that shows bodies as plain text gets the line as it is.
    server.stop();
    testsupport::NotificationServer plain;
    plain.capabilities = {QStringLiteral("body")};
    ASSERT_TRUE(plain.serve());
    platform::native::DBusNotifications plainDesktop;
    Notifier plainNotifier{plainDesktop};
    NotificationQueue plainQueue{host, clock, defaults, settings, plainNotifier, voice};
    clock.advance(31min);
    std::optional<BusOutcome> outcome;
    plainQueue.send(Nudge::BreakDue{1.2, 60}, [&](BusOutcome o) { outcome = o; });
    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(*outcome, BusOutcome::sent);
    ASSERT_EQ(plain.calls.size(), 1);
    EXPECT_EQ(plain.calls.first().body, QStringLiteral("<b>x</b> & <a href='https://example.org'>razare</a>"));
    plain.stop();
}

TEST_F(NoticesOnABus, NoServerIsDeniedARefusalFailsAndABlankBodySendsNothing)
{
    EXPECT_EQ(deliver(Nudge::Eyes{}), BusOutcome::denied);

    ASSERT_TRUE(server.serve());
    server.refuseNext = true;
    EXPECT_EQ(deliver(Nudge::Eyes{}), BusOutcome::failed);
    EXPECT_TRUE(server.calls.isEmpty());

    tiredSays({QStringLiteral(" \t ")});
    EXPECT_EQ(deliver(Nudge::BreakDue{1.2, 60}), BusOutcome::failed);
    // A payout has words only from a deck: with the deck's lines gone, nothing is sent for it.
    QHash<QString, QString> none;
    for (const Nudge::Table table : {Nudge::Table::paidIn, Nudge::Table::withInterest})
        for (const char* key : Nudge::keys(table).en)
            none.insert(QString::fromLatin1(key), QString());
    words.install(testsupport::nudgeDeck(none));
    EXPECT_EQ(deliver(Nudge::Points{120, 5000}), BusOutcome::failed);
    ASSERT_TRUE(testsupport::busRoundTrip(QDBusConnection::sessionBus()));
    EXPECT_TRUE(server.calls.isEmpty());

    // The server is there all along: the next notice with words arrives.
    EXPECT_EQ(deliver(Nudge::Eyes{}), BusOutcome::sent);
    EXPECT_EQ(server.calls.size(), 1);
}

// No server, so no deck: a break and an eye reminder still reach the desktop's notification
// service with the mascot's picture, worded in the mascot's language.
TEST_F(NoticesOnABus, WithoutADeckBreakAndEyeRemindersArriveInEnglishAndGerman)
{
    words.install(std::nullopt);
    ASSERT_TRUE(server.serve());
    const QColor accentSoft = Palette::named(QStringLiteral("sunset")).accentSoft.resolve(Shade::dark);
    for (const Language language : {Language::english, Language::german}) {
        defaults.set(QStringLiteral("language"), language.rawValue());
        for (const Nudge& nudge : {Nudge(Nudge::BreakDue{1.2, 60}), Nudge(Nudge::Eyes{MascotState::Mood::typing})}) {
            const qsizetype before = server.calls.size();
            EXPECT_EQ(deliver(nudge), BusOutcome::sent);
            ASSERT_EQ(server.calls.size(), before + 1);
            const auto& call = server.calls.last();
            const std::string what = language.rawValue().toStdString() + ": " + call.body.toStdString();
            EXPECT_EQ(call.summary, QStringLiteral("razare"));
            EXPECT_FALSE(call.body.trimmed().isEmpty()) << what;
            EXPECT_FALSE(call.body.contains(u'{')) << what;
            // The line is one of the mascot's language's own: German is never the English line.
            const QStringList english = Words::builtInLines(
                nudge.is<Nudge::Eyes>() ? QStringLiteral("nudge.eyesTyping") : QStringLiteral("nudge.tired"), Language::english);
            if (language == Language::german && nudge.is<Nudge::Eyes>()) {
                EXPECT_FALSE(english.contains(call.body)) << what;
                EXPECT_TRUE(Words::builtInLines(QStringLiteral("nudge.eyesTyping"), Language::german).contains(call.body)
                            || Words::builtInLines(QStringLiteral("nudge.eyesCalm"), Language::german).contains(call.body))
                    << what;
            }
            const QImage picture = testsupport::NotificationServer::picture(call.hints.value(QStringLiteral("image-data")));
            ASSERT_EQ(picture.size(), QSize(256, 256)) << what;
            EXPECT_EQ(picture.pixelColor(0, 0), accentSoft);
            EXPECT_NE(picture.pixelColor(128, 128), accentSoft);
        }
    }
}
