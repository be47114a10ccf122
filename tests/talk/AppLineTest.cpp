#include "TipsRig.h"
#include "talk/AppTalk.h"

#include <gtest/gtest.h>

namespace {

// The line about the apps in use, with the tips' chance gate closed unless a test opens it.
class AppLine : public appstest::TipsRig {
protected:
    AppLine()
    {
        usePools({{"apps.us.zoom.xos", Words::Pool{{"{time} of calls. {time} indeed", "zoom again"}, {"bugün {time} görüşme"}, {}, {}}},
                  {"apps.com.spotify.client", Words::Pool{{"music all day"}, {}, {}, {}}},
                  {"everywhere.system", Words::Pool{{"ctrl+k is a tip"}, {}, {}, {}}}});
        defaults.set(platform::keys::appTipLast, clock.now());  // a tip was just given
    }
    std::optional<QString> line(const std::map<QString, DayRecord>& days)
    {
        const KeyHistory& history = historyWith(days);
        return catalogue.line(history, {tips, words, defaults, clock, random, workdayOnly, [this] { return saidLately; },
                                          QStringLiteral("vantel")});
    }
    static DayRecord inFront(std::initializer_list<std::pair<const char*, qint64>> apps)
    {
        DayRecord day;
        for (const auto& [app, seconds] : apps)
            day.appSeconds.insert(QString::fromLatin1(app), seconds);
        return day;
    }
    Lines::WorkdayOnly workdayOnly;
};

} // namespace

TEST(AppTalkSpoken, SaysSecondsInMinutesAndHours)
{
    Words words;
    const struct {
        qint64 seconds;
        const char* en;
        const char* tr;
    } cases[] = {{0, "1 min", "1 dk"},      {119, "1 min", "1 dk"},   {120, "2 min", "2 dk"},
                 {3599, "59 min", "59 dk"}, {3600, "1 h", "1 sa"},    {3660, "1 h 1 min", "1 sa 1 dk"},
                 {7200, "2 h", "2 sa"},     {90061, "25 h 1 min", "25 sa 1 dk"}};
    for (const auto& c : cases) {
        EXPECT_EQ(AppTalk::spoken(c.seconds, Language::english, words), c.en) << c.seconds;
        EXPECT_EQ(AppTalk::spoken(c.seconds, Language::turkish, words), c.tr) << c.seconds;
    }
}

TEST_F(AppLine, ATipDueIsSaidInstead)
{
    defaults.remove(platform::keys::appTipLast);
    random.push(0.1);  // the tips' chance gate opens
    EXPECT_EQ(line({{dayKey(), inFront({{"us.zoom.xos", 4000}})}}), "ctrl+k is a tip");
}

TEST_F(AppLine, TodayCountsTwiceAndTheLeastWeightIsThreeHundred)
{
    random.setFallback(0.9);  // no tip; the last line of a pool
    // 150 seconds today weigh 300 and are drawn; 149 weigh 298 and are not.
    EXPECT_EQ(line({{dayKey(), inFront({{"us.zoom.xos", 150}})}}), "zoom again");
    EXPECT_EQ(line({{dayKey(), inFront({{"us.zoom.xos", 149}})}}), std::nullopt);
    // Two earlier days of 200 seconds weigh 400; the time today is none, said as a minute.
    random.setFallback(0.3);
    EXPECT_EQ(line({{dayKey(2), inFront({{"us.zoom.xos", 200}})}, {dayKey(1), inFront({{"us.zoom.xos", 200}})}}),
              "1 min of calls. 1 min indeed");
}

TEST_F(AppLine, OurOwnAppIsNeverTalkedAbout)
{
    random.setFallback(0.3);
    EXPECT_EQ(line({{dayKey(), inFront({{"vantel", 90000}})}}), std::nullopt);
}

TEST_F(AppLine, FourAppsWithoutALineEndTheTry)
{
    // The map's order is the ids' order; the draws take the first app left each time.
    random.setFallback(0.0);
    const DayRecord day = inFront({{"a.unknown", 1000}, {"b.unknown", 1000}, {"c.unknown", 1000},
                                   {"com.spotify.client", 1000}, {"us.zoom.xos", 1000}});
    saidLately = {"music all day"};
    EXPECT_EQ(line({{dayKey(), day}}), std::nullopt);  // the fifth app is never tried
    saidLately.clear();
    EXPECT_EQ(line({{dayKey(), day}}), "music all day");
}

TEST_F(AppLine, LinesAreComparedWithTheSaidListBeforeTheTimeIsPutIn)
{
    // As the lines are kept: a line said lately is known by its pool text, so one with "{time}"
    // matches only that text.
    random.setFallback(0.0);
    saidLately = {"1 min of calls. 1 min indeed"};
    EXPECT_EQ(line({{dayKey(), inFront({{"us.zoom.xos", 400}})}}), "6 min of calls. 6 min indeed");
    saidLately = {"{time} of calls. {time} indeed"};
    EXPECT_EQ(line({{dayKey(), inFront({{"us.zoom.xos", 400}})}}), "zoom again");
}

TEST_F(AppLine, TurkishTakesTheTurkishLinesAndDurations)
{
    defaults.set(platform::keys::mascotLanguage, QStringLiteral("tr"));
    random.setFallback(0.3);
    EXPECT_EQ(line({{dayKey(), inFront({{"us.zoom.xos", 3660}})}}), QString::fromUtf8("bugün 1 sa 1 dk görüşme"));
}

TEST(AppTalkPick, DrawsByWeight)
{
    const std::map<QString, qint64> weights{{"a", 1}, {"b", 3}};
    platform::fake::FakeRandom random({0.0, 0.24, 0.25, 0.99});
    EXPECT_EQ(AppTalk::pick(weights, random), "a");
    EXPECT_EQ(AppTalk::pick(weights, random), "a");
    EXPECT_EQ(AppTalk::pick(weights, random), "b");
    EXPECT_EQ(AppTalk::pick(weights, random), "b");
    EXPECT_EQ(AppTalk::pick({{"a", 0}}, random), std::nullopt);
    EXPECT_EQ(AppTalk::pick({}, random), std::nullopt);
}
