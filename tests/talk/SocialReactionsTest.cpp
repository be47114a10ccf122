// Quick reactions to the user's doings in the friends layer: which lines each offers.
#include <gtest/gtest.h>

#include "SocialRig.h"

#include "catalog/Costume.h"

using namespace std::chrono_literals;

namespace socialreactionstest {

using Rig = socialtest::SocialRig;

// Every line a reaction offers, each said in turn so that the next draw leaves it out.
QStringList offered(Rig& rig, const std::function<void()>& start)
{
    QStringList lines;
    for (int i = 0; i < 40; ++i) {
        start();
        if (!rig.talk.pending())
            break;
        const SocialTalk::Pending pending = *rig.talk.pending();
        lines.append(pending.line);
        rig.talk.say(SocialTalk::Ready{pending.line, std::nullopt, true, 1.0, pending.key});
        rig.clock.advance(1h);
    }
    return lines;
}

SocialTalk::Friend ayla(std::optional<SocialTalk::Shared> shared = {})
{
    SocialTalk::Friend one{QStringLiteral("Ayla"), std::move(shared)};
    one.id = QStringLiteral("f1");
    return one;
}

struct Reactions : ::testing::Test, Rig {};

TEST_F(Reactions, ALookAtAFriendsDayAnHourApart)
{
    const auto sayIt = [this] { talk.say(*talk.ready(history, Talk::Tone::fresh, clock.now())); };
    talk.lookedAt(ayla(), &history);
    ASSERT_TRUE(talk.pending());
    EXPECT_EQ(talk.pending()->key, "look");
    sayIt();
    clock.advance(3599s);
    talk.lookedAt(ayla(), &history);
    EXPECT_FALSE(talk.pending());
    clock.advance(1s);
    talk.lookedAt(ayla(), &history);
    ASSERT_TRUE(talk.pending());
    sayIt();
    // Another friend's day counts apart.
    clock.advance(480s);
    SocialTalk::Friend other = ayla();
    other.id = QStringLiteral("f2");
    talk.lookedAt(other, &history);
    EXPECT_TRUE(talk.pending());
}

TEST(ReactionLines, WhatALookOffers)
{
    // Each case on a rig of its own: the user's keys today and the kinds the user shows.
    const auto count = [](std::optional<SocialTalk::Shared> shared, QSet<QString> shown, qint64 myKeys) {
        Rig rig;
        rig.circle.shown = std::move(shown);
        KeyMonitor::Press press;
        press.date = rig.clock.now().toMSecsSinceEpoch();
        rig.store.record(std::vector<KeyMonitor::Press>(std::size_t(myKeys), press), rig.clock.now());
        if (shared && shared->at)
            shared->at = double(rig.clock.now().addDays(-qint64(*shared->at)).toMSecsSinceEpoch());
        return offered(rig, [&] { rig.talk.lookedAt(ayla(shared), &rig.history); }).size();
    };
    SocialTalk::Shared best;
    best.wpmBest = 90;
    EXPECT_EQ(count(std::nullopt, {}, 0), 4);
    EXPECT_EQ(count(best, {QStringLiteral("keys")}, 0), 3);
    // `at` here: how many days ago they sent.
    const auto sentAgo = [](qint64 keys, qint64 streak, int days) {
        SocialTalk::Shared shared;
        shared.keys = keys;
        shared.streak = streak;
        shared.at = days;
        return shared;
    };
    EXPECT_EQ(count(sentAgo(5, 1, 0), {}, 5), 3);  // equal keys: the two lines and the first day
    EXPECT_EQ(count(sentAgo(9, 2, 0), {}, 5), 4);  // they typed more
    EXPECT_EQ(count(sentAgo(2, 2, 0), {}, 5), 4);  // the user typed more
    EXPECT_EQ(count(sentAgo(9, 2, 1), {}, 5), 2);  // yesterday's: no comparison
    EXPECT_EQ(count(sentAgo(9, 2, 2), {}, 5), 3);  // two days old
}

TEST(ReactionLines, TheyTypedMoreInTurkish)
{
    Rig rig(Language::turkish);
    KeyMonitor::Press press;
    press.date = rig.clock.now().toMSecsSinceEpoch();
    rig.store.record({press}, rig.clock.now());
    SocialTalk::Shared shared;
    shared.keys = 1200;
    shared.at = double(rig.clock.now().toMSecsSinceEpoch());
    const QStringList lines = offered(rig, [&] { rig.talk.lookedAt(ayla(shared), &rig.history); });
    EXPECT_TRUE(lines.contains(QStringLiteral("arkadaş satırı ad69: ayla'yı mı 1.200"))) << lines.join('\n').toStdString();
}

TEST(ReactionLines, SentPoolsByTheDaysCount)
{
    const auto pool = [](qint64 count) {
        Rig rig;
        QStringList keys;
        for (const QString& line : offered(rig, [&] { rig.talk.sent(ayla(), std::nullopt, count); }))
            keys.append(line.mid(13, 4));
        keys.sort();
        return keys;
    };
    EXPECT_EQ(pool(1), (QStringList{"652b", "99ed", "c39c"}));
    EXPECT_EQ(pool(4), (QStringList{"652b", "99ed", "c39c"}));
    EXPECT_EQ(pool(5), (QStringList{"bc8c", "d045"}));
    EXPECT_EQ(pool(14), (QStringList{"bc8c", "d045"}));
    EXPECT_EQ(pool(15), (QStringList{"227d", "4c05"}));

    Rig rig;
    const QStringList gift = offered(rig, [&] { rig.talk.sent(ayla(), Costume(Costume::topHat), 99); });
    EXPECT_EQ(gift.size(), 3);
    EXPECT_TRUE(gift.contains(QStringLiteral("friends line d155: top hat ayla's")));
}

TEST(ReactionLines, RefusalsByReason)
{
    const auto count = [](const char* reason, bool gift) {
        Rig rig;
        return offered(rig, [&] { rig.talk.refused(QString::fromLatin1(reason), ayla(), gift); }).size();
    };
    EXPECT_EQ(count("limit", false), 5);
    EXPECT_EQ(count("limit", true), 4);
    EXPECT_EQ(count("points", false), 2);
    EXPECT_EQ(count("offline", false), 0);
    EXPECT_EQ(count("LIMIT", false), 0);

    Rig rig(Language::turkish);
    const QStringList turkish = offered(rig, [&] { rig.talk.refused(QStringLiteral("limit"), ayla(), false); });
    EXPECT_TRUE(turkish.contains(QStringLiteral("ayla iyi. selamlarını aldı. hepsini")));
}

TEST(ReactionLines, AChangedChoiceOfSharedNumbers)
{
    const QSet<QString> all{"keys", "active", "streak", "week", "peak", "speed", "app", "collection", "online", "coins"};
    const auto count = [](QSet<QString> before, QSet<QString> after) {
        Rig rig;
        return offered(rig, [&] { rig.talk.shareChanged(before, after); }).size();
    };
    EXPECT_EQ(count({"keys"}, {}), 2);
    EXPECT_EQ(count({"keys", "streak"}, {}), 3);
    EXPECT_EQ(count(all - QSet<QString>{"coins"}, all), 2);
    EXPECT_EQ(count({}, {"keys"}), 4);
    EXPECT_EQ(count({"keys"}, {"keys", "week"}), 1);
    EXPECT_EQ(count({"keys", "week"}, {"keys"}), 1);
    EXPECT_EQ(count({"keys", "streak"}, {"keys"}), 2);
    EXPECT_EQ(count({"keys"}, {"keys"}), 0);

    Rig rig;
    EXPECT_EQ(rig.talk.shown(QStringLiteral("streak"), false), "your streak");
    rig.speak(Language::turkish);
    EXPECT_EQ(rig.talk.shown(QStringLiteral("streak"), true), "serini");
    EXPECT_EQ(rig.talk.shown(QStringLiteral("coins"), true), "puanını");
    EXPECT_EQ(rig.talk.shown(QStringLiteral("coins"), false), "puanın");
    EXPECT_EQ(rig.talk.shown(QStringLiteral("nonsense"), false), "");
}

} // namespace socialreactionstest
