#include "SummaryRig.h"

#include "dashboard/FavoriteApps.h"

#include <gtest/gtest.h>

namespace {

using FavouriteRig = SummaryRig;

QStringList rankedIds(const DayRecord& day)
{
    QStringList ids;
    for (const auto& app : FavoriteApps::ranked(day))
        ids << app.id;
    return ids;
}

} // namespace

TEST(FavoriteApps, AMinuteInFrontOrAPressRanks)
{
    struct Case {
        const char* what;
        DayRecord day;
        QStringList ids;
    };
    const Case cases[] = {
        {"no apps", {}, {}},
        {"59 s alone", dayWithApps({{"a", 59, -1}}), {}},
        {"59 s, no press", dayWithApps({{"a", 59, 0}}), {}},
        {"60 s", dayWithApps({{"a", 60, -1}}), {"a"}},
        {"59 s with one press", dayWithApps({{"a", 59, 1}}), {"a"}},
        {"a press, never in front", dayWithApps({{"a", -1, 1}}), {"a"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rankedIds(c.day), c.ids) << c.what;
}

TEST(FavoriteApps, SecondsThenPressesThenTheLaterIdFirst)
{
    // The union of both maps, each id once with its figures from both.
    const DayRecord day = dayWithApps({{"com.b", 300, 5},
                                       {"com.a", 300, 5},
                                       {"com.c", 300, 9},
                                       {"org.z", 4000, -1},
                                       {"only.presses", -1, 40},
                                       {"com.ab", 300, 5}});
    const auto ranked = FavoriteApps::ranked(day);
    EXPECT_EQ(rankedIds(day), (QStringList{"org.z", "com.c", "com.b", "com.ab", "com.a", "only.presses"}));
    EXPECT_EQ(ranked.last(), (FavoriteApps::Ranked{"only.presses", 0, 40}));
    EXPECT_EQ(ranked.first(), (FavoriteApps::Ranked{"org.z", 4000, 0}));
    // Plain code points, not the locale: "Z" (U+005A) sorts before "a", so it comes after it.
    EXPECT_EQ(rankedIds(dayWithApps({{"app.Z", 70, 1}, {"app.a", 70, 1}})), (QStringList{"app.a", "app.Z"}));
    // The same answer however often it is asked.
    EXPECT_EQ(FavoriteApps::ranked(day), ranked);
}

TEST(FavoriteApps, TheTopIsTheFirstFive)
{
    DayRecord day;
    for (int i = 1; i <= 7; ++i)
        day.appSeconds.insert(QStringLiteral("app.%1").arg(i), i * 600);
    const auto top = FavoriteApps::top(FavoriteApps::ranked(day));
    ASSERT_EQ(top.size(), 5);
    EXPECT_EQ(top.first().id, "app.7");
    EXPECT_EQ(top.last().id, "app.3");
    EXPECT_EQ(FavoriteApps::top(FavoriteApps::ranked(dayWithApps({{"x", 60, 0}}))).size(), 1);
}

TEST_F(FavouriteRig, RowsNameTimeAndPresses)
{
    const auto ranked = FavoriteApps::ranked(dayWithApps({{"firefox", 3900, 1234},
                                                          {"org.gnome.Terminal", 59, 12},
                                                          {"org.example.Harita", 600, 0},
                                                          {"org.example.Inbox", 300, 0},
                                                          {"not.installed", 120, 3}}));
    const auto rows = FavoriteApps::rows(appInfo, ranked, fmt, say);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0].rank, "1");
    EXPECT_EQ(rows[0].name, "firefox web browser");
    EXPECT_EQ(rows[0].time, "1h 5m");
    EXPECT_EQ(rows[0].keys, "1,234 keys");
    EXPECT_TRUE(rows[0].first);
    // Turkish rules when the name holds one of İıŞşĞğ: the capital I loses its dot.
    EXPECT_EQ(rows[1].name, QString::fromUtf8("ışık haritası"));
    // US English otherwise: a plain capital I keeps it.
    EXPECT_EQ(rows[2].name, "inbox ideas");
    EXPECT_EQ(rows[3].name, "not.installed");  // a missing app goes by its id
    // 59 seconds are no minute yet.
    EXPECT_EQ(rows[4].rank, "5");
    EXPECT_EQ(rows[4].time, "0m");
    EXPECT_EQ(rows[4].keys, "12 keys");
    EXPECT_FALSE(rows[4].first);
    EXPECT_EQ(FavoriteApps::name(appInfo, "org.example.Harita"), QString::fromUtf8("ışık haritası"));
}
