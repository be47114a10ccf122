#include "talk/SocialLines.h"
#include "talk/SocialTalk.h"

#include "activity/KeyHistory.h"
#include "economy/Inventory.h"
#include "platform/Saturating.h"
#include "ui/Settings.h"

#include <array>
#include <span>

// The families about the circle itself: who shares, how long friendships last, the server's rules
// and the user who left.

namespace {

using SocialLines::Line;
using Family = SocialTalk::Family;

// ---- Sharing

constexpr std::array<Line, 4> theyHide{{
    {"795751602321ac1d", "n", "e1967194c439206d", "n"},
    {"a6e516551e8f6119", "p", "3319c5c55909541a", "g"},
    {"327a8c36a00f6d95", "np", "bf23da6d9317c518", "n"},
    {"cf4ed8f975e5e350", "n", "66913779a2d5f859", "b"},
}};
constexpr std::array<Line, 3> youShowAll{{
    {"51167b37493af67b", "", "eee52dd19f27e15a", ""},
    {"2f09ba95afc05808", "", "c2a3f147d1a858dd", ""},
    {"80c0af386a4701a7", "", "881f9d311d58f12a", ""},
}};
// 0 the user's app, 1 the user's finds, 2 the catalogue's size
constexpr Line showStreakNotKeys{"4c6dbe2a8a7afea4", "", "275ff83d3cca51f3", ""};
constexpr Line showKeysNotActive{"4bd42294e0674d16", "", "4ce875ee9f4f1b5e", ""};
constexpr Line showActiveNotKeys{"de47ab8cc845a840", "", "f0233b8d3d8072c9", ""};
constexpr Line showAppUncounted{"b5f836990beb2461", "", "46f448485ad6ea7f", ""};
constexpr Line showApp{"ad0ba1863c5bdb1e", "0", "500ab90874026c8c", "0"};
constexpr Line showCollection{"d96e1fa94b258b34", "12", "c47e124628cadfe1", "12"};
// 0 the count text, 1 the count in digits
constexpr std::array<Line, 2> aloneOnStage{{
    {"31055e59c441c512", "0", "7911f9e9584adc2c", "1"},
    {"c8eed39b5460510c", "", "0b4c6f4278a477aa", ""},
}};
constexpr std::array<Line, 3> youHide{{
    {"6bb54929fcfbabc9", "", "37f1a09214acda18", ""},
    {"aaddf072340fd37a", "", "948981f297704e9c", ""},
    {"d55aebbf2d1b5a8b", "", "12eb756d8426f4c0", ""},
}};
constexpr std::array<Line, 1> firstSharer{{{"ee722b29615ece15", "n0n", "289dfa1dd74d16e2", "n1"}}};
constexpr std::array<Line, 2> nobodyShows{{
    {"5dfa957d673ec73f", "", "c93dcbd7d88e8f72", ""},
    {"d59a15877c8aa882", "", "93b7a7d3d13fd85d", ""},
}};
// 0 the days
constexpr std::array<Line, 3> youHideLong{{
    {"d1be9db32b769ac5", "0", "3d81c5ff286c4b37", "0"},
    {"4a927b1575be3a10", "0", "da1cda56397cabbb", "0"},
    {"d250772175e745e9", "0", "bc289bc3f6b1a652", "0"},
}};

// ---- Age: 0 the days in digits, 1 the span text

struct AgeCase {
    qint64 days;
    const char* key;
    double weight;
    std::span<const Line> lines;
};
constexpr std::array<Line, 3> ageToday{{
    {"6b71462b49c7724a", "n", "ed635e0c524e2283", "l"},
    {"3269e0d17577d800", "n", "d62358134c2a7d35", "n"},
    {"6fefaca3b4601f23", "n", "9a19a200890cc9ad", "n"},
}};
constexpr std::array<Line, 2> ageNew{{
    {"2e232e782af643d6", "n", "ea49ebef4a158edb", "n"},
    {"8afe5cad89e1eeba", "1n", "f8b434c13c389fb9", "l0"},
}};
constexpr std::array<Line, 3> ageWeek{{
    {"0d2d7f3655983185", "n", "25a9c2bce5946c3c", "l"},
    {"f577310664542527", "n", "34d2e4498a195b0f", "l"},
    {"779a903e59f59282", "n", "b54a9aeb3abd77c1", "l"},
}};
constexpr std::array<Line, 3> ageMonth{{
    {"381b126b6d156adb", "n", "fbca0bd2eed86778", "l"},
    {"c7f1af8fe1c14e08", "n", "35a57a920df7ffa8", "l"},
    {"33ca47e63a2b2ffa", "n", "f49ddbbcc7ad0082", "l"},
}};
constexpr std::array<Line, 3> ageHundred{{
    {"adab80854c49fa89", "n", "4ab8b63ab983b208", "l"},
    {"ace7722f29545c6c", "n", "a17dd0da8e9f77d6", "l"},
    {"bd855179af1a075a", "n", "f57353e925bf20ec", "l"},
}};
constexpr std::array<Line, 3> ageYear{{
    {"8bd2c9c0ec144850", "n", "371288911342bec2", "l"},
    {"d7cdc9d4699604c0", "n", "6a1568f9bdc48224", "l"},
    {"9e52a63383ae6afc", "n", "7bbc762e4fcca0f6", "l"},
}};
constexpr std::array<Line, 3> ageOldest{{
    {"e23240ccac696892", "n0", "e8184bef7cb94edc", "n0"},
    {"27d3fba35c22bf68", "0n", "3c4c8b1e2a40cd5c", "l0"},
    {"3a8d5cead1ef67d0", "n0", "59b054e7f015f425", "n0"},
}};

std::optional<AgeCase> ageCase(qint64 days)
{
    if (days >= 1 && days <= 3)
        return AgeCase{days, "age.new", 1.0, ageNew};
    for (const AgeCase& one : {AgeCase{0, "age.today", 2.0, ageToday}, AgeCase{7, "age.week", 3.0, ageWeek},
                               AgeCase{30, "age.month", 3.0, ageMonth}, AgeCase{100, "age.hundred", 3.0, ageHundred},
                               AgeCase{365, "age.year", 3.0, ageYear}})
        if (one.days == days)
            return one;
    return std::nullopt;
}

// ---- Left: 0 the points text, 1 num(points)

constexpr std::array<Line, 5> leftLines{{
    {"21b7c1b3464fb21d", "", "42c55a59d0ea6837", ""},
    {"71a83961aa2a99fe", "", "aec914376ad82a83", ""},
    {"60a7909c65061b00", "", "eb1503af6595ac88", ""},
    {"95f47ae8af1c2a66", "0", "900a7626f6632706", "1"},
    {"e0fbb8d68fbff096", "", "b6b87635305b3cd0", ""},
}};

// ---- The server's rules

constexpr std::array<Line, 4> rulesHours{{
    {"46fcbc54d81c0e17", "", "c5eb241e69216337", ""},
    {"7e53a8cf966cfe77", "", "f9627e6962d8de55", ""},
    {"b9e01a604c81ba19", "", "3b1078499006830f", ""},
    {"07d8afa0c94e765e", "", "d7f8fa255362c71b", ""},
}};
// 0 num(topHour)
constexpr std::array<Line, 2> rulesHourCap{{
    {"61f5ade209c12525", "0", "1e27c260bfaf3f56", "0"},
    {"edd2bb8c8de6d9cc", "0", "d75042ced65683e9", "0"},
}};
// 0 num(c), 1 num(c - 2000), 2 c / 40
constexpr std::array<Line, 1> clicksCappedFirst{{{"fdf519f95617ba50", "0", "1a57c3a6ca102fdb", "0"}}};
constexpr std::array<Line, 1> clicksCappedOver{{{"112fff0921159a58", "1", "e5b1b8c13e7024f3", "1"}}};
constexpr std::array<Line, 1> clicksCappedLast{{{"84b9f28076d7e60d", "0", "8fb6da55e40e3a0e", "0"}}};
constexpr std::array<Line, 2> rulesClicks{{
    {"fddde6163bcbdf00", "02", "e6e91f23537033dc", "02"},
    {"0f888bec54d74c48", "", "e7513d050ed21fb1", ""},
}};
// 0 num(points)
constexpr std::array<Line, 3> rulesWheel{{
    {"0502df9dcffd80f6", "", "b3e4524da2fbebb1", ""},
    {"92b887f6a66ca72c", "", "b6508c7b8ec371e9", ""},
    {"598bb49dfd2e2b55", "", "a308d948d81ed17f", ""},
}};
constexpr std::array<Line, 1> wheelSpin{{{"6d5b03c2edba5144", "0", "36f22b63a03b53f4", "0"}}};
constexpr std::array<Line, 1> wheelLast{{{"1e18e4d4953f11fc", "", "699e62b1c2cb49ef", ""}}};
constexpr std::array<Line, 4> rulesDarts{{
    {"6363c1405c0455c2", "", "cbf78a18a9b7ccf8", ""},
    {"ecf8d96e08b5a711", "", "1e2b5a6872c2c05c", ""},
    {"041c71cf68c71121", "", "ec261a22795048d0", ""},
    {"f39878c504d29d2d", "", "b2c29b13f186227a", ""},
}};
// 0 the points text, 1 p in digits, 2 num(p), 3 the hellos text, 4 num(p / 10)
constexpr std::array<Line, 1> helloShort{{{"2ea8734d8d3b6651", "0", "4cf944315fc139fc", "1"}}};
constexpr std::array<Line, 1> helloEnough{{{"e6580c75e3a6f43b", "23", "6c8df005889bfa75", "24"}}};
constexpr std::array<Line, 2> helloRest{{
    {"3021cb4b681bb05d", "", "7118b0c8f9a5657f", ""},
    {"ca0de7a0c50eeba5", "", "c79731549d1a38c0", ""},
}};
constexpr std::array<Line, 4> rulesLimits{{
    {"5c6608f21bc463c9", "", "2fe5d01fd486966f", ""},
    {"581558ab6eb78872", "", "ed84fc57ef73aeb2", ""},
    {"3764efac98ec291c", "", "8d33e6fd880e9f30", ""},
    {"2fad9618464b2a62", "", "0897bfd079023cb6", ""},
}};
constexpr std::array<Line, 3> rulesGifts{{
    {"91853b8b3c1aa02b", "", "455df14268633441", ""},
    {"cd9b4046731121b6", "", "fc320e052a66b585", ""},
    {"a55c7d3e548ff135", "", "b8404f6ea8aae849", ""},
}};
constexpr std::array<Line, 2> rulesPlace{{
    {"9aa80b4476818ec6", "", "3416c81596e2c68e", ""},
    {"89f381831a2833f3", "", "d78f9b5199c65cb2", ""},
}};
constexpr std::array<Line, 3> rulesCaught{{
    {"c80e707c45891ecb", "", "7703dd224cec7acf", ""},
    {"3c01982faa3ddaf3", "", "b2bea503b1457a93", ""},
    {"334f681e63197bb8", "", "71523ae1ed15e081", ""},
}};
// Flagged days: 0 num(k), 1 the flagged days in digits
constexpr std::array<Line, 2> flaggedKeys{{
    {"20b8bddc7e928471", "0", "1208e220606f52ff", "0"},
    {"c4e5e735c2b16ea9", "0", "b909513e214bace4", "0"},
}};
constexpr std::array<Line, 1> flaggedClicks{{{"fddff3fecbcff171", "0", "f8b43940eab83c0a", "0"}}};
constexpr std::array<Line, 1> flaggedOne{{{"e6ec55be80c71fef", "", "cd2c4df11441fb6b", ""}}};
constexpr std::array<Line, 1> flaggedMany{{{"d7f14a593f95f07c", "1", "6c0168239477243c", "1"}}};
constexpr std::array<Line, 5> flaggedRest{{
    {"52d4f51515fde1cd", "", "b9e0997fe78d8bd6", ""},
    {"1b8560ee87912301", "", "fc6bc1110f0d91e8", ""},
    {"fd0099aeebb4463d", "", "afbeb2acfd9bcc55", ""},
    {"bb62f807f4105521", "", "9585dcc6bcf6270a", ""},
    {"2d1b8c0d28696c7d", "", "fe40cbb999a8a599", ""},
}};

} // namespace

// ---- Sharing

void SocialTalk::sharing(Gathered& gathered, const Circle& circle, const Mine& mine, const QDateTime& now)
{
    if (!circle.joined || circle.friendList.isEmpty())
        return;
    const QSet<QString>& chosen = circle.shown;
    const std::optional<QDateTime> hidingSince = noteHiding(chosen.isEmpty(), now);
    const auto open = [&gathered](const char* key, double weight = 1.0) {
        gathered.open(Family::sharing, QLatin1StringView(key), weight);
    };
    const auto add = [&gathered](std::span<const Line> lines, const Name& name = Name({}, Language::english),
                                 const QStringList& values = {}) { SocialLines::add(gathered, lines, name, values); };

    QList<const Friend*> sharers;
    for (const Friend& one : circle.friendList) {
        if (one.shared && one.shared->sane().anything()) {
            sharers.append(&one);
            continue;
        }
        if (!one.since)
            continue;
        if (days(saturating::dateFromMs(*one.since), now) >= 2) {
            open("theyHide");
            add(theyHide, Name(one.nickname, mascot()));
        }
    }

    const auto has = [&chosen](const char* kind) { return chosen.contains(QLatin1StringView(kind)); };
    if (chosen.isEmpty()) {
        open("youHide");
        add(youHide);
        if (!sharers.isEmpty()) {
            const Shared first = sharers.first()->shared->sane();
            const qint64 c = int(first.keys.has_value()) + int(first.active.has_value()) + int(first.streak.has_value())
                             + int(first.week.has_value()) + int(first.peak.has_value()) + int(first.app.has_value())
                             + int(first.found.has_value());
            add(firstSharer, Name(sharers.first()->nickname, mascot()), {countText(c), QString::number(c)});
        } else {
            open("nobodyShows");
            add(nobodyShows);
        }
        if (hidingSince) {
            const int d = days(*hidingSince, now);
            if (d >= 14) {
                open("youHideLong", 1.5);
                add(youHideLong, Name({}, Language::english), {QString::number(d)});
            }
        }
        return;
    }
    if (chosen.size() >= sharedKinds) {
        open("youShowAll");
        add(youShowAll);
    } else {
        open("youShowSome");
        const QStringList values{mine.app.value_or(QString()), QString::number(mine.found), QString::number(mine.total)};
        std::array<Line, 6> lines{};
        std::size_t count = 0;
        if (has("streak") && !has("keys"))
            lines[count++] = showStreakNotKeys;
        if (has("keys") && !has("active"))
            lines[count++] = showKeysNotActive;
        if (has("active") && !has("keys"))
            lines[count++] = showActiveNotKeys;
        if (has("app") && !s.settings.tracksApps())
            lines[count++] = showAppUncounted;
        else if (has("app") && mine.app)
            lines[count++] = showApp;
        if (has("collection"))
            lines[count++] = showCollection;
        add(std::span<const Line>(lines).first(count), Name({}, Language::english), values);
    }
    if (sharers.isEmpty()) {
        open("aloneOnStage");
        add(aloneOnStage, Name({}, Language::english), {countText(chosen.size()), QString::number(chosen.size())});
    }
}

QString SocialTalk::countText(qint64 count) const
{
    return count == 1 ? QStringLiteral("1 number") : num(count) + QStringLiteral(" numbers");
}

// ---- Age

void SocialTalk::age(Gathered& gathered, const QList<Friend>& friends, const QDateTime& now) const
{
    const Friend* oldest = nullptr;
    qint64 oldestDays = 0;
    int entries = 0;
    for (const Friend& one : friends) {
        if (!one.since)
            continue;
        const qint64 d = days(saturating::dateFromMs(*one.since), now);
        ++entries;
        if (!oldest || d > oldestDays) {
            oldest = &one;
            oldestDays = d;
        }
        const std::optional<AgeCase> found = ageCase(d);
        if (!found)
            continue;
        gathered.open(Family::age, QLatin1StringView(found->key), found->weight);
        SocialLines::add(gathered, found->lines, Name(one.nickname, mascot()),
                         {QString::number(d), d == 1 ? QStringLiteral("1 day") : num(d) + QStringLiteral(" days")});
    }
    if (entries < 2 || oldestDays < 60)
        return;
    gathered.open(Family::age, QStringLiteral("age.oldest"), 1.0);
    SocialLines::add(gathered, ageOldest, Name(oldest->nickname, mascot()), {QString::number(oldestDays)});
}

// ---- Left

QString SocialTalk::pointsText(qint64 points) const
{
    return points == 1 ? QStringLiteral("1 point") : num(points) + QStringLiteral(" points");
}

void SocialTalk::left(Gathered& gathered, const Mine& mine) const
{
    gathered.open(Family::left, QStringLiteral("left"), 1.0);
    SocialLines::add(gathered, leftLines, Name({}, Language::english), {pointsText(mine.points), num(mine.points)});
}

// ---- The server's rules

void SocialTalk::server(Gathered& gathered, const Circle& circle, const Mine& mine, const KeyHistory& history,
                        const QDateTime& now)
{
    if (!s.inventory.serverBacked())
        return;
    const Name none({}, Language::english);
    const auto open = [&gathered](const char* key, double weight = 1.0) {
        gathered.open(Family::server, QLatin1StringView(key), weight);
    };
    const auto add = [&gathered, &none](std::span<const Line> lines, const QStringList& values = {}) {
        SocialLines::add(gathered, lines, none, values);
    };

    const Saved& kept = saved();
    if (kept.flagged && kept.flaggedAt && double(kept.flaggedAt->msecsTo(now)) < flaggedFor * 1000.0) {
        // The busiest hour of keys and of clicks in the last eight days.
        qint64 keysTop = 0, clicksTop = 0;
        for (const DayPoint& day : history.lastDays(8)) {
            const DayRecord& record = day.record();
            for (int hour = 0; hour < int(HourSlots::size()); ++hour) {
                keysTop = std::max(keysTop, record.hours[hour]);
                clicksTop = std::max(clicksTop, saturating::add(record.leftClicks[hour], record.rightClicks[hour]));
            }
        }
        open("flagged", 4.0);
        if (keysTop >= 40001)
            add(flaggedKeys, {num(keysTop)});
        if (clicksTop >= 15001)
            add(flaggedClicks, {num(clicksTop)});
        if (*kept.flagged == 1)
            add(flaggedOne);
        else
            add(flaggedMany, {{}, QString::number(*kept.flagged)});
        add(flaggedRest);
    }

    open("rules.hours");
    add(rulesHours);
    if (mine.topHour >= 20000) {
        open("rules.hourCap", 2.0);
        add(rulesHourCap, {num(mine.topHour)});
    }
    const qint64 c = mine.clicks;
    if (c >= 2000) {
        open("rules.clicksCapped", 1.5);
        const QStringList values{num(c), num(c - 2000)};
        add(clicksCappedFirst, values);
        if (c >= 2010)
            add(clicksCappedOver, values);
        add(clicksCappedLast, values);
    } else if (c >= 400) {
        open("rules.clicks");
        add(rulesClicks, {num(c), {}, QString::number(c / 40)});
    }
    open("rules.wheel");
    add(rulesWheel);
    if (mine.points >= 150)
        add(wheelSpin, {num(mine.points)});
    add(wheelLast);
    open("rules.darts");
    add(rulesDarts);
    if (!circle.joined)
        return;
    if (!circle.friendList.isEmpty()) {
        const qint64 p = mine.points;
        open("rules.hello");
        if (p < 10)
            add(helloShort, {pointsText(p), QString::number(p)});
        else
            add(helloEnough, {{}, {}, num(p), p < 20 ? QStringLiteral("1 hello") : num(p / 10) + QStringLiteral(" hellos"),
                              num(p / 10)});
        add(helloRest);
        open("rules.limits");
        add(rulesLimits);
        open("rules.gifts");
        add(rulesGifts);
        open("rules.place");
        add(rulesPlace);
    }
    if (circle.visited) {
        open("rules.caught");
        add(rulesCaught);
    }
}
