#include "DayCardRig.h"

#include "dashboard/ActivityTab.h"

using daycard::DayCardRig;
using Slice = ActivityBucket::AppSlice;

namespace {
QStringList ids(const QList<Slice>& slices)
{
    QStringList list;
    for (const Slice& slice : slices)
        list.append(slice.id);
    return list;
}
} // namespace

TEST(ActivityTabApps, KeepsOnlyAppsWithAnyActivityAndNeverOurOwn)
{
    const QList<Slice> entries{{"org.idle", 0, 0, 0},          {"org.seconds", 0, 0, 5},
                               {"org.clicks", 0, 2, 0},        {"vantel", 9000, 40, 3600},
                               {"org.negative", -3, -1, -10}, {"org.typing", 12, 0, 0}};
    const QList<Slice> slices = ActivityTab::apps(entries, QStringLiteral("vantel"));
    EXPECT_EQ(ids(slices), (QStringList{"org.typing", "org.seconds", "org.clicks"}));
    EXPECT_EQ(slices[1], (Slice{"org.seconds", 0, 0, 5}));  // counts carried over as they were
    EXPECT_TRUE(ActivityTab::apps({}).isEmpty());
    // Without an id of our own nothing is dropped for being ours.
    EXPECT_EQ(ids(ActivityTab::apps({{"vantel", 1, 0, 0}}, QString())), QStringList{"vantel"});
}

TEST(ActivityTabApps, OrderByPressesThenSecondsThenIdCapitalsFirst)
{
    const QList<Slice> entries{{"org.b", 40, 9, 10}, {"org.a", 40, 0, 10}, {"org.c", 40, 0, 99},
                               {"org.Z", 40, 0, 10}, {"org.most", 41, 0, 0}};
    // Clicks take no part: org.b's 9 clicks do not lift it over org.a.
    EXPECT_EQ(ids(ActivityTab::apps(entries)), (QStringList{"org.most", "org.c", "org.Z", "org.a", "org.b"}));
}

TEST_F(DayCardRig, RecordedCountsEveryStoredDayInPlainDigits)
{
    EXPECT_EQ(ActivityTab::recorded(*history, texts()), "0 days recorded.");
    keep({{today(), presses(0)}});  // today's record counts as soon as it exists
    EXPECT_EQ(ActivityTab::recorded(*history, texts()), "1 day recorded.");
    keep({{today(), presses(3)}, {daysAgo(1), presses(5)}});
    EXPECT_EQ(ActivityTab::recorded(*history, texts()), "2 days recorded.");

    const Phrase many = ActivityTab::recorded(qsizetype(1500));
    EXPECT_EQ(many.written(), "1500 days recorded.");  // no digit grouping
    EXPECT_EQ(many.key(), "{0} days recorded.");
    EXPECT_EQ(texts().rendered(many), "1500 days recorded.");
}

TEST_F(DayCardRig, RecordedIsSaidInTheInterfaceLanguage)
{
    useTables({{"de", R"({"{0} days recorded.": "{0} Tage erfasst.", "1 day recorded.": "1 Tag erfasst."})"}});
    setLanguage("de");
    EXPECT_EQ(texts().rendered(ActivityTab::recorded(qsizetype(1500))), "1500 Tage erfasst.");
    EXPECT_EQ(texts().rendered(ActivityTab::recorded(qsizetype(1))), "1 Tag erfasst.");
}
