// The talk about friends: when a line may come, how one is drawn, what saying it keeps, the
// queued reactions, the kept state and the lines about the app's own version.
#include "talk/ChatLine.h"
#include "text/Fmt.h"
#include "support/WriteFile.h"

#include <gtest/gtest.h>

#include "SocialRig.h"

using namespace std::chrono_literals;
using Family = SocialTalk::Family;
using Tone = Talk::Tone;

namespace socialtalktest {

struct Social : ::testing::Test, socialtest::SocialRig {
    std::optional<SocialTalk::Ready> ready(Tone tone = Tone::fresh) { return talk.ready(history, tone, clock.now()); }
    // Queues a reaction whose only line is `line`.
    void react(const QString& key, double window, const QString& line)
    {
        talk.react(key, window, [&line](SocialTalk::Gathered& gathered) {
            gathered(Phrase::literal(line), QString());
        });
    }
    static SocialTalk::Case one(Family family, const char* key, double weight, QStringList lines)
    {
        return SocialTalk::Case{family, QString::fromLatin1(key), weight, std::move(lines)};
    }
};

const QStringList devLines{"dev build, no number yet", "a dev build. fresh from the oven",
                           "new versions bring new tricks", "I get updated now and then",
                           "every update is a little haircut", "my makers keep tinkering", "all up to date here"};

TEST_F(Social, VersionLinesForADevBuildAndForAWaitingUpdate)
{
    EXPECT_EQ(talk.gather(history, Tone::fresh, clock.now()),
              QList<SocialTalk::Case>{one(Family::around, "version", 0.6, devLines)});

    versions = {QStringLiteral("2.3"), QStringLiteral("2.4")};
    const QList<SocialTalk::Case> cases = talk.gather(history, Tone::fresh, clock.now());
    EXPECT_EQ(cases, (QList<SocialTalk::Case>{
                         one(Family::around, "version", 0.6,
                             {"running version 2.3", "version 2.3, and it suits me", "2.3 is the version today",
                              "new versions bring new tricks", "I get updated now and then",
                              "every update is a little haircut", "my makers keep tinkering"}),
                         one(Family::around, "update", 1.5,
                             {"version 2.4 is waiting for you", "an update is ready", "2.4 is out. shall we?"})}));
    // Within the family the update weighs 1.5 against 0.6: a draw past the version's share takes it.
    random = platform::fake::FakeRandom({0.0, 0.71, 0.0});
    const auto drawn = SocialTalk::choose(cases, {}, {}, random);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->key, "update");
    EXPECT_EQ(drawn->family, Family::around);

    // In Turkish, the Turkish texts; with a deck that lacks them, no line and nothing to say.
    speak(Language::turkish);
    EXPECT_EQ(talk.gather(history, Tone::fresh, clock.now()).last().lines.first(), "2.4 sürümü seni bekliyor");
    Words::Deck empty;
    empty.build = Words::build();
    words.install(empty);
    EXPECT_EQ(ready(), std::nullopt);
}

TEST_F(Social, AQueuedReactionComesFirstWithinItsWindowEvenWhenWrecked)
{
    react(QStringLiteral("refused"), 180, QStringLiteral("they said no, and that's fine"));
    ASSERT_TRUE(talk.pending());
    clock.advance(100s);
    auto got = ready(Tone::wrecked);
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->reaction);
    EXPECT_EQ(got->family, std::nullopt);
    EXPECT_EQ(got->key, "refused");
    EXPECT_EQ(got->line, "they said no, and that's fine");
    EXPECT_TRUE(talk.pending());  // stays until said

    clock.advance(80s);  // 180 s: too late
    EXPECT_EQ(ready(Tone::wrecked), std::nullopt);
    EXPECT_FALSE(talk.pending());
    got = ready();
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->reaction);
    EXPECT_EQ(got->key, "version");
}

TEST_F(Social, OneLineEveryTwoHoursAndNoneWhenWrecked)
{
    EXPECT_EQ(ready(Tone::wrecked), std::nullopt);
    auto got = ready();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->weight, 1.0);
    talk.say(*got);
    EXPECT_EQ(talk.saved().lastSaid, clock.now());
    clock.advance(7199s);
    EXPECT_EQ(ready(), std::nullopt);
    clock.advance(1s);
    got = ready();
    ASSERT_TRUE(got);
    EXPECT_NE(got->line, talk.saved().said.last());  // the line said is not offered again

    circle.friends = 0;  // lines still come, at half the weight
    EXPECT_EQ(ready()->weight, 0.5);
    // Once the user has left the circle, the lines for one who left come (the version lines, of the
    // family said last, stand aside).
    circle.left = true;
    ASSERT_TRUE(ready());
    EXPECT_EQ(ready()->family, Family::left);
}

TEST_F(Social, LinesSaidByEitherMemoryAreDroppedAndEmptyCasesLeft)
{
    SocialTalk::Saved saved;
    saved.said = {"a"};
    const QList<SocialTalk::Case> cases{one(Family::stats, "s", 1, {"a", "b"}), one(Family::age, "g", 1, {"c"})};
    // Only "b" is left: "a" was said here, "c" by the mascot elsewhere.
    for (const double unit : {0.0, 0.5, 0.99}) {
        random = platform::fake::FakeRandom({}, unit);
        EXPECT_EQ(SocialTalk::choose(cases, saved, {"c"}, random)->line, "b");
    }
    EXPECT_EQ(SocialTalk::choose(cases, saved, {"b", "c"}, random), std::nullopt);
}

TEST_F(Social, TheLastFamilyStandsAsideOnlyWhileAnotherHasCases)
{
    SocialTalk::Saved saved;
    saved.lastFamily = Family::stats;
    const SocialTalk::Case stats = one(Family::stats, "s", 1, {"typed more than ana"});
    const SocialTalk::Case age = one(Family::age, "g", 1, {"a year with ana"});
    random = platform::fake::FakeRandom({}, 0.0);  // would take the first family, stats
    EXPECT_EQ(SocialTalk::choose({stats, age}, saved, {}, random)->family, Family::age);
    EXPECT_EQ(SocialTalk::choose({stats}, saved, {}, random)->family, Family::stats);
    // A family whose lines were all said has no cases: stats stays the only one.
    saved.said = {"a year with ana"};
    EXPECT_EQ(SocialTalk::choose({stats, age}, saved, {}, random)->family, Family::stats);
}

TEST_F(Social, KeysSaidLatelyArePassedOverUnlessNothingElseIsLeft)
{
    SocialTalk::Saved saved;
    saved.recent = {"streak.ahead"};
    const SocialTalk::Case ahead = one(Family::stats, "streak.ahead", 5, {"ahead"});
    const SocialTalk::Case same = one(Family::stats, "peak.same", 1, {"same"});
    random = platform::fake::FakeRandom({}, 0.0);
    EXPECT_EQ(SocialTalk::choose({ahead, same}, saved, {}, random)->key, "peak.same");
    saved.recent = {"streak.ahead", "peak.same"};
    EXPECT_EQ(SocialTalk::choose({ahead, same}, saved, {}, random)->key, "streak.ahead");
}

TEST_F(Social, PickDrawsByWeightAndNeverAZeroWeightWhileAnotherCounts)
{
    using Items = QList<std::pair<int, double>>;
    for (const double unit : {0.0, 0.5, 0.999}) {
        random = platform::fake::FakeRandom({}, unit);
        EXPECT_EQ(SocialTalk::pick(Items{{1, 0}, {2, 0}}, random), 1) << unit;
        EXPECT_EQ(SocialTalk::pick(Items{{1, 0}, {2, 2}}, random), 2) << unit;
        EXPECT_EQ(SocialTalk::pick(Items{{1, -1}, {2, 2}, {3, 0}}, random), 2) << unit;
    }
    random = platform::fake::FakeRandom({0.24, 0.26});
    EXPECT_EQ(SocialTalk::pick(Items{{1, 1}, {2, 3}}, random), 1);
    EXPECT_EQ(SocialTalk::pick(Items{{1, 1}, {2, 3}}, random), 2);
    EXPECT_EQ(SocialTalk::pick(Items{}, random), std::nullopt);
}

TEST_F(Social, SayingKeepsTheNewestKeysAndLinesEachOnce)
{
    for (int i = 0; i < 170; ++i) {
        clock.advance(2h);
        talk.say(SocialTalk::Ready{QStringLiteral("line %1").arg(i), Family::age, false, 1.0, QStringLiteral("k%1").arg(i)});
    }
    EXPECT_EQ(talk.saved().recent, (QStringList{"k164", "k165", "k166", "k167", "k168", "k169"}));
    EXPECT_EQ(talk.saved().said.size(), 160);
    EXPECT_EQ(talk.saved().said.first(), "line 10");
    talk.say(SocialTalk::Ready{QStringLiteral("line 10"), Family::age, false, 1.0, QStringLiteral("k165")});
    EXPECT_EQ(talk.saved().recent, (QStringList{"k164", "k166", "k167", "k168", "k169", "k165"}));
    EXPECT_EQ(talk.saved().said.size(), 160);
    EXPECT_EQ(talk.saved().said.first(), "line 11");
    EXPECT_EQ(talk.saved().said.last(), "line 10");
    EXPECT_EQ(talk.saved().said.count(QStringLiteral("line 10")), 1);

    // A reaction said keeps the last family and clears the queue.
    react(QStringLiteral("look"), 180, QStringLiteral("nosy, are we?"));
    talk.say(*ready());
    EXPECT_EQ(talk.saved().lastFamily, Family::age);
    EXPECT_EQ(talk.saved().lastReaction, clock.now());
    EXPECT_EQ(talk.saved().lastSaid, clock.now());
    EXPECT_EQ(talk.saved().recent.last(), "look");
    EXPECT_FALSE(talk.pending());

    // What was said is back after a restart.
    SocialTalk again{{clock, random, defaults, words, memory, settings, inventory, {}, {},
                       [this] { return circle; }, [this] { return versions; }}};
    EXPECT_EQ(again.saved(), talk.saved());
}

TEST_F(Social, ASecondReactionReplacesTheFirstButNotSoonAfterOneWasSaid)
{
    react(QStringLiteral("sent"), 180, QStringLiteral("off it goes"));
    react(QStringLiteral("share"), 180, QStringLiteral("sharing is caring"));
    EXPECT_EQ(talk.pending()->key, "share");
    talk.say(*ready());
    clock.advance(479s);
    react(QStringLiteral("caught"), 1200, QStringLiteral("gotcha"));
    EXPECT_FALSE(talk.pending());
    clock.advance(1s);
    react(QStringLiteral("caught"), 1200, QStringLiteral("gotcha"));
    EXPECT_EQ(talk.pending()->line, "gotcha");
    // A reaction whose every line was said lately queues nothing.
    talk.say(*ready());
    clock.advance(1h);
    react(QStringLiteral("caught"), 1200, QStringLiteral("gotcha"));
    EXPECT_FALSE(talk.pending());
}

TEST_F(Social, HidingAndFlaggedDaysAreKept)
{
    const QDateTime first = clock.now();
    EXPECT_EQ(talk.noteHiding(true, first), first);
    EXPECT_EQ(talk.noteHiding(true, first.addSecs(60)), first);
    EXPECT_EQ(talk.noteHiding(false, first.addSecs(120)), std::nullopt);
    talk.noteFlagged(3);
    const auto kept = SocialTalk::Saved::fromJson(*defaults.find(platform::keys::socialTalk));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->flagged, 3);
    EXPECT_EQ(kept->flaggedAt, clock.now());
    EXPECT_EQ(kept->hidingSince, std::nullopt);
}

TEST_F(Social, AnUnreadableStateStartsEmptyAndIsWrittenOverByTheNextSave)
{
    const QList<QByteArray> unreadable{
        "not json", R"({"recent":[]})", R"({"recent":[],"said":"x"})", R"({"recent":[1],"said":[]})",
        R"({"recent":[],"said":[],"lastFamily":"gossip"})", R"({"recent":[],"said":[],"lastSaid":"yesterday"})",
        R"({"recent":[],"said":[],"flagged":1.5})"};
    for (const QByteArray& blob : unreadable) {
        defaults.set(platform::keys::socialTalk, blob);
        SocialTalk fresh{{clock, random, defaults, words, memory, settings, inventory, {}, {},
                       [this] { return circle; }, [this] { return versions; }}};
        EXPECT_EQ(fresh.saved(), SocialTalk::Saved{}) << blob.toStdString();
        fresh.noteFlagged(2);
        const auto written = SocialTalk::Saved::fromJson(*defaults.find(platform::keys::socialTalk));
        ASSERT_TRUE(written) << blob.toStdString();
        EXPECT_EQ(written->flagged, 2);
    }
    // A member of its own is passed over; dates are seconds since 2001.
    const auto read = SocialTalk::Saved::fromJson(
        R"({"recent":["version"],"said":["hi"],"lastFamily":"between","lastSaid":1.5,"mood":"sunny"})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->recent, QStringList{"version"});
    EXPECT_EQ(read->lastFamily, Family::between);
    EXPECT_EQ(read->lastSaid, QDateTime(QDate(2001, 1, 1), QTime(0, 0, 1, 500), QTimeZone::utc()));
    EXPECT_EQ(SocialTalk::Saved::fromJson(read->toJson()), read);
}

TEST_F(Social, NumbersInTheMascotsLanguageAndCalendarDays)
{
    EXPECT_EQ(talk.num(1234), "1,234");
    speak(Language::turkish);
    EXPECT_EQ(talk.num(1234), "1.234");
    const QTimeZone berlin("Europe/Berlin");
    clock.setTimeZone(berlin);
    const QDateTime lateYesterday(QDate(2026, 3, 28), QTime(23, 59), berlin);
    EXPECT_EQ(talk.days(lateYesterday, lateYesterday.addSecs(120)), 1);
    EXPECT_EQ(talk.days(lateYesterday.addSecs(120), lateYesterday), -1);
    // Over the change to summer time: a day of 23 hours is still one day.
    EXPECT_EQ(talk.days(lateYesterday, lateYesterday.addSecs(23 * 3600)), 1);
    EXPECT_EQ(talk.days(QDateTime(QDate(2026, 3, 28), QTime(12, 0), QTimeZone::utc()),
                        QDateTime(QDate(2026, 3, 28), QTime(23, 30), QTimeZone::utc())), 1);
}

TEST_F(Social, TheUsersOwnNumbersStopAtTheEndsOfTheRange)
{
    DayRecord day;
    day.hours[9] = std::numeric_limits<qint64>::max() - 5;
    day.hours[10] = 100;
    day.leftClicks[9] = std::numeric_limits<qint64>::max();
    day.rightClicks[9] = 7;
    day.usage = {UsageSpan{0, std::numeric_limits<qint64>::max()}, UsageSpan{0, 10}};
    day.peakKPM = 321;
    day.appSeconds.insert(QStringLiteral("org.gimp.GIMP"), 600);
    day.appSeconds.insert(QStringLiteral("vantel"), 9000);
    testsupport::writeFile(folder.filePath(QStringLiteral("days.json")), "{\"2026-03-04\":" + day.toJson() + "}");
    KeyStore kept{folder.filePath(QStringLiteral("days.json")), clock};
    const KeyHistory keptHistory{kept};

    SocialTalk::Mine mine = talk.mine(keptHistory, clock.now().addSecs(3 * 3600));
    EXPECT_EQ(mine.keys, std::numeric_limits<qint64>::max());
    EXPECT_EQ(mine.topHour, std::numeric_limits<qint64>::max() - 5);
    EXPECT_EQ(mine.clicks, std::numeric_limits<qint64>::max());
    EXPECT_EQ(mine.active, std::numeric_limits<qint64>::max());
    EXPECT_EQ(mine.peak, 321);
    EXPECT_EQ(mine.hour, 13);  // of the time asked about
    EXPECT_EQ(mine.weekday, 2);
    EXPECT_EQ(mine.app, "gimp image editor");  // this app itself is left out
    EXPECT_EQ(mine.total, Collectible::all().size());

    // An empty day.
    mine = talk.mine(history, clock.now());
    EXPECT_EQ(mine.keys, 0);
    EXPECT_EQ(mine.topHour, 0);
    EXPECT_EQ(mine.app, std::nullopt);
    defaults.set(platform::keys::tracksApps, false);
    EXPECT_EQ(talk.mine(keptHistory, clock.now()).app, std::nullopt);
}

TEST_F(Social, AFriendsLineWinsTheChatsDrawAndIsRecordedOnce)
{
    ChatLine withFriends{{random, clock, defaults, words, fmt, memory, workdayOnly, settings, inventory, neighbours, talk}};
    auto weights = withFriends.plan(Tone::fresh, false, &history, clock.now()).weights;
    const double aim = chattest::ChatParts::aim(weights, Talk::Topic::social);
    // The family, the case and the line of the next request, then the topic.
    for (const double unit : {0.0, 0.0, 0.0, aim})
        random.push(unit);
    MascotState calm;
    calm.warmth = 0.5;
    const QString said = withFriends.line(calm, QStringLiteral("razare"), MascotCharacter::razare, false,
                                          [] { return QStringLiteral("status line"); }, {}, &history);
    EXPECT_EQ(said, devLines.first());
    EXPECT_EQ(withFriends.answered(), Talk::Topic::social);
    EXPECT_EQ(talk.saved().said, QStringList{said});
    EXPECT_EQ(talk.saved().recent, QStringList{"version"});
    EXPECT_EQ(memory.said().count(said), 1);
    EXPECT_EQ(ready(), std::nullopt);  // two hours to go
}

} // namespace socialtalktest
