#include "activity/DayFiles.h"
#include "activity/DayRecord.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <limits>

namespace {

std::optional<DayRecord> parse(const char* json)
{
    return DayRecord::fromJson(QByteArrayView(json));
}

DayRecord filled()
{
    DayRecord r;
    r.hours[9] = 120;
    r.hours[23] = 4;
    r.activeMinutes = 33;
    r.peakKPM = 97;
    r.keys = {{0, 40}, {49, 80}, {55, 4}};
    r.usage = {{32400, 36000}, {39600, 43200}};
    r.leftClicks[10] = 7;
    r.rightClicks[10] = 2;
    r.pointerSeconds[10] = 300;
    r.shortcuts = {{2056, 3}, {3093, 1}};
    r.appPresses = {{QStringLiteral("org.mozilla.firefox"), 90}, {QStringLiteral("a\"b\\c"), 34}};
    r.appSeconds = {{QStringLiteral("org.mozilla.firefox"), 1200}};
    AppHours app;
    app.presses[9] = 90;
    app.clicks[10] = 9;
    app.seconds[9] = 1200;
    r.appHours = {{QStringLiteral("org.mozilla.firefox"), app}};
    r.brightness[9] = 2400;
    r.brightnessSeconds[9] = 30;
    r.brightSeconds[9] = 30;
    r.typedChars[9] = 300;
    r.typedMillis[9] = 60000;
    r.typedFixes = 12;
    r.fastestWPM = 71;
    r.madeUp = 5;
    r.robotic = 41;
    return r;
}

} // namespace

TEST(DayRecord, RoundTripsThroughItsJsonWithMembersInTheirFixedOrder)
{
    const DayRecord r = filled();
    const QByteArray json = r.toJson();
    EXPECT_TRUE(json.startsWith("{\"hours\":[0,0,0,0,0,0,0,0,0,120,"));
    const QList<QByteArray> order = {"\"hours\"", "\"activeMinutes\"", "\"peakKPM\"", "\"keys\"", "\"usage\"",
        "\"leftClicks\"", "\"rightClicks\"", "\"pointerSeconds\"", "\"shortcuts\"", "\"appPresses\"",
        "\"appSeconds\"", "\"appHours\"", "\"brightness\"", "\"brightnessSeconds\"", "\"brightSeconds\"",
        "\"typedChars\"", "\"typedMillis\"", "\"typedFixes\"", "\"fastestWPM\"", "\"madeUp\"", "\"robotic\""};
    qsizetype at = -1;
    for (const QByteArray& member : order) {
        const qsizetype next = json.indexOf(member + ':');
        EXPECT_GT(next, at) << member.constData();
        at = next;
    }
    EXPECT_FALSE(json.contains(' '));
    EXPECT_TRUE(json.contains("\"2056\":3"));
    const std::optional<DayRecord> back = parse(json.constData());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, r);
}

TEST(DayRecord, ReadsTheThreeRequiredMembersAloneAndFailsWithoutOne)
{
    const std::optional<DayRecord> minimal =
        parse(R"({"hours":[0,0,0,0,0,0,0,0,0,5,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"activeMinutes":1,"peakKPM":5,"keys":null})");
    ASSERT_TRUE(minimal);
    DayRecord expected;
    expected.hours[9] = 5;
    expected.activeMinutes = 1;
    expected.peakKPM = 5;
    EXPECT_EQ(*minimal, expected);

    for (const char* json : {
             R"({"activeMinutes":1,"peakKPM":5})",
             R"({"hours":[],"peakKPM":5})",
             R"({"hours":[],"activeMinutes":1})",
             R"({"hours":null,"activeMinutes":1,"peakKPM":5})",
             R"({"hours":[],"activeMinutes":"1","peakKPM":5})",
             R"({"hours":[],"activeMinutes":1.5,"peakKPM":5})",
             R"({"hours":[],"activeMinutes":1,"peakKPM":5,"keys":{"a":1}})",
             R"({"hours":[],"activeMinutes":1,"peakKPM":5,"keys":[]})",
             R"({"hours":[],"activeMinutes":1,"peakKPM":5,"usage":[{"start":1}]})",
             R"({"hours":[],"activeMinutes":1,"peakKPM":5,"appHours":{"x":{"presses":[],"clicks":[]}}})",
             R"({"hours":[1,"x"],"activeMinutes":1,"peakKPM":5})",
         })
        EXPECT_FALSE(parse(json)) << json;
}

TEST(DayRecord, HourlyArraysOfAnotherLengthArePaddedOrCutToTwentyFour)
{
    const std::optional<DayRecord> shortOne = parse(R"({"hours":[1,2,3],"activeMinutes":0,"peakKPM":0,
        "appHours":{"x":{"presses":[4],"clicks":[],"seconds":[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,9,9]}}})");
    ASSERT_TRUE(shortOne);
    EXPECT_EQ(shortOne->hours[2], 3);
    EXPECT_EQ(shortOne->hours[23], 0);
    EXPECT_EQ(shortOne->total(), 6);
    const AppHours& app = shortOne->appHours.value(QStringLiteral("x"));
    EXPECT_EQ(app.presses[0], 4);
    EXPECT_EQ(app.seconds[23], 1);
    EXPECT_TRUE(shortOne->toJson().contains("\"hours\":[1,2,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]"));
}

TEST(DayRecord, EqualityIgnoresMapOrderButNotOneSlot)
{
    DayRecord a, b;
    a.keys.insert(1, 1);
    a.keys.insert(2, 2);
    b.keys.insert(2, 2);
    b.keys.insert(1, 1);
    EXPECT_EQ(a, b);
    b.hours[4] = 1;
    EXPECT_NE(a, b);

    AppHours sum;
    sum.presses[3] = 7;
    const AppHours before = sum;
    sum.add(AppHours());
    EXPECT_EQ(sum, before);
}

TEST(DayRecord, Derivations)
{
    DayRecord r;
    EXPECT_FALSE(r.peakHour());
    EXPECT_FALSE(r.averageBrightness());
    r.hours[9] = 5;
    r.hours[15] = 5;
    EXPECT_EQ(r.peakHour(), 9);

    r.usage = {{3500, 3700}, {86000, 86400}};
    const HourSlots byHour = r.usageByHour();
    EXPECT_EQ(byHour[0], 100);
    EXPECT_EQ(byHour[1], 100);
    EXPECT_EQ(byHour[23], 400);
    EXPECT_EQ(r.usageSeconds(), 600);
    r.usage = {{-50, 90'000}};   // only a hand-edited file holds this; the split still ends
    EXPECT_EQ(r.usageByHour()[23], 3600);

    r.brightness[9] = 2400;      // 80 % for 30 s
    r.brightnessSeconds[9] = 30;
    r.brightness[10] = 1200;     // 20 % for 60 s
    r.brightnessSeconds[10] = 60;
    EXPECT_DOUBLE_EQ(*r.averageBrightness(9), 0.8);
    EXPECT_FALSE(r.averageBrightness(11));
    EXPECT_FALSE(r.averageBrightness(24));
    EXPECT_DOUBLE_EQ(*r.averageBrightness(), 3600.0 / 90.0 / 100.0);

    r.typedChars[9] = 200;
    r.typedFixes = 250;
    EXPECT_EQ(r.accuracy(), 0.0);
    r.typedChars[9] = 149;
    EXPECT_FALSE(r.accuracy());
    EXPECT_FALSE(r.wpm());
    r.typedChars[9] = 150;
    r.typedMillis[9] = 60000;
    EXPECT_EQ(r.wpm(), 30);
}

TEST(DayRecord, ReadsAnyOrderSpacingAndUnknownMembers)
{
    const std::optional<DayRecord> r = parse(R"( {
        "future": {"nested": [1, 2.5, "x", true, null, {"a": []}]},
        "peakKPM" : 5.0, "activeMinutes": 1e1,
        "appPresses": {"caf\u00e9.app": 3, "\ud83d\ude00": 1},
        "hours": [ 0, 1 ] } )");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->peakKPM, 5);
    EXPECT_EQ(r->activeMinutes, 10);
    EXPECT_EQ(r->appPresses.value(QString::fromUtf8("café.app")), 3);
    EXPECT_EQ(r->appPresses.value(QString::fromUtf8("😀")), 1);
    EXPECT_EQ(r->total(), 1);

    QByteArray deep = R"({"hours":[],"activeMinutes":0,"peakKPM":0,"x":)";
    deep += QByteArray(100000, '[');
    EXPECT_FALSE(DayRecord::fromJson(deep));
    EXPECT_FALSE(parse(R"({"hours":[],"activeMinutes":0,"peakKPM":0} trailing)"));
    EXPECT_FALSE(parse(R"({"hours":[01],"activeMinutes":0,"peakKPM":0})"));
}

TEST(DayRecord, HugeNumbersReadBackAsWrittenAndNoSumOverflows)
{
    // Eighteen digits read as integers; every slot of the day at the edge.
    const QByteArray big = "999999999999999999";
    QByteArray cells = "[";
    for (int h = 0; h < 24; ++h)
        cells += (h ? "," : "") + big;
    cells += "]";
    const QByteArray json = "{\"hours\":" + cells + ",\"activeMinutes\":-" + big + ",\"peakKPM\":7"
        + ",\"keys\":{\"1\":" + big + "},\"usage\":[{\"start\":-" + big + ",\"end\":" + big + "}]"
        + ",\"typedChars\":" + cells + ",\"typedMillis\":[1]}";
    const std::optional<DayRecord> r = DayRecord::fromJson(json);
    ASSERT_TRUE(r);
    const qint64 huge = 999999999999999999;
    EXPECT_EQ(r->hours[23], huge);
    EXPECT_EQ(r->activeMinutes, -huge);
    EXPECT_EQ(r->peakKPM, 7);
    EXPECT_EQ(r->keys.value(1), huge);
    EXPECT_EQ(r->total(), std::numeric_limits<qint64>::max());  // 24 slots of it stop at the limit
    EXPECT_EQ(r->usageSeconds(), 2 * huge);
    EXPECT_EQ(r->wpm(), std::numeric_limits<int>::max());   // a claimed speed still fits its answer
    EXPECT_EQ(DayRecord::fromJson(r->toJson()), r);
}

TEST(CodeCounts, StaysSortedWhateverTheOrderOfCounting)
{
    CodeCounts counts;
    for (qint64 code : {49, 0, 3093, 12, 0, 49, 49})
        counts[code] += 1;
    EXPECT_EQ(counts, (CodeCounts{{0, 2}, {12, 1}, {49, 3}, {3093, 1}}));
    EXPECT_EQ(counts.value(49), 3);
    EXPECT_EQ(counts.value(7), 0);
    EXPECT_EQ(counts.size(), 4);
    qint64 previous = -1;
    for (const auto& [code, count] : counts) {
        EXPECT_GT(code, previous);
        previous = code;
    }
}

namespace {
constexpr qint64 most = std::numeric_limits<qint64>::max();
constexpr qint64 least = std::numeric_limits<qint64>::min();
} // namespace

TEST(DayRecord, WhateverTheWriterWritesTheReaderReadsBack)
{
    // Every member at the ends of the 64-bit range, and key codes there too.
    const qint64 extremes[] = {least, least + 1, -1, 0, 1, 999'999'999'999'999'999, most - 1, most};
    DayRecord r;
    for (int h = 0; h < 24; ++h) {
        const qint64 v = extremes[h % std::size(extremes)];
        for (HourSlots* cells : {&r.hours, &r.leftClicks, &r.rightClicks, &r.pointerSeconds, &r.brightness,
                                 &r.brightnessSeconds, &r.brightSeconds, &r.typedChars, &r.typedMillis})
            (*cells)[h] = v;
    }
    for (qint64 v : extremes) {
        r.keys.insert(v, v);
        r.shortcuts.insert(v, -1 - v);  // the mirror image, without negating the lowest value
        r.usage.append({v, v});
    }
    r.activeMinutes = most;
    r.peakKPM = least;
    r.appPresses = {{QStringLiteral("a"), most}};
    r.appSeconds = {{QStringLiteral("a"), least}};
    AppHours app;
    app.presses.fill(most);
    app.clicks.fill(least);
    r.appHours = {{QStringLiteral("a"), app}};
    r.typedFixes = most;
    r.fastestWPM = least;
    r.madeUp = most;
    r.robotic = least;

    const std::optional<DayRecord> back = DayRecord::fromJson(r.toJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, r);
    EXPECT_TRUE(r.toJson().contains("\"-9223372036854775808\":-9223372036854775808"));

    KeyHours hours;
    for (int h = 0; h < 24; ++h)
        for (qint64 v : extremes)
            hours[h].insert(v, extremes[(h + 3) % std::size(extremes)]);
    const std::optional<KeyHours> hoursBack = DayFiles::decodeHours(DayFiles::encodeHours(hours));
    ASSERT_TRUE(hoursBack);
    EXPECT_EQ(*hoursBack, hours);
}

TEST(DayRecord, ANumberOutsideTheSixtyFourBitRangeIsRefusedNotWrapped)
{
    const char* fine = "{\"hours\":[],\"activeMinutes\":0,\"peakKPM\":0";
    const struct {
        const char* json;
        bool reads;
    } cases[] = {
        {"\"keys\":{\"9999999999999999999\":1}", false},        // 19 digits above the limit
        {"\"keys\":{\"9223372036854775808\":1}", false},
        {"\"keys\":{\"-9223372036854775809\":1}", false},
        {"\"keys\":{\"99999999999999999999\":1}", false},
        {"\"keys\":{\"9223372036854775807\":1}", true},
        {"\"keys\":{\"-9223372036854775808\":1}", true},
        {"\"keys\":{\"1\":9223372036854775808}", false},
        {"\"keys\":{\"1\":-9223372036854775809}", false},
        {"\"keys\":{\"1\":12345678901234567890}", false},
        {"\"keys\":{\"1\":9223372036854775807}", true},
        {"\"madeUp\":-9223372036854775808", true},
        {"\"madeUp\":18446744073709551616", false},
        {"\"madeUp\":1e3", true},
        {"\"madeUp\":1e19", false},
    };
    for (const auto& c : cases) {
        const QByteArray json = QByteArray(fine) + ',' + c.json + '}';
        EXPECT_EQ(bool(DayRecord::fromJson(json)), c.reads) << c.json;
        const QByteArray hours = QByteArray("[") + QByteArray("{},").repeated(23)
            + QByteArray(c.json).mid(QByteArray(c.json).indexOf('{')) + ']';
        if (QByteArray(c.json).startsWith("\"keys\"")) {
            EXPECT_EQ(bool(DayFiles::decodeHours(hours)), c.reads) << hours.constData();
        }
    }
}

TEST(DayRecord, SumsStopAtTheLimitInsteadOfWrapping)
{
    DayRecord r;
    r.hours.fill(most / 4);
    EXPECT_EQ(r.total(), most);
    r.hours.fill(least / 4);
    EXPECT_EQ(r.total(), least);
    r.usage = {{least, most}, {0, 10}};
    EXPECT_EQ(r.usageSeconds(), most);
    AppHours a, b;
    a.presses.fill(most - 1);
    b.presses.fill(5);
    a.add(b);
    EXPECT_EQ(a.presses[0], most);
}
