#include "text/Lines.h"

#include "platform/fake/FakeClock.h"
#include "text/Words.h"

#include "TextTestSupport.h"

#include <QTimeZone>

namespace {

const QDateTime wednesday(QDate(2026, 3, 4), QTime(12, 0), QTimeZone::utc());
const QDateTime saturday(QDate(2026, 3, 7), QTime(12, 0), QTimeZone::utc());
const QDateTime sunday(QDate(2026, 3, 8), QTime(12, 0), QTimeZone::utc());

const QString monday = QStringLiteral("another monday, another keyboard");
const QString standup = QStringLiteral("standup soon. look awake");
const QString anyDay = QStringLiteral("keys are keys");

class LinesTest : public ::testing::Test {
protected:
    QSet<quint64> workdayOnly{Lines::hash(monday), Lines::hash(standup)};
    platform::fake::FakeClock clock{wednesday};
    Words words;
};

TEST_F(LinesTest, HashIsFnv1aOfUtf8)
{
    EXPECT_EQ(Lines::hash(u""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(Lines::hash(u"a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(Lines::hash(u"ü"), Lines::hash(QString::fromUtf8("\xc3\xbc")));
}

TEST_F(LinesTest, WeekendLeavesOutWorkdayLines)
{
    const Lines mixed = Lines::written({Phrase::literal(monday), Phrase::literal(anyDay)}, {});
    const Lines onlyWork = Lines::written({Phrase::literal(monday), Phrase::literal(standup)}, {});

    EXPECT_EQ(mixed.lines(Language::english, clock, words, workdayOnly).size(), 2);  // Wednesday
    EXPECT_EQ(onlyWork.lines(Language::english, clock, words, workdayOnly).size(), 2);
    clock.setNow(saturday);
    EXPECT_EQ(mixed.lines(Language::english, clock, words, workdayOnly), QStringList{anyDay});
    EXPECT_EQ(onlyWork.lines(Language::english, clock, words, workdayOnly), (QStringList{monday, standup}));
    clock.setNow(sunday);
    const Lines joined = Lines::joined(onlyWork, Lines::written({Phrase::literal(anyDay)}, {}));
    EXPECT_EQ(joined.lines(Language::english, clock, words, workdayOnly), QStringList{anyDay});
}

TEST_F(LinesTest, WeekendIsJudgedInTheClocksZone)
{
    clock.setNow(QDateTime(QDate(2026, 3, 6), QTime(23, 30), QTimeZone::utc()));  // Friday in UTC
    EXPECT_FALSE(Lines::isWeekend(clock));
    clock.setTimeZone(QTimeZone(3600));  // already Saturday here
    EXPECT_TRUE(Lines::isWeekend(clock));
}

TEST_F(LinesTest, TurkishLinesAreMadeOnlyForTurkish)
{
    int made = 0;
    const Lines lines = Lines::written({"keys", ""}, [&] {
        ++made;
        return QStringList{QStringLiteral("tuşlar"), QString(), QStringLiteral("klavye")};
    });
    EXPECT_EQ(lines.lines(Language::english, clock, words, workdayOnly), QStringList{QStringLiteral("keys")});
    EXPECT_EQ(made, 0);
    EXPECT_EQ(lines.lines(Language::turkish, clock, words, workdayOnly),
              (QStringList{QStringLiteral("tuşlar"), QStringLiteral("klavye")}));
    EXPECT_EQ(made, 1);
    const Lines blank = Lines::written({"keys"}, [] { return QStringList{QString(), QString()}; });
    EXPECT_TRUE(blank.lines(Language::turkish, clock, words, workdayOnly).isEmpty());
}

TEST_F(LinesTest, DealtLanguageTakesOnlyTheDecksTranslations)
{
    const Lines lines = Lines::written({"keys", "clicks"}, {});
    EXPECT_EQ(lines.lines(Language::german, clock, words, workdayOnly).size(), 2);  // not dealt: English
    Words::Deck deck;
    // g++ 12 at -O1 (the sanitizer build) takes the empty optional's string for uninitialized here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
    deck.language.emplace(QStringLiteral("de"));
#pragma GCC diagnostic pop
    deck.phrases = QHash<QString, QString>{{Words::phraseKey(u"keys"), QStringLiteral("Tasten")}};
    words.install(deck);
    EXPECT_EQ(lines.lines(Language::german, clock, words, workdayOnly), QStringList{QStringLiteral("Tasten")});
}

TEST_F(LinesTest, PoolsAndEmptySources)
{
    const Lines offline = Lines::pool(QStringLiteral("talk.offline"));
    EXPECT_EQ(offline.lines(Language::turkish, clock, words, workdayOnly).size(), 2);
    EXPECT_TRUE(Lines::pool(QStringLiteral("no.such.pool")).lines(Language::english, clock, words, workdayOnly).isEmpty());
    clock.setNow(saturday);
    EXPECT_TRUE(Lines().lines(Language::english, clock, words, workdayOnly).isEmpty());
    EXPECT_TRUE(Lines().lines(Language::turkish, clock, words, workdayOnly).isEmpty());
}

TEST_F(LinesTest, OnlyTheGivenWorkdaySetFilters)
{
    const Lines::WorkdayOnly set{Lines::hash(monday)};
    clock.setNow(saturday);
    const Lines mixed = Lines::written({Phrase::literal(monday), Phrase::literal(anyDay)}, {});
    EXPECT_EQ(mixed.lines(Language::english, clock, words, {}).size(), 2);
    EXPECT_EQ(mixed.lines(Language::english, clock, words, set), QStringList{anyDay});
}

} // namespace
