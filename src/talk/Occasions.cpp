#include "talk/Calendar.h"
#include "talk/RuleLines.h"

#include "activity/DayKey.h"
#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"

#include <QLocale>
#include <QTimeZone>

#include <cmath>

namespace {

// Each occasion line's deck keys, the line's own then the Turkish text's, in the order the rules
// say them.
const Talk::LinePair occasionTable[] = {
    {"jan1", "ca6e6b61ea7c6692", "83fa1d2cf000860c"},
    {"jan1", "2412956c074334af", "3d4d9fce3214411c"},
    {"jan1", "72c15fcd1ebf25d1", "97f2de8f5637e713"},
    {"feb14", "37131ea630277ccf", "3c7633101682e6da"},
    {"feb14", "9a447a07130c9e39", "71fe6f0cc97bc72b"},
    {"feb14", "f93e88f29625e0ff", "064d2d900e985b46"},
    {"feb29", "38e04dd51095411c", "4173914c0e53c992"},
    {"feb29", "527bef6cb9fefb71", "0c805372aab57689"},
    {"mar8", "252e4b7d7f02ebde", "25024c3ad5ad2137"},
    {"mar14", "c666785d652db979", "832b1e3ae60226ed"},
    {"mar14", "973d9efe936f38fd", "5cfa884c3fa6e632"},
    {"mar20", "55cc97313595394c", "7c96162a47ac50c4"},
    {"apr1", "904bec50cdf1574b", "3e929017b8471e6b"},
    {"apr1", "d814f976f03799fb", "65be3a1e1782696a"},
    {"apr1", "bceb1347876e72c1", "5c277c19c77d8be9"},
    {"may1", "ee7f856373330c7a", "7c6ab1980d497cd4"},
    {"jun21", "465f7eba8338bae7", "ad4260337e6156ea"},
    {"sep22or23", "32d673bf9696e8cd", "c9a72ca4b059afe8"},
    {"oct31", "f13d1c11fe788f76", "4e98b144f0bae0e7"},
    {"oct31", "b05199755ae4ca28", "3f77e3557957a727"},
    {"oct31", "4a990aef2137a830", "407709629d13d18d"},
    {"dec21", "ae7dc826a8bb8eae", "5666b37498a9f721"},
    {"dec25", "1ae39f02a7deab9f", "e57e2096095181ed"},
    {"dec31", "ae1a45fa3e76ac7d", "42689d7a87f36f73"},
    {"dec31", "be0b7941e88396ea", "63e0a52b67fe79d0"},
    {"dec31", "cf887ad2cb3c0113", "d26854b494616c91"},
    {"trApr23", "032783be28b3b49d", "bc77e523ed10427c"},
    {"trApr23", "76430b2b0357d44a", "ac2ff8c292c86713"},
    {"trMay19", "6f52859f682986a9", "ec18dfa6bafd93a2"},
    {"trMay19", "b6ad144837130466", "a57a8b39ae725b52"},
    {"trOct29", "14183f4bebe3ee51", "9b4b3abef424a35b"},
    {"trOct29", "2df2a0d89db75da0", "adb93ed50304538a"},
    {"trOct29", "ceaa88ffee525daf", "c36551e9945105e9"},
    {"trNov10", "00e9a821cb6444cf", "323d49dd8381203f"},
    {"trNov24", "d9416bd2d7d4ba00", "205e8e18392d0e81"},
    {"trDec5", "d5818b78d538ff89", "94908d6c8a1f187d"},
    {"trDec5", "65b240733e1b1985", "686e6d180a92758c"},
    {"apr22", "c501092fe46f0beb", "0c4693f591aa4db3"},
    {"may4", "4c9d9fc9e0585a43", "3dcb05c3e0918213"},
    {"may25", "b2d53e20353c5cf1", "ed95e42e75d1ad01"},
    {"jul17", "2402aeb5eb8d8747", "351154b0ef09fe3d"},
    {"sep19", "91b0912cf013be1b", "353af1b5d318d2a7"},
    {"oct1", "e951ffc0c51732a2", "6828e7f41c4dfa82"},
    {"octSecondTuesday", "7733d9e867b1404c", "7f4cbfe4999b209f"},
    {"usJul4", "acdf6b0548b01749", "b80c9843ab0149ed"},
    {"usSepFirstMonday", "2e0aece11c89299b", "282507a9f5b378b3"},
    {"usNovFourthThursday", "11af420efd5a03d1", "b996648d5e09bfc2"},
    {"usNovFourthThursday", "5769e25cd09e5a36", "4eb2bb130da8ab69"},
    {"gbNov5", "a8fc9ad26724d0e3", "87186eee7287507b"},
    {"gbDec26", "dde84b6383d8abc4", "d3438b87d0de289a"},
    {"dayOfYear256", "95438eb0d1945112", "96a49d5e77aedea0"},
    {"dayOfYear256", "d98069040482e08b", "c720e2627e291f6b"},
    {"fridayThe13th", "794095c532a9ea88", "5a1e86cc93556e2b"},
    {"fridayThe13th", "4262d2917fb12bf6", "4964531daf4d3c9e"},
    {"fridayThe13th", "a80b01d5dc59ba09", "6f29a145c80e283f"},
    {"maySecondSunday", "73abe5840322e962", "f061f954f824e5c9"},
    {"juneThirdSunday", "4cea29e7eaf1691a", "0a36a6a965bda830"},
    {"firstOfMonth", "4ae1c879735c448b", "fa45e1d2c4d305b1"},
    {"firstOfMonth", "04bc8fcaa86727af", "3755675bc836cd0a"},
    {"lastOfMonth", "f6ca5d8da856340e", "21508e0e67291e0a"},
    {"lastOfMonth", "87f29c2aada9ac57", "47546bee262100a3"},
    {"at0000", "253e216acde49e25", "530e8ac65dbc6849"},
    {"at0314", "00ee6d57b37f6475", "462d56f231429fa0"},
    {"at0900Weekday", "d486f2ac687e758e", "e87f156834c53ef8"},
    {"at1010", "1b24eab746aeafeb", "56f05fdd1fe37792"},
    {"at1111", "465fac58e1192a3b", "7a0f8145060ed976"},
    {"at1111", "d3e16e938fcc8f2a", "0dd11b2b38cd0276"},
    {"at1200", "6d815ba1284e64c4", "ed92f03b76838511"},
    {"at1234", "93c2f796c36c8261", "fac6d15f5e38ed43"},
    {"at1234", "8b8a3f64ff149a7f", "1a83851d30697706"},
    {"at1337", "ccd0a1b6783cd9af", "9d4a2a85b4c9fbd8"},
    {"at1700Weekday", "0a1145c31e4fdc16", "a3229f1b2f5f360a"},
    {"at2222", "ed50f499d60429f4", "29f58fbc1b2706f9"},
    {"fullMoon", "0d42cc82d739a440", "62e1690d777ec894"},
    {"fullMoon", "02e88394d7259a79", "8979c894adef06c3"},
    {"fullMoon", "eacf75871da6d162", "68162265a86b6a6d"},
    {"newMoon", "0608c997c73ad2f4", "fe716140a9e038a7"},
    {"newMoon", "a5d0c22083b32c10", "8e146c75b7a050a5"},
    {"clockChangeSoon", "9542c7c82a18f219", "828e7360c3202176"},
    {"sinceFirst7", "50a17a9d43517a2a", "6693caa129f849a2"},
    {"sinceFirst30", "10bb8e50fa053ea9", "15e3d8772e20e431"},
    {"sinceFirst100", "0bcfe5203e82453f", "36870144a75af397"},
    {"sinceFirst200", "183f27a66526a6a3", "3012e79dff773a88"},
    {"sinceFirst365", "34e03f49f835eda1", "50e84cf598f18300"},
    {"sinceFirst500", "10e04a38fcf94f4e", "7298883e97b8c960"},
    {"sinceFirst730", "e585182f79725160", "45f9bf0fb07924a6"},
};

const RuleLines& occasionRules()
{
    static const RuleLines rules{occasionTable};
    return rules;
}

struct DateRule {
    int month;
    int day;
    const char* rule;
};

// The first rule of the list that falls on the day.
const char* onDate(std::span<const DateRule> rules, int month, int day)
{
    for (const DateRule& rule : rules)
        if (rule.month == month && rule.day == day)
            return rule.rule;
    return nullptr;
}

constexpr DateRule everyone[] = {
    {1, 1, "jan1"},   {2, 14, "feb14"},      {2, 29, "feb29"},      {3, 8, "mar8"},   {3, 14, "mar14"},
    {3, 20, "mar20"}, {4, 1, "apr1"},        {5, 1, "may1"},        {6, 21, "jun21"}, {9, 22, "sep22or23"},
    {9, 23, "sep22or23"}, {10, 31, "oct31"}, {12, 21, "dec21"},     {12, 25, "dec25"}, {12, 31, "dec31"},
};
constexpr DateRule turkish[] = {
    {4, 23, "trApr23"}, {5, 19, "trMay19"}, {10, 29, "trOct29"}, {11, 10, "trNov10"}, {11, 24, "trNov24"}, {12, 5, "trDec5"},
};
constexpr DateRule everyRegion[] = {
    {4, 22, "apr22"}, {5, 4, "may4"}, {5, 25, "may25"}, {7, 17, "jul17"}, {9, 19, "sep19"}, {10, 1, "oct1"},
};
constexpr DateRule unitedStates[] = {{7, 4, "usJul4"}};
constexpr DateRule britain[] = {{11, 5, "gbNov5"}, {12, 26, "gbDec26"}};

struct ClockRule {
    int hour;
    int minute;
    bool workdays;  // Monday to Friday only
    const char* rule;
};
constexpr ClockRule clockTimes[] = {
    {0, 0, false, "at0000"},  {3, 14, false, "at0314"}, {9, 0, true, "at0900Weekday"}, {10, 10, false, "at1010"},
    {11, 11, false, "at1111"}, {12, 0, false, "at1200"}, {12, 34, false, "at1234"},      {13, 37, false, "at1337"},
    {17, 0, true, "at1700Weekday"}, {22, 22, false, "at2222"},
};

struct DaysRule {
    qint64 days;
    const char* rule;
};
constexpr DaysRule sinceFirstDays[] = {
    {7, "sinceFirst7"},     {30, "sinceFirst30"},   {100, "sinceFirst100"}, {200, "sinceFirst200"},
    {365, "sinceFirst365"}, {500, "sinceFirst500"}, {730, "sinceFirst730"},
};

} // namespace

std::span<const Talk::LinePair> Talk::occasionLines()
{
    return occasionTable;
}

Talk::Calendar Talk::Calendar::at(const KeyHistory& history, const QDateTime& now, const QString& region)
{
    Calendar calendar;
    const QDate date = now.date();
    if (date.isValid()) {
        calendar.month = date.month();
        calendar.day = date.day();
        calendar.weekday = date.dayOfWeek() % 7 + 1;  // Qt counts from Monday
        calendar.dayOfYear = date.dayOfYear();
        calendar.daysInMonth = date.daysInMonth();
    }
    const QTime time = now.time();
    if (time.isValid()) {
        calendar.hour = time.hour();
        calendar.minute = time.minute();
    }
    calendar.region = region;
    calendar.moonPhase = moonPhaseAt(now);
    calendar.clockChangeIn = nextClockChange(now);
    // Calendar days, not elapsed seconds: a day of 23 or 25 hours is still one day.
    const DayMap& days = history.store().days();
    if (!days.empty())
        if (const auto first = DayKey::parse(days.begin()->first))
            calendar.sinceFirst = first->daysTo(history.todayDate().date());
    return calendar;
}

double Talk::Calendar::moonPhaseAt(const QDateTime& at)
{
    constexpr double referenceNewMoon = 947'182'440.0;  // 2000-01-06 18:14 UTC
    constexpr double synodicMonth = 2'551'442.8768992;
    const double since = double(at.toMSecsSinceEpoch()) / 1000.0 - referenceNewMoon;
    double phase = std::fmod(since, synodicMonth) / synodicMonth;
    if (phase < 0)
        phase += 1;
    return phase < 1 ? phase : 0;  // a sliver before the reference rounds up to a whole month
}

std::optional<qint64> Talk::Calendar::nextClockChange(const QDateTime& now)
{
    const QTimeZone zone = now.timeZone();
    if (!zone.isValid() || !zone.hasDaylightTime() || !zone.hasTransitions())
        return std::nullopt;
    const bool daylight = zone.isDaylightTime(now);
    // A transition that only renames the zone or moves its standard offset changes no clocks' season.
    QDateTime after = now;
    for (int step = 0; step < 8; ++step) {
        const QTimeZone::OffsetData next = zone.nextTransition(after);
        if (!next.atUtc.isValid())
            return std::nullopt;
        if ((next.daylightTimeOffset != 0) != daylight)
            return now.secsTo(next.atUtc);
        after = next.atUtc;
    }
    return std::nullopt;
}

QString Talk::Calendar::localRegion()
{
    return regionOf(QLocale::system());
}

QString Talk::Calendar::regionOf(const QLocale& locale)
{
    if (locale.language() == QLocale::C || locale.territory() == QLocale::AnyTerritory)
        return {};
    return QLocale::territoryToCode(locale.territory());
}

QStringList Talk::occasions(const KeyHistory& history, const QDateTime& now, const QString& region, const Voice& voice)
{
    return occasions(Calendar::at(history, now, region), voice);
}

QStringList Talk::occasions(const Calendar& c, const Voice& voice)
{
    LineSayer say(occasionRules(), voice);
    const int month = c.month, day = c.day, weekday = c.weekday;

    if (const char* rule = onDate(everyone, month, day))
        say.all(rule);
    if (voice.language == Language::turkish || c.region == QLatin1StringView("TR"))
        if (const char* rule = onDate(turkish, month, day))
            say.all(rule);

    // Days by region: every region shares a few.
    if (const char* rule = onDate(everyRegion, month, day))
        say.all(rule);
    else if (month == 10 && weekday == 3 && day >= 8 && day <= 14)
        say.all("octSecondTuesday");
    else if (c.region == QLatin1StringView("US")) {
        if (const char* usRule = onDate(unitedStates, month, day))
            say.all(usRule);
        else if (month == 9 && weekday == 2 && day <= 7)
            say.all("usSepFirstMonday");
        else if (month == 11 && weekday == 5 && day >= 22 && day <= 28)
            say.all("usNovFourthThursday");
    } else if (c.region == QLatin1StringView("GB")) {
        if (const char* gbRule = onDate(britain, month, day))
            say.all(gbRule);
    }

    if (c.dayOfYear == 256)
        say.all("dayOfYear256");
    if (weekday == 6 && day == 13)
        say.all("fridayThe13th");
    if (weekday == 1 && month == 5 && day >= 8 && day <= 14)
        say.all("maySecondSunday");
    if (weekday == 1 && month == 6 && day >= 15 && day <= 21)
        say.all("juneThirdSunday");
    if (day == 1 && month != 1)
        say.all("firstOfMonth");
    if (day == c.daysInMonth && month != 12)
        say.all("lastOfMonth");

    for (const ClockRule& time : clockTimes) {
        if (time.hour != c.hour || time.minute != c.minute)
            continue;
        if (!time.workdays || (weekday >= 2 && weekday <= 6))
            say.all(time.rule);
        break;
    }

    if (c.moonPhase >= 0.47 && c.moonPhase <= 0.53)
        say.all("fullMoon");
    else if (c.moonPhase < 0.03 || c.moonPhase > 0.97)
        say.all("newMoon");

    if (c.clockChangeIn && *c.clockChangeIn < 604'800)
        say.all("clockChangeSoon");

    if (c.sinceFirst)
        for (const DaysRule& days : sinceFirstDays)
            if (*c.sinceFirst == days.days)
                say.all(days.rule);
    return say.take();
}
