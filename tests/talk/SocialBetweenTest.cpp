// The lines about what passed between the user and each friend: which cases open.
#include <gtest/gtest.h>

#include "SocialRig.h"

#include "economy/Gift.h"
#include "economy/Inventory.h"

using namespace std::chrono_literals;

namespace socialbetweentest {

using Sent = SocialTalk::Sent;
using Came = SocialTalk::Came;

struct Between : ::testing::Test, socialtest::SocialRig {
    Between()
    {
        ayla.id = QStringLiteral("a");
        ayla.since = double(clock.now().addDays(-30).toMSecsSinceEpoch());
        shared.friendList = {ayla};
    }
    QList<SocialTalk::Case> between(Talk::Tone tone = Talk::Tone::fresh)
    {
        SocialTalk::Gathered gathered(talk.mascot(), words);
        talk.between(gathered, shared, tone, clock.now());
        return gathered.cases;
    }
    QStringList keys(Talk::Tone tone = Talk::Tone::fresh) { return socialtest::caseKeys(between(tone)); }
    // `count` hellos (or gifts) to Ayla, sent `ago` before now, the newest first.
    void send(int count, std::chrono::seconds ago = 3600s, bool gift = false)
    {
        for (int i = 0; i < count; ++i) {
            Sent one{QStringLiteral("a"), clock.now().addSecs(-ago.count())};
            if (gift)
                one.costume = QStringLiteral("topHat");
            shared.sent.append(one);
        }
    }
    void receive(int count, std::chrono::seconds ago = 3600s, bool gift = false)
    {
        for (int i = 0; i < count; ++i) {
            Came one{QStringLiteral("a"), clock.now().addSecs(-ago.count())};
            if (gift)
                one.costume = QStringLiteral("scarf");
            shared.came.append(one);
        }
    }
    SocialTalk::Friend ayla{QStringLiteral("Ayla")};
    SocialTalk::Circle shared;
};

TEST_F(Between, TheBalanceOfHellos)
{
    struct Row {
        int mine, theirs;
        QStringList keys;
    };
    // Sent and received two days ago: no last-hello or visit cases in the way.
    const QList<Row> rows{
        {5, 1, {"between.youMore"}},  {5, 2, {}},  {0, 4, {"between.theyMore"}}, {1, 4, {"between.theyMore"}},
        {3, 4, {"between.even"}},     {3, 5, {}},  {0, 0, {"between.nothing"}},
    };
    for (const Row& row : rows) {
        shared.sent.clear();
        shared.came.clear();
        send(row.mine, 48h);
        receive(row.theirs, 48h);
        QStringList got = keys();
        got.removeAll(QStringLiteral("hello.onTheWay"));
        EXPECT_EQ(got, row.keys) << row.mine << " to " << row.theirs;
    }
    // The lines under their conditions: all four when nothing was sent back; two otherwise.
    shared.sent.clear();
    shared.came.clear();
    receive(4, 48h);
    EXPECT_EQ(between().first().lines.size(), 4);
    send(1, 48h);
    EXPECT_EQ(between().first().lines.size(), 2);
    // youMore: the hellos line from three hellos on, the seen line when nothing came back.
    shared.sent.clear();
    shared.came.clear();
    send(3, 48h);
    send(2, 48h, true);
    EXPECT_EQ(between().first().lines.size(), 4);
    shared.sent.first().seenAt = clock.now().addDays(-1);
    EXPECT_EQ(between().first().lines.size(), 5);
}

TEST_F(Between, NothingYetByTheFriendshipsAge)
{
    for (const auto& [days, opened] : {std::pair{2, false}, std::pair{3, true}}) {
        shared.friendList.first().since = double(clock.now().addDays(-days).toMSecsSinceEpoch());
        EXPECT_EQ(keys().contains("between.nothing"), opened) << days;
    }
    shared.friendList.first().since.reset();
    EXPECT_TRUE(keys().isEmpty());
}

TEST_F(Between, GiftsGivenAndReceived)
{
    send(1, 48h, true);
    QList<SocialTalk::Case> cases = between();
    ASSERT_TRUE(socialtest::caseKeys(cases).contains("gifts.given"));
    EXPECT_TRUE(cases[socialtest::caseKeys(cases).indexOf("gifts.given")].lines.first().startsWith("friends line 9f57"));
    send(1, 48h, true);
    cases = between();
    EXPECT_TRUE(cases[socialtest::caseKeys(cases).indexOf("gifts.given")].lines.first().startsWith("friends line 9f32: 2"));
    receive(1, 48h, true);
    EXPECT_FALSE(keys().contains("gifts.given"));

    // A costume from Ayla, worn or in the drawer; one from someone else is not hers.
    inventory.reveal(Costume::topHat, Inventory::Giver{QStringLiteral("a"), {}, {}, {}});
    inventory.reveal(Costume::scarf, Inventory::Giver{QStringLiteral("b"), {}, {}, {}});
    EXPECT_TRUE(keys().contains("gifts.drawer"));
    EXPECT_FALSE(keys().contains("gifts.worn"));
    inventory.wear(Costume::topHat, Costume::Slot::head);
    EXPECT_TRUE(keys().contains("gifts.worn"));
}

TEST_F(Between, TheLastThingSent)
{
    const auto after = [this](Sent last) {
        shared.sent = {std::move(last)};
        QStringList got = keys();
        got.removeAll(QStringLiteral("gifts.given"));
        return got;
    };
    const QDateTime now = clock.now();
    Sent seen{QStringLiteral("a"), now.addDays(-1)};
    seen.deliveredAt = seen.seenAt = now.addSecs(-7199);
    EXPECT_EQ(after(seen), QStringList{});
    seen.seenAt = now.addSecs(-7200);
    EXPECT_EQ(after(seen), QStringList{"hello.onRead"});
    receive(1, 60s);  // a visit after it was seen
    EXPECT_FALSE(after(seen).contains("hello.onRead"));
    shared.came.clear();

    Sent delivered{QStringLiteral("a"), now.addSecs(-3599)};
    delivered.deliveredAt = now.addSecs(-3500);
    EXPECT_EQ(after(delivered), QStringList{});
    delivered.at = now.addSecs(-3600);
    EXPECT_EQ(after(delivered), QStringList{"hello.unseen"});
    EXPECT_EQ(after(Sent{QStringLiteral("a"), now.addSecs(-1799)}), QStringList{});
    EXPECT_EQ(after(Sent{QStringLiteral("a"), now.addSecs(-1800)}), QStringList{"hello.onTheWay"});
}

TEST_F(Between, SilenceVisitsTodayAndTheLimit)
{
    // Ten days of friendship and seven of silence; nine days, or six of silence, say nothing.
    shared.friendList.first().since = double(clock.now().addDays(-10).toMSecsSinceEpoch());
    Sent old{QStringLiteral("a"), clock.now().addDays(-7)};
    old.seenAt = old.at;
    shared.sent = {old};
    receive(1, std::chrono::hours(24 * 8));
    EXPECT_TRUE(keys().contains("between.quiet"));
    shared.friendList.first().since = double(clock.now().addDays(-9).toMSecsSinceEpoch());
    EXPECT_FALSE(keys().contains("between.quiet"));
    shared.friendList.first().since = double(clock.now().addDays(-10).toMSecsSinceEpoch());
    shared.sent.first().at = clock.now().addDays(-6);
    EXPECT_FALSE(keys().contains("between.quiet"));

    // Ayla came by today and nothing was sent to her since.
    shared.sent.clear();
    shared.came.clear();
    receive(1, 600s);
    EXPECT_TRUE(keys().contains("between.cameToday"));
    send(1, 60s);
    shared.sent.first().seenAt = clock.now();
    EXPECT_FALSE(keys().contains("between.cameToday"));

    // Fifteen hellos today to one friend: near the limit, and a busy day; fourteen: neither limit.
    shared.sent.clear();
    shared.came.clear();
    send(14, 60s);
    EXPECT_FALSE(keys().contains("between.nearLimit"));
    EXPECT_EQ(keys().first(), "busyToday");
    send(1, 60s);
    EXPECT_TRUE(keys().contains("between.nearLimit"));

    EXPECT_FALSE(keys().contains("between.party"));
    EXPECT_TRUE(keys(Talk::Tone::party).contains("between.party"));
}

TEST_F(Between, FourHellosTodayAreNoBusyDay)
{
    send(4, 60s);
    send(3, 60s, true);
    EXPECT_FALSE(keys().contains("busyToday"));
    send(1, 60s);
    EXPECT_TRUE(keys().contains("busyToday"));
}

} // namespace socialbetweentest
