// The lines about friends' shared numbers: for given numbers, which cases open.
#include <gtest/gtest.h>

#include "SocialRig.h"

#include <limits>

using Family = SocialTalk::Family;

namespace socialstatstest {

constexpr qint64 maxInt = std::numeric_limits<qint64>::max();
constexpr qint64 minInt = std::numeric_limits<qint64>::min();

struct Stats : ::testing::Test, socialtest::SocialRig {
    SocialTalk::Gathered fresh() { return SocialTalk::Gathered(talk.mascot(), words); }
    SocialTalk::Name ayla() const { return SocialTalk::Name(QStringLiteral("Ayla"), Language::english); }
    static QStringList keysOf(const QList<SocialTalk::Case>& cases) { return socialtest::caseKeys(cases); }
    // The keys one routine opens for the friend's number against the user's.
    template <typename Routine>
    QStringList opened(Routine routine, qint64 theirs, const SocialTalk::Mine& mine)
    {
        SocialTalk::Gathered gathered = fresh();
        (talk.*routine)(gathered, ayla(), theirs, mine);
        return keysOf(gathered.cases);
    }
    QDateTime at(int hour, int minute, int dayOffset = 0) const
    {
        return QDateTime(clock.now().date().addDays(dayOffset), QTime(hour, minute), clock.timeZone());
    }
    static double ms(const QDateTime& date) { return double(date.toMSecsSinceEpoch()); }
};

struct NumberCase {
    qint64 theirs;
    SocialTalk::Mine mine;
    QStringList keys;
};

// The user's numbers with the fields `set` gives.
SocialTalk::Mine mineWith(const std::function<void(SocialTalk::Mine&)>& set)
{
    SocialTalk::Mine mine;
    set(mine);
    return mine;
}

// A friend's shared numbers with the fields `set` gives.
SocialTalk::Shared sharedWith(const std::function<void(SocialTalk::Shared&)>& set)
{
    SocialTalk::Shared shared;
    set(shared);
    return shared;
}

SocialTalk::Mine keysMine(qint64 keys, int hour = 10)
{
    return mineWith([&](SocialTalk::Mine& m) {
        m.keys = keys;
        m.hour = hour;
    });
}

TEST_F(Stats, KeyPressesOpenTheirCasesByTheGaps)
{
    const QList<NumberCase> cases {
        { 2000, keysMine(1000), { "keys.ahead" } },
        { 1500, keysMine(1000), {} },
        { 2300, keysMine(2100), { "keys.close" } },
        { 2010, keysMine(1800), {} }, // big above 2009: d 210 is more than 201
        { 2009, keysMine(1809), { "keys.close" } },
        { 150, keysMine(5000, 15), { "keys.behind", "keys.quiet" } },
        { 1, keysMine(0, 14), { "keys.quiet" } },
        { 1, keysMine(0, 13), {} },
        { 30000, keysMine(29000), { "keys.close", "keys.huge" } },
        { 25000, keysMine(0), { "keys.ahead", "keys.huge" } },
        { 500, keysMine(0, 20), {} },
        { maxInt, keysMine(maxInt), { "keys.close", "keys.huge" } },
        { maxInt, keysMine(0), { "keys.ahead", "keys.huge" } },
        { 0, keysMine(maxInt, 23), { "keys.behind", "keys.quiet" } },
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(opened(&SocialTalk::keys, c.theirs, c.mine), c.keys) << c.theirs << " vs " << c.mine.keys;
}

TEST_F(Stats, TheRatioLineJoinsAClearLead)
{
    const auto lines = [this](qint64 theirs, qint64 mine) {
        SocialTalk::Gathered gathered = fresh();
        talk.keys(gathered, ayla(), theirs, keysMine(mine));
        return gathered.cases.value(0).lines;
    };
    EXPECT_EQ(lines(2000, 1000).size(), 8);
    EXPECT_TRUE(lines(2000, 1000).last().endsWith(QStringLiteral("ayla 2"))); // r = 2, in plain digits
    EXPECT_EQ(lines(3000, 150).size(), 7); // the user under 200: no ratio
    EXPECT_EQ(lines(150, 5000).size(), 6); // theirs under 200: no ratio
    EXPECT_EQ(lines(1000, 5000).size(), 7);
}

TEST_F(Stats, TheQuietCountSaysOneKeyOrTheGroupedNumber)
{
    SocialTalk::Gathered gathered = fresh();
    talk.keys(gathered, ayla(), 1, keysMine(0, 14));
    talk.keys(gathered, ayla(), 0, keysMine(0, 14));
    ASSERT_EQ(gathered.cases.size(), 2);
    EXPECT_TRUE(gathered.cases[0].lines.first().endsWith(QStringLiteral("1 key")));
    EXPECT_TRUE(gathered.cases[1].lines.first().endsWith(QStringLiteral("0 keys")));
}

TEST_F(Stats, TimeWeekAndFastestMinute)
{
    const auto active = [](qint64 seconds, int hour) {
        return mineWith([&](SocialTalk::Mine& m) {
            m.active = seconds;
            m.hour = hour;
        });
    };
    const QList<NumberCase> activeCases {
        { 59, active(0, 20), {} },
        { 28800, active(28000, 10), { "active.long", "active.same" } },
        { 3000, active(12000, 16), { "active.less", "active.short" } },
        { 5400, active(7300, 15), {} },
        { 10800, active(0, 10), { "active.more" } },
        { 600, active(0, 15), { "active.short" } },
        { maxInt, active(maxInt, 10), { "active.long", "active.same" } },
    };
    for (const NumberCase& c : activeCases)
        EXPECT_EQ(opened(&SocialTalk::active, c.theirs, c.mine), c.keys)
            << c.theirs << " vs " << c.mine.active;

    const auto week = [](qint64 keys, int weekday) {
        return mineWith([&](SocialTalk::Mine& m) {
            m.week = keys;
            m.weekday = weekday;
        });
    };
    const QList<NumberCase> weekCases {
        { 1300, week(1000, 2), { "week.ahead" } },
        { 1299, week(1000, 2), { "week.close" } },
        { 1000, week(1300, 2), { "week.behind" } },
        { 999, week(0, 0), { "week.monday" } },
        { 0, week(0, 0), {} },
        { maxInt, week(maxInt, 0), { "week.close", "week.monday" } },
    };
    for (const NumberCase& c : weekCases)
        EXPECT_EQ(opened(&SocialTalk::week, c.theirs, c.mine), c.keys) << c.theirs << " vs " << c.mine.week;

    const auto peak = [](qint64 keys) { return mineWith([&](SocialTalk::Mine& m) { m.peak = keys; }); };
    const QList<NumberCase> peakCases {
        { 100, peak(50), { "peak.ahead" } },
        { 99, peak(150), { "peak.behind" } },
        { 120, peak(134), { "peak.same" } },
        { 120, peak(135), {} },
        { 400, peak(410), { "peak.fast", "peak.same" } },
        { 400, peak(420), { "peak.fast" } },
        { maxInt, peak(minInt), { "peak.fast", "peak.ahead" } },
        { minInt, peak(maxInt), { "peak.behind" } },
    };
    for (const NumberCase& c : peakCases)
        EXPECT_EQ(opened(&SocialTalk::peak, c.theirs, c.mine), c.keys) << c.theirs << " vs " << c.mine.peak;
}

TEST_F(Stats, StreaksOldNumbersAndEverything)
{
    const auto streak = [](qint64 days) { return mineWith([&](SocialTalk::Mine& m) { m.streak = days; }); };
    const QList<NumberCase> cases {
        { 0, streak(5), { "streak.zero", "streak.behind" } },
        { 0, streak(0), { "streak.zero" } },
        { 1, streak(2), { "streak.one" } },
        { 2, streak(2), { "streak.same" } },
        { 3, streak(2), { "streak.ahead" } },
        { 31, streak(10), { "streak.long", "streak.ahead" } },
        { 30, streak(40), { "streak.long", "streak.behind" } },
        { maxInt, streak(0), { "streak.long", "streak.ahead" } },
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(opened(&SocialTalk::streak, c.theirs, c.mine), c.keys)
            << c.theirs << " vs " << c.mine.streak;

    // "1 day" against the grouped count of days, and in Turkish a line built in the program.
    SocialTalk::Gathered gathered = fresh();
    talk.streak(gathered, ayla(), 3, streak(2));
    talk.streak(gathered, ayla(), 31, streak(10));
    EXPECT_TRUE(gathered.cases[0].lines[1].endsWith(QStringLiteral("1 day")));
    EXPECT_TRUE(gathered.cases[2].lines[1].endsWith(QStringLiteral("21 days")));
    speak(Language::turkish);
    SocialTalk::Gathered turkish = fresh();
    talk.streak(turkish, SocialTalk::Name(QStringLiteral("Ayla"), Language::turkish), 31, streak(10));
    EXPECT_EQ(turkish.cases.last().lines.last(), QStringLiteral("seri tablosu: ayla 31, sen 10. sezon uzun"));

    SocialTalk::Gathered stale = fresh();
    talk.stale(stale, ayla(), 1);
    EXPECT_TRUE(stale.cases.isEmpty());
    talk.stale(stale, ayla(), 2);
    ASSERT_EQ(keysOf(stale.cases), QStringList { "stale" });
    EXPECT_EQ(stale.cases[0].lines.size(), 3);
}

TEST_F(Stats, KindsOfAppsByName)
{
    using Kind = SocialTalk::Kind;
    const QList<std::pair<const char16_t*, Kind>> cases {
        { u"visual studio code", Kind::code },
        { u"visual studio code insiders", Kind::code },
        { u"visual studio code - insiders", Kind::code },
        { u"codes", Kind::other },
        { u"codex", Kind::other },
        { u"iterm2", Kind::terminal },
        { u"arc", Kind::browser },
        { u"arcade", Kind::other },
        { u"microsoft word", Kind::writing },
        { u"microsoft", Kind::other },
        { u"vantel", Kind::vantel },
        { u"vantel beta", Kind::other },
        { u"finder", Kind::finder },
        { u"numbers", Kind::sheets },
        { u"steam", Kind::game },
        { u"", Kind::other },
    };
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(SocialTalk::kindOf(QStringView(name)), kind) << QString::fromUtf16(name).toStdString();
    EXPECT_EQ(SocialTalk::rawValue(Kind::terminal), "terminal");
}

TEST_F(Stats, AFriendsAppAndCollection)
{
    const auto appKeys = [this](const char* app, std::optional<QString> mine) {
        SocialTalk::Gathered gathered = fresh();
        talk.app(gathered, ayla(), QString::fromUtf8(app),
            mineWith([&](SocialTalk::Mine& m) { m.app = std::move(mine); }));
        return keysOf(gathered.cases);
    };
    EXPECT_EQ(appKeys("slack", QStringLiteral("slack")), (QStringList { "app.same", "app.chat" }));
    EXPECT_EQ(appKeys("slack", std::nullopt), QStringList { "app.chat" });
    EXPECT_EQ(appKeys("gnome terminal", QStringLiteral("slack")), QStringList { "app.other" });

    const auto found = [this](qint64 theirs, qint64 total, qint64 mine) {
        SocialTalk::Gathered gathered = fresh();
        talk.collection(
            gathered, ayla(), theirs, total, mineWith([&](SocialTalk::Mine& m) { m.found = mine; }));
        return keysOf(gathered.cases);
    };
    EXPECT_EQ(found(56, 56, 0), QStringList { "found.all" });
    EXPECT_EQ(found(60, 56, 90), QStringList { "found.all" });
    EXPECT_EQ(found(10, 56, 10), QStringList { "found.same" });
    EXPECT_EQ(found(10, 56, 9), QStringList { "found.ahead" });
    EXPECT_EQ(found(10, 56, 11), QStringList { "found.behind" });
}

TEST_F(Stats, WhichFriendsAndWhichNumbersCountAsToday)
{
    const SocialTalk::Mine mine = mineWith([](SocialTalk::Mine& m) {
        m.keys = 1000;
        m.streak = 1;
        m.hour = 10;
    });
    const auto statsOf = [&](QList<SocialTalk::Friend> friends) {
        SocialTalk::Gathered gathered = fresh();
        talk.stats(gathered, friends, mine, clock.now());
        return keysOf(gathered.cases);
    };
    const auto friendWith = [](const char* nickname, SocialTalk::Shared shared) {
        return SocialTalk::Friend { QString::fromUtf8(nickname), shared };
    };
    // Without a time, only the streak (and the collection) is talked about.
    EXPECT_EQ(statsOf({ friendWith("ayla", sharedWith([&](SocialTalk::Shared& s) {
        s.keys = 5000;
        s.streak = 0;
        s.found = 3;
        s.total = 10;
    })) }),
        (QStringList { "streak.zero", "found.ahead" }));
    // Yesterday's numbers: no day's numbers, and one day is not old yet.
    EXPECT_EQ(statsOf({ friendWith("ayla", sharedWith([&](SocialTalk::Shared& s) {
        s.keys = 5000;
        s.streak = 0;
        s.at = ms(at(23, 50, -1));
    })) }),
        QStringList { "streak.zero" });
    EXPECT_EQ(statsOf({ friendWith("ayla", sharedWith([&](SocialTalk::Shared& s) {
        s.keys = 5000;
        s.at = ms(at(9, 0, -3));
    })) }),
        QStringList { "stale" });
    // Only numbers the talk does not use: not kept, and the standing does not see them.
    EXPECT_EQ(statsOf({ friendWith("ayla", sharedWith([&](SocialTalk::Shared& s) {
                           s.wpmBest = 80;
                           s.at = ms(at(9, 0));
                       })),
                  friendWith("bora", sharedWith([&](SocialTalk::Shared& s) {
                      s.keys = 2000;
                      s.at = ms(at(9, 0));
                  })) }),
        QStringList { "keys.ahead" });
    // Numbers below zero are no numbers; a time that is no number, no time.
    EXPECT_EQ(statsOf({ friendWith("ayla", sharedWith([&](SocialTalk::Shared& s) {
        s.keys = -1;
        s.streak = minInt;
        s.at = ms(at(9, 0));
    })) }),
        QStringList {});
    EXPECT_EQ(statsOf({ friendWith("ayla", sharedWith([&](SocialTalk::Shared& s) {
        s.keys = 5000;
        s.at = std::numeric_limits<double>::quiet_NaN();
    })) }),
        QStringList {});
    // Everything shared.
    EXPECT_TRUE(statsOf({ friendWith("ayla", sharedWith([&](SocialTalk::Shared& s) {
        s.keys = 1000;
        s.active = 0;
        s.streak = 1;
        s.week = 0;
        s.peak = 0;
        s.app = QStringLiteral("Xcode");
        s.found = 0;
        s.total = 0;
        s.at = ms(at(9, 0));
    })) }).contains("everything"));
}

TEST_F(Stats, TheDaysStanding)
{
    const auto leagueOf = [&](QList<qint64> keys, qint64 mine) {
        QList<SocialTalk::Friend> friends;
        for (qint64 k : keys)
            friends.append(
                { QStringLiteral("f%1").arg(friends.size()), sharedWith([&](SocialTalk::Shared& s) {
                     s.keys = k;
                     s.at = ms(at(9, 0));
                 }) });
        SocialTalk::Gathered gathered = fresh();
        talk.league(gathered, friends, mineWith([&](SocialTalk::Mine& m) { m.keys = mine; }), clock.now());
        return gathered.cases;
    };
    EXPECT_TRUE(leagueOf({ 500 }, 0).isEmpty());
    EXPECT_TRUE(leagueOf({ 0, 0 }, 0).isEmpty());
    const auto them = leagueOf({ 500, 500 }, 400);
    ASSERT_EQ(keysOf(them), QStringList { "league.them" });
    EXPECT_TRUE(them[0].lines[0].contains(QStringLiteral("f0")));
    EXPECT_EQ(keysOf(leagueOf({ 500, 500 }, 500)), QStringList { "league.them" });
    EXPECT_EQ(keysOf(leagueOf({ 500, 500 }, 501)), QStringList { "league.you" });
    EXPECT_EQ(keysOf(leagueOf({ maxInt, 3 }, maxInt)), QStringList { "league.them" });
}

TEST_F(Stats, TodayFollowsTheLocalCalendarAcrossADaylightSavingNight)
{
    // The night the clocks go forward in Berlin: 23:59 the day before is yesterday, 00:01 today.
    const QTimeZone berlin("Europe/Berlin");
    clock.setTimeZone(berlin);
    clock.setNow(QDateTime(QDate(2026, 3, 29), QTime(10, 0), berlin));
    const SocialTalk::Mine mine = keysMine(0);
    const auto keysAt = [&](const QDateTime& stamp) {
        SocialTalk::Gathered gathered = fresh();
        talk.stats(gathered, { { QStringLiteral("ayla"), sharedWith([&](SocialTalk::Shared& s) {
                                    s.keys = 5000;
                                    s.at = ms(stamp);
                                }) } },
            mine, clock.now());
        return keysOf(gathered.cases);
    };
    EXPECT_EQ(keysAt(QDateTime(QDate(2026, 3, 28), QTime(23, 59), berlin)), QStringList {});
    EXPECT_EQ(keysAt(QDateTime(QDate(2026, 3, 29), QTime(0, 1), berlin)), QStringList { "keys.ahead" });
    // Far in the future or past: never today, and no failure.
    EXPECT_EQ(keysAt(QDateTime(QDate(9000, 1, 1), QTime(0, 0), berlin)), QStringList {});
    SocialTalk::Gathered gathered = fresh();
    talk.stats(gathered,
        { { QStringLiteral("ayla"), sharedWith([&](SocialTalk::Shared& s) {
               s.keys = 1;
               s.at = 1e300;
           }) },
            { QStringLiteral("bora"), sharedWith([&](SocialTalk::Shared& s) {
                 s.keys = 1;
                 s.at = -1e300;
             }) } },
        mine, clock.now());
    EXPECT_EQ(keysOf(gathered.cases), (QStringList { "stale" }));
}

} // namespace socialstatstest
