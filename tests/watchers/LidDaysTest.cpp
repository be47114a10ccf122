// The lid's day log, its stored form and the usual angle.
#include "watchers/LidWatch.h"

#include <gtest/gtest.h>

namespace {

LidWatch::Day usedDay(const char* key, std::map<int, int> minutes)
{
    LidWatch::Day day;
    day.day = QString::fromUtf8(key);
    day.minutes = std::move(minutes);
    return day;
}

} // namespace

TEST(LidDaysMedian, IsTheLowerWeightedMedian)
{
    EXPECT_FALSE(LidWatch::median({}));
    EXPECT_FALSE(LidWatch::median({{100, 0}, {110, 0}}));
    EXPECT_EQ(LidWatch::median({{100, 1}}), 100);
    EXPECT_EQ(LidWatch::median({{90, 3}, {100, 2}, {110, 2}}), 100);
    EXPECT_EQ(LidWatch::median({{100, 10}, {120, 10}}), 100);
}

TEST(LidDaysUsual, NeedsThreeDaysOfThirtyMinutes)
{
    QList<LidWatch::Day> days{usedDay("2026-03-01", {{110, 30}}), usedDay("2026-03-02", {{120, 40}}),
                              usedDay("2026-03-03", {{100, 29}})};
    EXPECT_FALSE(LidWatch::usual(days));
    days.append(usedDay("2026-03-04", {{115, 35}}));
    EXPECT_EQ(LidWatch::usual(days), 115);
}

TEST(LidDaysStore, RoundTripsAndRefusesAMissingKeyOrAnOddAngle)
{
    LidWatch::Saved saved;
    saved.today = usedDay("2026-03-02", {{110, 12}, {95, 3}});
    saved.today.fiddles = 2;
    saved.days = {usedDay("2026-03-01", {{100, 40}})};
    const QByteArray whole = saved.encode();
    const auto back = LidWatch::Saved::decode(whole);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->today, saved.today);
    EXPECT_EQ(back->days, saved.days);

    QByteArray noFiddles = whole;
    noFiddles.replace("\"fiddles\":", "\"fiddled\":");
    QString why;
    EXPECT_FALSE(LidWatch::Saved::decode(noFiddles, &why));
    EXPECT_TRUE(why.contains(QStringLiteral("fiddles")));
    QByteArray oddAngle = whole;
    oddAngle.replace("\"95\"", "\"9.5\"");
    EXPECT_FALSE(LidWatch::Saved::decode(oddAngle));
    EXPECT_FALSE(LidWatch::Saved::decode("[]"));
    EXPECT_FALSE(LidWatch::Saved::decode("{\"today\":"));
}
