#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeClock.h"
#include "talk/WeekdayWords.h"
#include "text/Words.h"

#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Every 16-hex key of a data file of the talk tables.
QStringList keysIn(const QString& table)
{
    QFile file(QStringLiteral(":/talk/") + table + QStringLiteral(".json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << table.toStdString();
    QStringList keys;
    const QRegularExpression hex(QStringLiteral("\"([0-9a-f]{16})\""));
    for (auto match = hex.globalMatch(QString::fromUtf8(file.readAll())); match.hasNext();)
        keys.append(match.next().captured(1));
    return keys;
}

// A deck in which each key's text is the key itself.
Words::Deck keyDeck(const QString& table)
{
    Words::Deck deck;
    deck.build = QStringLiteral("test");
    deck.saidIn = QStringLiteral("en");
    QHash<QString, QString> said;
    for (const QString& key : keysIn(table))
        said.insert(key, key);
    deck.said = said;
    return deck;
}

struct WeekdayLines : ::testing::Test {
    WeekdayLines() { words.install(keyDeck(QStringLiteral("weekday-lines"))); }

    qsizetype count(int weekday, int hour, bool turkish = false) const { return weekdays.lines(weekday, hour, turkish).size(); }
    static QStringList keysOf(const QList<Phrase>& phrases)
    {
        QStringList keys;
        for (const Phrase& phrase : phrases)
            keys.append(*phrase.said());
        return keys;
    }

    platform::Defaults defaults;
    Words words;
    WeekdayWords weekdays{words, defaults};
};

} // namespace

TEST(WeekdayHash, FnvOneAOverUtf8)
{
    EXPECT_EQ(WeekdayWords::hash(u""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(WeekdayWords::hash(u"you're on mute. no wait, that was the other meeting"), 0x9fde2b9e44f9b82cULL);
    EXPECT_EQ(WeekdayWords::hash(QStringLiteral("sesin kapalı. yok, o öbür toplantıydı")), 0xd9e047fcccbf5432ULL);
    const Lines::WorkdayOnly& set = WeekdayWords::workdayOnly();
    EXPECT_TRUE(set.contains(0x9fde2b9e44f9b82cULL));
    EXPECT_TRUE(set.contains(0xd9e047fcccbf5432ULL));
    // Membership goes by the exact text: the name in front or other case make another hash.
    EXPECT_FALSE(set.contains(WeekdayWords::hash(u"Ada, you're on mute. no wait, that was the other meeting")));
    EXPECT_FALSE(set.contains(WeekdayWords::hash(u"You're on mute. no wait, that was the other meeting")));
}

TEST_F(WeekdayLines, TheTablesHoldTheirLinesAndExampleKeys)
{
    const auto en = WeekdayWords::en();
    const auto tr = WeekdayWords::tr(words);
    qsizetype english = 0, turkish = 0;
    for (const auto& day : en)
        english += day.any.size() + day.morning.size() + day.afternoon.size() + day.evening.size() + day.night.size();
    for (const auto& day : tr)
        turkish += day.any.size() + day.morning.size() + day.afternoon.size() + day.evening.size() + day.night.size();
    EXPECT_EQ(english, 297);
    EXPECT_EQ(turkish, 298);
    QSet<QString> keys;
    for (const auto& day : en)
        for (const QString& key : keysOf(day.any + day.morning + day.afternoon + day.evening + day.night))
            keys.insert(key);
    for (const auto& day : tr)  // the key deck's texts are the keys
        for (const QString& key : day.any + day.morning + day.afternoon + day.evening + day.night)
            keys.insert(key);
    EXPECT_EQ(keys.size(), 297 + 298);

    EXPECT_EQ(keysOf(en[2].any).first(), QStringLiteral("ed7e48daeaf10f9a"));
    EXPECT_EQ(keysOf(en[2].any).last(), QStringLiteral("74283d15f7d0626a"));
    EXPECT_EQ(tr[2].any.first(), QStringLiteral("7e543e5df03a7df1"));
    EXPECT_EQ(tr[2].any.last(), QStringLiteral("42db7e69899611ee"));
    EXPECT_EQ(keysOf(en[2].morning).last(), QStringLiteral("e77687f0c0079642"));
    EXPECT_EQ(tr[2].morning.last(), QStringLiteral("510bb18fb62291df"));
    EXPECT_EQ(keysOf(en[6].evening).last(), QStringLiteral("cdf353bc41d9ba64"));
    EXPECT_EQ(tr[6].evening.last(), QStringLiteral("78c48a0a62179fb3"));
    EXPECT_EQ(tr[4].any.at(9), QStringLiteral("cf917651b7700094"));
    EXPECT_EQ(keysOf(en[1].night).first(), QStringLiteral("6b788731b098ba0b"));
    EXPECT_EQ(keysOf(en[1].night).last(), QStringLiteral("7e6ebc6a3bdc72ec"));
}

TEST_F(WeekdayLines, TheLinesOfAWeekdayAndAnHour)
{
    const auto en = WeekdayWords::en();
    EXPECT_EQ(weekdays.lines(1, 3, false), keysOf(en[7].night));  // Sunday 03:00: Saturday's night
    EXPECT_EQ(count(1, 3), 15);
    EXPECT_EQ(weekdays.lines(2, 4, false), keysOf(en[1].night));  // Monday 04:59
    EXPECT_EQ(weekdays.lines(1, 2, false), keysOf(en[7].night));
    EXPECT_EQ(weekdays.lines(1, -3, false), keysOf(en[7].night));
    EXPECT_EQ(count(2, 5), 17);
    EXPECT_EQ(count(6, 18), 16);
    EXPECT_EQ(weekdays.lines(6, 23, false), keysOf(en[6].night));  // no `any` line at night
    EXPECT_EQ(count(4, 13, false), 15);
    EXPECT_EQ(count(4, 13, true), 16);
    for (const int hour : {0, 3, 9, 13, 19, 23})
        EXPECT_TRUE(weekdays.lines(0, hour, false).isEmpty()) << hour;
    EXPECT_TRUE(weekdays.lines(8, 12, true).isEmpty());

    // The bands' edges.
    const auto& tuesday = en[3];
    EXPECT_EQ(weekdays.lines(3, 11, false), keysOf(tuesday.any + tuesday.morning));
    EXPECT_EQ(weekdays.lines(3, 12, false), keysOf(tuesday.any + tuesday.afternoon));
    EXPECT_EQ(weekdays.lines(3, 16, false), keysOf(tuesday.any + tuesday.afternoon));
    EXPECT_EQ(weekdays.lines(3, 17, false), keysOf(tuesday.any + tuesday.evening));
    EXPECT_EQ(weekdays.lines(3, 21, false), keysOf(tuesday.any + tuesday.evening));
    EXPECT_EQ(weekdays.lines(3, 22, false), keysOf(tuesday.night));
}

TEST_F(WeekdayLines, MissingTextsAreLeftOutAndNoDeckGivesNothing)
{
    Words::Deck deck = keyDeck(QStringLiteral("weekday-lines"));
    deck.said->remove(QStringLiteral("ed7e48daeaf10f9a"));
    deck.said->remove(QStringLiteral("7e543e5df03a7df1"));
    words.install(deck);
    EXPECT_EQ(count(2, 9), 16);
    EXPECT_EQ(count(2, 9, true), 16);
    words.install(std::nullopt);
    EXPECT_TRUE(weekdays.lines(2, 9, false).isEmpty());
    EXPECT_TRUE(weekdays.lines(2, 9, true).isEmpty());
    EXPECT_TRUE(WeekdayWords().lines(2, 9, false).isEmpty());  // made without a deck
}

TEST_F(WeekdayLines, AWeekdayLineIsNeverHeldAgainstTheWorkdaySet)
{
    // A Saturday line whose text is a workday-only one still comes: only other sources are filtered.
    Words::Deck deck = keyDeck(QStringLiteral("weekday-lines"));
    const QString saturday = *WeekdayWords::en()[7].any.first().said();
    deck.said->insert(saturday, QStringLiteral("you're on mute. no wait, that was the other meeting"));
    words.install(deck);
    EXPECT_TRUE(weekdays.lines(7, 10, false).contains(QStringLiteral("you're on mute. no wait, that was the other meeting")));
}

TEST(WorkdayOnlyAtTheWeekend, SourcesDropTheSetsMembersUnlessNothingWouldRemain)
{
    const QString meeting = QStringLiteral("you're on mute. no wait, that was the other meeting");
    Words words;
    Words::Deck deck;
    deck.build = QStringLiteral("test");
    Words::Pool mixed, workday;
    mixed.en = {meeting, QStringLiteral("lovely day")};
    mixed.tr = mixed.en;
    workday.en = {meeting};
    workday.tr = workday.en;
    deck.pools.insert(QStringLiteral("test.mixed"), mixed);
    deck.pools.insert(QStringLiteral("test.workday"), workday);
    words.install(deck);
    const Lines::WorkdayOnly& set = WeekdayWords::workdayOnly();

    platform::fake::FakeClock saturday(QDateTime(QDate(2026, 3, 7), QTime(11, 0), QTimeZone::utc()));
    EXPECT_EQ(Lines::pool(QStringLiteral("test.mixed")).lines(Language::english, saturday, words, set),
              QStringList{"lovely day"});
    EXPECT_EQ(Lines::pool(QStringLiteral("test.workday")).lines(Language::english, saturday, words, set),
              QStringList{meeting});  // every text workday-only: all of them
    platform::fake::FakeClock tuesday(QDateTime(QDate(2026, 3, 10), QTime(11, 0), QTimeZone::utc()));
    EXPECT_EQ(Lines::pool(QStringLiteral("test.mixed")).lines(Language::english, tuesday, words, set).size(), 2);
}
