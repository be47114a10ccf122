// How present a friend is: lengths of time, the row text and the panel line by situation, with
// the calendar's days in a zone that changes to summer time.
#include "talk/LastSeenWords.h"

#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeClock.h"
#include "text/Fmt.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <gtest/gtest.h>

namespace lastseentest {

using Bucket = LastSeenWords::Bucket;
using Where = LastSeenWords::Seen::Where;

struct LastSeen : ::testing::Test {
    LastSeen()
    {
        defaults.set(platform::keys::language, QStringLiteral("en"));
        clock.setTimeZone(berlin);
    }
    QDateTime at(int day, int hour, int minute = 0) const { return QDateTime(QDate(2026, 3, day), QTime(hour, minute), berlin); }
    LastSeenWords::Seen gone(const QDateTime& seen, const QString& id = QStringLiteral("f1")) const
    {
        return {id, Where::gone, seen, std::nullopt};
    }
    // Whether the panel line comes from that bucket's pool, with the values the situation gives.
    bool inPool(Bucket bucket, const LastSeenWords::Seen& seen) const
    {
        const auto line = words.line(seen, clock.now());
        return line && words.lines(bucket, lastAgo(seen), timeOf(seen), dayOf(seen)).contains(*line);
    }
    QDateTime dateOf(const LastSeenWords::Seen& seen) const { return seen.lastSeen ? *seen.lastSeen : *seen.awaySince; }
    QString lastAgo(const LastSeenWords::Seen& seen) const
    {
        return words.awayFor(std::max(60.0, double(dateOf(seen).secsTo(clock.now()))));
    }
    QString timeOf(const LastSeenWords::Seen& seen) const { return fmt.time(clock.local(dateOf(seen))); }
    QString dayOf(const LastSeenWords::Seen& seen) const { return fmt.fullWeekday(clock.local(dateOf(seen))).toLower(); }

    const QTimeZone berlin{"Europe/Berlin"};
    // Noon on the first day of summer time.
    platform::fake::FakeClock clock{QDateTime(QDate(2026, 3, 29), QTime(12, 0), QTimeZone("Europe/Berlin"))};
    platform::Defaults defaults;
    Translations translations{QString()};
    Words words_;
    Fmt fmt{defaults, translations, words_};
    LastSeenWords words{defaults, translations, words_, clock};
};

TEST_F(LastSeen, LengthsOfTime)
{
    const std::pair<double, const char*> rows[] = {
        {0, "1 min"},      {59, "1 min"},        {119, "1 min"}, {120, "2 min"},    {3599, "59 min"},
        {3600, "1 h"},     {3660, "1 h 1 min"},  {7200, "2 h"},  {10860, "3 h"},    {86399, "23 h"},
        {86400, "1 day"},  {172800, "2 days"},   {-30, "1 min"}, {1e30, "694444444444 days"},
    };
    for (const auto& [seconds, text] : rows)
        EXPECT_EQ(words.awayFor(seconds), QString::fromUtf8(text)) << seconds;
}

TEST_F(LastSeen, BucketsByTimeAndByTheCalendar)
{
    const QDateTime now = clock.now();
    EXPECT_EQ(words.goneBucket(now.addSecs(-899), now), Bucket::minutes);
    EXPECT_EQ(words.goneBucket(now.addSecs(-900), now), Bucket::hour);
    EXPECT_EQ(words.goneBucket(now.addSecs(-3600), now), Bucket::hours);
    EXPECT_EQ(words.goneBucket(now.addSecs(-21599), now), Bucket::hours);
    EXPECT_EQ(words.goneBucket(now.addSecs(30), now), Bucket::minutes);  // a clock a little ahead
    // Today before six is last night; yesterday from nine on too.
    EXPECT_EQ(words.goneBucket(at(29, 5, 59), now), Bucket::lastNight);
    EXPECT_EQ(words.goneBucket(at(29, 6, 0), now), Bucket::today);
    EXPECT_EQ(words.goneBucket(at(28, 20, 59), now), Bucket::yesterday);
    EXPECT_EQ(words.goneBucket(at(28, 21, 0), now), Bucket::lastNight);
    EXPECT_EQ(words.goneBucket(at(27, 12, 0), now), Bucket::days);
    // Seven days of seconds, although summer time made the last one short.
    EXPECT_EQ(words.goneBucket(now.addSecs(-604799), now), Bucket::days);
    EXPECT_EQ(words.goneBucket(now.addSecs(-604800), now), Bucket::week);
    EXPECT_EQ(words.goneBucket(now.addSecs(-2678400), now), Bucket::longGone);

    EXPECT_TRUE(inPool(Bucket::minutes, gone(now.addSecs(-899))));
    EXPECT_TRUE(words.lines(Bucket::minutes, QStringLiteral("14 min"), {}, {}).contains(*words.line(gone(now.addSecs(-899)), now)));
    EXPECT_TRUE(inPool(Bucket::lastNight, gone(at(28, 21, 0))));
    EXPECT_TRUE(inPool(Bucket::days, gone(at(27, 12, 0))));
    EXPECT_TRUE(dayOf(gone(at(27, 12, 0))) == QStringLiteral("friday"));
    // Away ten seconds: a short break of one minute.
    const LastSeenWords::Seen stepped{QStringLiteral("f1"), Where::away, std::nullopt, now.addSecs(-10)};
    EXPECT_TRUE(words.lines(Bucket::stepped, QStringLiteral("1 min"), {}, {}).contains(*words.line(stepped, now)));
    const LastSeenWords::Seen away{QStringLiteral("f1"), Where::away, std::nullopt, now.addSecs(-900)};
    EXPECT_TRUE(inPool(Bucket::away, away));
}

TEST_F(LastSeen, TheSameFriendInTheSameSituationKeepsTheirLine)
{
    const QDateTime now = clock.now();
    QSet<QString> lines;
    for (int i = 0; i < 12; ++i) {
        const LastSeenWords::Seen here{QStringLiteral("friend-%1").arg(i), Where::here, std::nullopt, std::nullopt};
        const auto line = words.line(here, now);
        ASSERT_TRUE(line);
        EXPECT_EQ(words.line(here, now.addSecs(3600)), line);
        lines.insert(*line);
    }
    EXPECT_GT(lines.size(), 1);
    // The hash of the key "f1/here/0" picks the line.
    const QStringList here = words.lines(Bucket::here, {}, {}, {});
    const LastSeenWords::Seen f1{QStringLiteral("f1"), Where::here, std::nullopt, std::nullopt};
    EXPECT_EQ(words.line(f1, now), here[qsizetype(LastSeenWords::fnv1a(QStringLiteral("f1/here/0")) % 6)]);
    EXPECT_EQ(LastSeenWords::fnv1a(QString()), 14695981039346656037ULL);
    EXPECT_EQ(LastSeenWords::fnv1a(QStringLiteral("a")), 0xaf63dc4c8601ec8cULL);

    const QDateTime seen = now.addSecs(-20000);
    EXPECT_EQ(words.line(gone(seen), now), words.line(gone(seen), now.addSecs(60)));
}

TEST_F(LastSeen, RowTexts)
{
    const QDateTime now = clock.now();
    EXPECT_EQ(words.plain({QStringLiteral("f1"), std::nullopt, {}, {}}, now), "last active: not shared");
    EXPECT_EQ(words.line({QStringLiteral("f1"), std::nullopt, {}, {}}, now), std::nullopt);
    EXPECT_EQ(words.plain({QStringLiteral("f1"), Where::here, {}, {}}, now), "active now");
    EXPECT_EQ(words.plain({QStringLiteral("f1"), Where::away, {}, now.addSecs(-3660)}, now), "away for 1 h 1 min");
    EXPECT_EQ(words.plain({QStringLiteral("f1"), Where::away, {}, {}}, now), "away from the keys");
    EXPECT_EQ(words.line({QStringLiteral("f1"), Where::away, {}, {}}, now), "away from the keys");
    EXPECT_EQ(words.plain({QStringLiteral("f1"), Where::gone, {}, {}}, now), "last active: a while ago");
    EXPECT_EQ(words.line({QStringLiteral("f1"), Where::gone, {}, {}}, now), std::nullopt);

    const QDateTime morning = at(29, 1, 30);
    EXPECT_EQ(words.plain(gone(morning), now), "last active: " + fmt.time(morning));
    EXPECT_EQ(words.plain(gone(at(28, 23, 5)), now), "last active: yesterday " + fmt.time(at(28, 23, 5)));
    const QDateTime fiveDays = now.addSecs(-5 * 86400);
    EXPECT_EQ(words.plain(gone(fiveDays), now), "last active: " + fmt.weekday(fiveDays) + ' ' + fmt.time(fiveDays));
    const QDateTime sixDays = now.addSecs(-518400);
    EXPECT_EQ(words.plain(gone(sixDays), now), "last active: " + fmt.shortDay(sixDays));
}

} // namespace lastseentest
